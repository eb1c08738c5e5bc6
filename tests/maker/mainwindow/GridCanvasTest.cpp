// The grid canvas's handlers on the real window: which drags it takes, what a picture or a
// document dropped on it does (with the save-changes question), the manual-mode click that
// places a word at a computed cell, and the entry field's click.
#include "maker/app/FileTypesTable.h"
#include "maker/mainwindow/EditFieldCentred.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/mainwindow/ManualWnd.h"
#include "maker/model/Globals.h"
#include "support/MakerTest.h"
#include "support/TestSupport.h"

#include "platform/widgets/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/FileTypes.h"
#include "platform/Graphics.h"
#include "platform/PictureCodec.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

using maker::Globals;
using maker::MainWindow1;

namespace {

const QString kCantOpen = QStringLiteral("I can't open this file... is it the right format?");

std::unique_ptr<QMimeData> filesDrag(const QStringList &paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

class GridCanvasTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        maker::FileTypes._Initialize();
        window = MainWindow1::instance();
        window->Canvas1->resize(508, 433);
    }

    // A puzzle of our own with unsaved changes: one word across the top of a 10 x 8 grid.
    static void ownPuzzle()
    {
        Globals.xzone = 10;
        Globals.yzone = 8;
        placeLetters(QStringLiteral("DOG"), 2, 1, 1);
        Globals.gsavecrossword = true;
    }

    static void placeLetters(const QString &word, int dir, int column, int row)
    {
        const int k = ++Globals.totalwords;
        Globals.list(k) = word;
        Globals.listd(k) = dir;
        Globals.listx(k) = column;
        Globals.listy(k) = row;
        for (int i = 0; i < word.length(); ++i)
            Globals.letter(dir == 2 ? column + i : column, dir == 1 ? row + i : row) = word.mid(i, 1);
    }

    // One paint, which lays the cells out on the canvas.
    void paint()
    {
        QImage image(window->Canvas1->size(), QImage::Format_ARGB32);
        platform::Graphics g(image);
        window->Canvas1_Paint(g);
    }

    QString pictureFile(const QString &name)
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(QColor(200, 40, 40));
        const QString path = temp.path(name);
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    QString documentFile(const QString &name)
    {
        const QString path = temp.path(name);
        EXPECT_TRUE(QFile::copy(QStringLiteral(FIXTURES_DIR "/canvas-drop-cat-car.qz5"), path));
        return path;
    }

    static QStringList messageTexts(const platform::DialogScript &script)
    {
        QStringList texts;
        for (const platform::MessageDialogSpec &m : script.messages())
            texts << m.message;
        return texts;
    }

    QPointer<MainWindow1> window;
    testsupport::TempDir temp;
};

TEST_F(GridCanvasTest, TheCanvasTakesPicturesDocumentsAndTextOnly)
{
    struct Row
    {
        QStringList files;
        bool taken;
    };
    const Row rows[] = {
        {{"/tmp/a.jpg"}, true},
        {{"/tmp/a.JPEG"}, true},
        {{"/tmp/a.gif"}, true},
        {{"/tmp/a.bmp"}, true},
        {{"/tmp/a.pict"}, true},
        {{"/tmp/a.pct"}, true},
        {{"/tmp/a.qz5"}, true},
        {{"/tmp/a.QzW"}, true},
        {{"/tmp/a.png"}, false},
        {{"/tmp/a.qzp"}, false},
        {{"/tmp/a.sqz"}, false},
        {{"/tmp/a.qtif"}, false},
        {{"/tmp/a.txt"}, true},
        {{"/tmp/a.html"}, false},
        {{"/tmp/a.png", "/tmp/b.qz5"}, false}, // the first file decides
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.files.join(' ').toStdString());
        EXPECT_EQ(window->Canvas1_Accepts(filesDrag(row.files).get()), row.taken);
    }

    QMimeData text;
    text.setText(QStringLiteral("CAT"));
    EXPECT_TRUE(window->Canvas1_Accepts(&text));
    QMimeData picture;
    picture.setImageData(QImage(4, 4, QImage::Format_RGB32));
    EXPECT_TRUE(window->Canvas1_Accepts(&picture));
    QMimeData html;
    html.setHtml(QStringLiteral("<b>x</b>"));
    html.removeFormat(QStringLiteral("text/plain"));
    EXPECT_FALSE(window->Canvas1_Accepts(&html));

    // A real drag entering the canvas is taken or turned away by the same rule.
    for (const auto &[path, taken] : {std::pair{"/tmp/a.qz5", true}, std::pair{"/tmp/a.png", false}}) {
        const auto data = filesDrag({QString::fromLatin1(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        QApplication::sendEvent(window->Canvas1, &enter);
        EXPECT_EQ(enter.isAccepted(), taken) << path;
    }
}

TEST_F(GridCanvasTest, APictureDropAsksProportionalOrStretchAndNeverAboutSaving)
{
    ownPuzzle();
    // A shape applied, with a cut-out cell.
    Globals.applyshape = 1;
    Globals.grid(3, 3) = 2;
    Globals.grid(9, 8) = 1;
    Globals.letter(9, 8) = QStringLiteral("~");
    const QString path = pictureFile(QStringLiteral("clipart.jpg"));

    platform::DialogScript script;
    script.answerMessage(QStringLiteral("Stretch"));
    window->Canvas1_DropObject(filesDrag({path}).get());

    ASSERT_EQ(script.messages().size(), 1u);
    const platform::MessageDialogSpec &question = script.messages()[0];
    EXPECT_EQ(question.message, QStringLiteral("Keep the background graphic proportional?"));
    EXPECT_EQ(question.explanation, QStringLiteral("Or stretch it to fit the area?"));
    EXPECT_EQ(question.actionCaption, QStringLiteral("Proportional"));
    EXPECT_FALSE(question.cancelVisible);
    EXPECT_EQ(question.alternateCaption, QStringLiteral("Stretch"));

    EXPECT_TRUE(Globals.stretch);
    EXPECT_EQ(Globals.Clipart.size(), QSize(40, 30));
    EXPECT_EQ(Globals.newbmp, 1);
    EXPECT_EQ(Globals.gposition, 0);
    EXPECT_FALSE(Globals.showgrid);
    // The shape is gone without a word, and the picture sets no cell aside.
    EXPECT_EQ(Globals.applyshape, 0);
    EXPECT_EQ(Globals.grid(3, 3), 0);
    EXPECT_EQ(Globals.grid(9, 8), 0);
    EXPECT_TRUE(Globals.letter(9, 8).isEmpty());
    // The puzzle's own word stays; the puzzle is marked changed and its items available.
    EXPECT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(Globals.letter(1, 1), QStringLiteral("D"));
    EXPECT_TRUE(window->nographicselected);
    EXPECT_TRUE(window->nohtmlselected);
    EXPECT_TRUE(window->noexportselected);
    EXPECT_TRUE(Globals.gsavecrossword);
    EXPECT_EQ(Globals.saveaction, 2);
    EXPECT_TRUE(Globals.cansave);
    EXPECT_TRUE(Globals.cansaveas);

    // "Proportional" keeps the picture's proportions.
    script.clear();
    script.answerMessage(QStringLiteral("Proportional"));
    window->Canvas1_DropObject(filesDrag({pictureFile(QStringLiteral("other.bmp"))}).get());
    EXPECT_FALSE(Globals.stretch);
    EXPECT_EQ(script.messages().size(), 1u);

    // A photo over the pixel limit is taken at a size within it, not refused as no picture.
    QImage photo(5001, 5000, QImage::Format_Indexed8);
    photo.setColorCount(1);
    photo.setColor(0, qRgb(10, 120, 200));
    photo.fill(0);
    const QString large = temp.path(QStringLiteral("photo.png"));
    ASSERT_TRUE(photo.save(large));
    script.clear();
    script.answerMessage(QStringLiteral("Proportional"));
    window->Canvas1_DropObject(filesDrag({large}).get());
    EXPECT_EQ(messageTexts(script), QStringList{QStringLiteral("Keep the background graphic proportional?")});
    EXPECT_TRUE(platform::pictureSizeAllowed(Globals.Clipart.size()));
    EXPECT_GT(Globals.Clipart.width(), 4900);
}

TEST_F(GridCanvasTest, ADocumentDroppedWithUnsavedChangesOpensAfterThePrompt)
{
    struct Row
    {
        const char *answer;
        bool saveTargetKnown;
        bool opened;
        bool saved;
    };
    const Row rows[] = {
        {"Cancel", true, false, false},
        {"Don't Save", true, true, false},
        {"Save", true, true, true},
        // The save dialog cancelled: nothing was saved, so the puzzle stays.
        {"Save", false, false, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.answer) + (row.saveTargetKnown ? "" : ", save dialog cancelled"));
        maker::resetGlobals();
        ownPuzzle();
        const QString saveTarget = temp.path(QStringLiteral("mine.qz5"));
        QFile::remove(saveTarget);
        if (row.saveTargetKnown)
            Globals.savevolfile = saveTarget;
        const QString document = temp.path(QStringLiteral("cats.qz5"));
        QFile::remove(document);
        ASSERT_TRUE(QFile::copy(QStringLiteral(FIXTURES_DIR "/canvas-drop-cat-car.qz5"), document));

        platform::DialogScript script;
        script.answerMessage(QString::fromLatin1(row.answer));
        window->Canvas1_DropObject(filesDrag({document}).get());

        ASSERT_FALSE(script.messages().empty());
        EXPECT_EQ(script.messages()[0].message, QStringLiteral("Save changes to your Crossword before closing?"));
        EXPECT_EQ(Globals.saveaction, 2);
        EXPECT_EQ(QFile::exists(saveTarget), row.saved);
        if (row.opened) {
            EXPECT_EQ(Globals.totalwords, 2);
            EXPECT_EQ(Globals.list(1), QStringLiteral("CAT"));
            EXPECT_EQ(Globals.xzone, 5);
            EXPECT_EQ(Globals.currentfile, QStringLiteral("cats.qz5"));
        } else {
            EXPECT_EQ(Globals.totalwords, 1);
            EXPECT_EQ(Globals.list(1), QStringLiteral("DOG"));
            EXPECT_TRUE(Globals.gsavecrossword);
        }
        EXPECT_FALSE(messageTexts(script).contains(kCantOpen));
    }
}

TEST_F(GridCanvasTest, AQzwDocumentWithoutUnsavedChangesOpensWithoutAsking)
{
    ownPuzzle();
    Globals.gsavecrossword = false;
    const QString document = documentFile(QStringLiteral("Cats.QZW"));

    platform::DialogScript script;
    window->Canvas1_DropObject(filesDrag({document, pictureFile(QStringLiteral("second.jpg"))}).get());

    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(Globals.totalwords, 2);
    EXPECT_EQ(Globals.list(2), QStringLiteral("CAR"));
    // Only the first file of the drop is taken.
    EXPECT_EQ(Globals.newbmp, 0);
}

TEST_F(GridCanvasTest, AFileOfNoKnownKindIsRefusedAfterThePrompt)
{
    ownPuzzle();
    const QString path = temp.path(QStringLiteral("notes.qzx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a crossword\n");
    file.close();

    platform::DialogScript script;
    script.answerMessage(QStringLiteral("Don't Save"));
    window->Canvas1_DropObject(filesDrag({path}).get());

    EXPECT_EQ(messageTexts(script),
              QStringList({QStringLiteral("Save changes to your Crossword before closing?"), kCantOpen}));
    EXPECT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(Globals.list(1), QStringLiteral("DOG"));
}

TEST_F(GridCanvasTest, DroppedTextThatIsNoDraggedWordDoesNothing)
{
    ownPuzzle();
    QMimeData text;
    text.setText(QStringLiteral("hello"));
    platform::DialogScript script;
    window->Canvas1_DropObject(&text);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(Globals.totalwords, 1);
    EXPECT_TRUE(Globals.gsavecrossword);
}

TEST_F(GridCanvasTest, AnUnusedWordDraggedOntoTheGridOpensManualMode)
{
    ownPuzzle();
    Globals.manualtext = QStringLiteral("OAT");
    QMimeData text;
    text.setText(QStringLiteral("OAT"));
    platform::DialogScript script;
    window->Canvas1_DropObject(&text);

    QPointer<maker::ManualWnd> manual = maker::ManualWnd::instance();
    EXPECT_TRUE(manual->isVisible());
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(Globals.manualmode, 0);
    manual->close();
    testsupport::flushDeletes();
}

class ManualModeTest : public GridCanvasTest
{
protected:
    void SetUp() override
    {
        GridCanvasTest::SetUp();
        Globals.xzone = 10;
        Globals.yzone = 8;
        Globals.lettercase = 1;
        placeLetters(QStringLiteral("CAT"), 2, 2, 3);
        paint();
        arm(QStringLiteral("TOP"), 1, QStringLiteral("Spinning toy"));
    }

    static void arm(const QString &word, int dir, const QString &clue)
    {
        Globals.manualmode = 1;
        Globals.manualtries = 0;
        Globals.currword = word;
        Globals.pdir = dir;
        Globals.currentclue = clue;
    }

    // Clicks the middle of a cell.
    bool clickCell(int column, int row)
    {
        return window->Canvas1_MouseDown(Globals.gridx(column, row) + 10, Globals.gridy(column, row) + 10);
    }
};

TEST_F(ManualModeTest, AClickOnACellPlacesTheWordThere)
{
    window->Canvas1->setToolTip(QString());
    window->Canvas1_MouseEnter();
    EXPECT_EQ(window->Canvas1->toolTip(), QStringLiteral("Click the grid to place the word"));
    window->EFHelp->setText(QStringLiteral("TY"));

    platform::DialogScript script;
    // TOP down from the T of CAT.
    EXPECT_FALSE(clickCell(4, 3));

    EXPECT_TRUE(script.messages().empty());
    ASSERT_EQ(Globals.totalwords, 2);
    EXPECT_EQ(Globals.list(2), QStringLiteral("TOP"));
    EXPECT_EQ(Globals.listx(2), 4);
    EXPECT_EQ(Globals.listy(2), 3);
    EXPECT_EQ(Globals.listd(2), 1);
    EXPECT_EQ(Globals.clist(2), QStringLiteral("Spinning toy"));
    EXPECT_EQ(Globals.letter(4, 5), QStringLiteral("P"));
    EXPECT_EQ(Globals.manualmode, 0);
    EXPECT_EQ(window->ListBox1->count(), 1); // the row Tryword added; CAT was placed by hand
    // The new word is selected and framed; the tag and the entry field are emptied.
    EXPECT_EQ(Globals.pick, 2);
    EXPECT_EQ(Globals.oldpick, 2);
    EXPECT_EQ(Globals.OldL, 3);
    EXPECT_TRUE(window->Canvas1->toolTip().isEmpty());
    EXPECT_TRUE(window->EFHelp->text().isEmpty());

    // Out of manual mode a click only records where the grid starts.
    Globals.xs = -7;
    EXPECT_TRUE(clickCell(8, 8));
    EXPECT_EQ(Globals.xs, Globals.gridx(1, 1));
    EXPECT_EQ(Globals.totalwords, 2);
}

TEST_F(ManualModeTest, AClickOutsideTheGridTriesTheNearestEdgeCell)
{
    struct Row
    {
        int x;
        int y;
        int column;
        int row;
    };
    const int left = Globals.gridx(1, 1), top = Globals.gridy(1, 1);
    const Row rows[] = {
        {left - 40, top - 40, 1, 1},
        {left + 500, top + 400, 10, 8},
        {left - 40, top + 400, 1, 8},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.column) + "," + std::to_string(row.row));
        // Only the edge cell holds a letter that refuses the word, so the message shows which
        // cell the click chose.
        const QString before = Globals.letter(row.column, row.row);
        Globals.letter(row.column, row.row) = QStringLiteral("X");
        arm(QStringLiteral("TOP"), 1, QString());
        platform::DialogScript script;
        EXPECT_FALSE(window->Canvas1_MouseDown(row.x, row.y));
        EXPECT_EQ(messageTexts(script), QStringList{QStringLiteral("Click on an empty square!")});
        EXPECT_EQ(Globals.manualmode, 1);
        EXPECT_EQ(Globals.manualtries, 1);
        Globals.letter(row.column, row.row) = before;
    }

    // With a shape applied a cell outside it is refused as well.
    Globals.applyshape = 1;
    arm(QStringLiteral("TOP"), 1, QString());
    platform::DialogScript script;
    clickCell(7, 7);
    EXPECT_EQ(messageTexts(script), QStringList{QStringLiteral("Click on an empty SHAPE square!")});
}

TEST_F(ManualModeTest, ARefusedTryKeepsTheWordWaitingAndTheFourthClickEndsIt)
{
    // An unused word that the retry cannot place either.
    Globals.ucnt = 1;
    Globals.ulist(1) = QStringLiteral("QQQQQQQQQQQQ");
    Globals.wcnt = 1;
    Globals.words(1) = QStringLiteral("QQQQQQQQQQQQ");
    Globals.clues(1) = QStringLiteral("nothing");
    window->Canvas1_MouseEnter();

    platform::DialogScript script;
    // Down from row 7 of 8 runs off the grid: refused without a message.
    EXPECT_FALSE(clickCell(8, 7));
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(Globals.manualmode, 1);
    EXPECT_EQ(Globals.currword, QStringLiteral("TOP"));
    EXPECT_EQ(Globals.pdir, 1);
    EXPECT_EQ(Globals.currentclue, QStringLiteral("Spinning toy"));
    // The frame moves to the last placed word all the same.
    EXPECT_EQ(Globals.pick, 1);

    clickCell(8, 7);
    clickCell(8, 7);
    EXPECT_EQ(Globals.manualtries, 3);
    window->Canvas1_MouseEnter();
    script.clear();
    // The fourth click tries nothing, even on a cell where the word would fit.
    EXPECT_FALSE(clickCell(4, 3));
    EXPECT_EQ(messageTexts(script), QStringList{QStringLiteral("The word doesn't seem to fit and has been deleted.")});
    EXPECT_EQ(Globals.manualmode, 0);
    EXPECT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(window->Canvas1->toolTip(), QStringLiteral("Click the grid to place the word"));
}

TEST_F(GridCanvasTest, AClickInTheEntryFieldEmptiesIt)
{
    window->EFHelp->setText(QStringLiteral("CROSSW"));
    QTest::mouseClick(window->EFHelp, Qt::LeftButton);
    EXPECT_TRUE(window->EFHelp->text().isEmpty());
}

} // namespace
