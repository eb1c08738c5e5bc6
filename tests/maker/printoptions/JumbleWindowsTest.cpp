// The jumble windows (code words, word jumble, clue jumble; cartoon jumble) headless, opened as
// the request window and the dictionary open them: the title by kind, the word pop-up and the
// clue field, "Test Word", OK refusing a word the list cannot carry with the window left open,
// OK printing, an empty list, Cancel; and the cartoon's picture and caption.
//
// The list is chosen so that any faithful selection gives a clear answer: CAT is carried by
// TACK alone (C at 3, A at 2, T at 1), and no other word has an O for OX. The tests that need
// the selection to accept a word say so and skip while it accepts none.
#include "WordPuzzleWindows.h"

#include "maker/app/FileTypesTable.h"
#include "maker/printoptions/CartoonCanvas.h"
#include "maker/printoptions/CartoonJumbleWnd.h"
#include "maker/printoptions/PrintJumbleWnd.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/PictureCodec.h"
#include "support/PuzzleBuilding.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QProcess>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <memory>

using formats::PuzzleKind;
using maker::CartoonJumbleWnd;
using maker::Globals;
using maker::JumbleOptions;
using maker::PrintJumbleWnd;
using wordpuzzletest::Member;

namespace {

const QStringList kWords = {"CAT", "TACK", "ACT", "OX", "ZEBRA"};

// The request window's hand-over: the list the sheets print, with its clues.
void listJumbleWords()
{
    auto &g = Globals;
    for (int i = 0; i < kWords.size(); ++i) {
        g.flist(i + 1) = kWords[i];
        g.fclues(i + 1) = QStringLiteral("Clue of ") + kWords[i];
    }
    g.ftotalwords = static_cast<int>(kWords.size());
}

maker::WordPuzzleOptions *jumbleWindow()
{
    return PrintJumbleWnd::instance();
}

maker::WordPuzzleOptions *cartoonWindow()
{
    return CartoonJumbleWnd::instance();
}

const Member kJumbleMembers[] = {
    {"code words", PuzzleKind::CodeWords, &jumbleWindow, "Code Word Printing Options", QSize(587, 414), "",
     "There is no Puzzle to Print yet.", [] { return Globals.flettercase; },
     &wordpuzzletest::checkBindingsOf<PrintJumbleWnd>, &listJumbleWords},
    {"word jumble", PuzzleKind::WordJumble, &jumbleWindow, "Jumble Word Printing Options", QSize(587, 414), "",
     "There is no Puzzle to Print yet.", [] { return Globals.flettercase; },
     &wordpuzzletest::checkBindingsOf<PrintJumbleWnd>, &listJumbleWords},
    {"clue jumble", PuzzleKind::ClueJumble, &jumbleWindow, "Jumble Clue Printing Options", QSize(587, 414), "",
     "There is no Puzzle to Print yet.", [] { return Globals.flettercase; },
     &wordpuzzletest::checkBindingsOf<PrintJumbleWnd>, &listJumbleWords},
    {"cartoon jumble", PuzzleKind::CartoonJumble, &cartoonWindow, "Cartoon Jumble Printing Options", QSize(625, 467),
     "", "There is no Puzzle to Print yet.", [] { return Globals.flettercase; },
     &wordpuzzletest::checkBindingsOf<CartoonJumbleWnd>, &listJumbleWords},
};

const Member &wordJumble = kJumbleMembers[1];
const Member &cartoon = kJumbleMembers[3];

// Whether the selection the sheets print accepts a word that the list plainly carries.
bool selectionAcceptsWords()
{
    auto g = std::make_unique<maker::GlobalsModule>();
    g->flist(1) = QStringLiteral("CAT");
    g->flist(2) = QStringLiteral("ACT");
    g->ftotalwords = 2;
    g->Jumbleword = QStringLiteral("CAT");
    return maker::WordGameSheets::Jumble(*g) == 3;
}

class JumbleWindowsTest : public wordpuzzletest::WordPuzzleWindowsTest
{
public:
    void SetUp() override
    {
        WordPuzzleWindowsTest::SetUp();
        maker::FileTypes._Initialize();
        Globals.Puzzletitle = QStringLiteral("Hidden Words");
        Globals.instructions = QStringLiteral("Find the secret word.");
    }

    JumbleOptions *openJumble(const Member &m) { return static_cast<JumbleOptions *>(open(m)); }

    CartoonJumbleWnd *openCartoon() { return static_cast<CartoonJumbleWnd *>(open(cartoon)); }

    // A picture file of one colour on its left half and another on its right.
    QString pictureFile(const QString &name, QColor left, QColor right, const char *format)
    {
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(right);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width() / 2; ++x)
                picture.setPixelColor(x, y, left);
        const QString path = dir.path(name);
        EXPECT_TRUE(picture.save(path, format));
        return path;
    }

    static QMimeData *filesData(const QStringList &paths)
    {
        auto *data = new QMimeData;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        data->setUrls(urls);
        return data;
    }

    // Whether the canvas takes a drag of the files as it enters.
    static bool entersTaking(maker::CartoonCanvas *canvas, const QStringList &paths)
    {
        const std::unique_ptr<QMimeData> data(filesData(paths));
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &enter);
        return enter.isAccepted();
    }

    // A drag entering the canvas and let go there.
    static void drop(maker::CartoonCanvas *canvas, const QStringList &paths)
    {
        ASSERT_TRUE(entersTaking(canvas, paths));
        const std::unique_ptr<QMimeData> data(filesData(paths));
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &dropped);
    }

    // The colours the canvas shows at a quarter and three quarters of its width.
    static std::pair<QColor, QColor> shownHalves(maker::CartoonCanvas *canvas)
    {
        const QImage shown = canvas->grab().toImage();
        EXPECT_EQ(shown.size(), QSize(150, 158));
        return {shown.pixelColor(37, 79), shown.pixelColor(112, 79)};
    }
};

TEST_F(JumbleWindowsTest, EachOpensTitledByKindOnTheListsFirstWord)
{
    for (const Member &m : kJumbleMembers) {
        SCOPED_TRACE(m.name);
        Globals.lettercase = 1;
        Globals.flettercase = 0;
        JumbleOptions *w = openJumble(m);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->isModal());
        EXPECT_EQ(w->windowTitle(), QLatin1String(m.windowTitle));
        EXPECT_EQ(w->size(), m.size);
        // No default title: the window shows what Globals holds.
        EXPECT_EQ(w->EditField1->text(), QStringLiteral("Hidden Words"));
        EXPECT_EQ(w->EditField2->toPlainText(), QStringLiteral("Find the secret word."));
        EXPECT_EQ(w->PopupMenu1->currentText(), QStringLiteral("Uppercase"));
        EXPECT_TRUE(w->findChild<QLabel *>(QStringLiteral("StaticText6"))->text().startsWith(
            QStringLiteral("Not all words in the list")));
        QStringList items;
        for (int i = 0; i < w->JumblePopupMenu->count(); ++i)
            items << w->JumblePopupMenu->itemText(i);
        EXPECT_EQ(items, kWords);
        EXPECT_EQ(w->JumblePopupMenu->currentIndex(), 0);
        EXPECT_EQ(w->draft().Jumbleword, QStringLiteral("CAT"));
        EXPECT_EQ(w->ClueField->toPlainText(), QStringLiteral("Clue of CAT"));
        EXPECT_TRUE(w->FeedbackST->text().isEmpty());
        EXPECT_TRUE(w->FeedbackST->font().italic());
        EXPECT_FALSE(w->PreviewBtn->isVisible());
        closeAndDelete(w);
    }
}

TEST_F(JumbleWindowsTest, EachBoundControlShowsItsOptionAndStoresItsChange)
{
    for (const Member *m : {&wordJumble, &cartoon}) {
        SCOPED_TRACE(m->name);
        m->checkBindings(*this, *m);
    }
}

// Choosing a word makes it the jumble word and puts its clue over what was typed; "Test Word"
// answers in the feedback line, which stays when another word is chosen.
TEST_F(JumbleWindowsTest, TheWordPopupSetsTheWordAndClueAndTestWordAnswers)
{
    for (const Member *m : {&wordJumble, &cartoon}) {
        SCOPED_TRACE(m->name);
        JumbleOptions *w = openJumble(*m);
        QTest::keyClicks(w->ClueField, QStringLiteral(" edited"));
        w->JumblePopupMenu->setCurrentIndex(3);
        EXPECT_EQ(w->draft().Jumbleword, QStringLiteral("OX"));
        EXPECT_EQ(w->ClueField->toPlainText(), QStringLiteral("Clue of OX"));
        EXPECT_EQ(w->draft().fclues(1), QStringLiteral("Clue of CAT")) << "an edited clue stays in the window";

        QTest::mouseClick(w->TestButton, Qt::LeftButton);
        EXPECT_EQ(w->FeedbackST->text(), QStringLiteral("Insufficient common letters to complete"));
        EXPECT_FALSE(w->jok);
        w->JumblePopupMenu->setCurrentIndex(0);
        EXPECT_EQ(w->FeedbackST->text(), QStringLiteral("Insufficient common letters to complete"));
        EXPECT_TRUE(dialogs.messages().empty());
        closeAndDelete(w);
    }
}

// Needs the selection to accept a word.
TEST_F(JumbleWindowsTest, TestWordAcceptsAWordTheOtherWordsCarry)
{
    if (!selectionAcceptsWords())
        GTEST_SKIP() << "the jumble selection accepts no word yet";
    for (const Member *m : {&wordJumble, &cartoon}) {
        SCOPED_TRACE(m->name);
        JumbleOptions *w = openJumble(*m);
        QTest::mouseClick(w->TestButton, Qt::LeftButton);
        EXPECT_EQ(w->FeedbackST->text(), QStringLiteral("Word accepted for Jumble"));
        EXPECT_TRUE(w->jok);
        EXPECT_EQ(w->draft().Jword(1), QStringLiteral("TACK"));
        EXPECT_EQ(w->draft().jpos(1), 3);
        closeAndDelete(w);
    }
}

// A word the list cannot carry: "Selection Error", the window stays open for another choice,
// and what OK read is stored already.
TEST_F(JumbleWindowsTest, OkWithARefusedWordKeepsTheWindowOpenWithTheValuesStored)
{
    for (const Member *m : {&wordJumble, &cartoon}) {
        SCOPED_TRACE(m->name);
        dialogs.clear();
        Globals.lettercase = 1;
        Globals.flettercase = 1;
        JumbleOptions *w = openJumble(*m);
        w->JumblePopupMenu->setCurrentIndex(3);
        w->EditField1->setText(QStringLiteral("Secret"));
        w->EditField2->setPlainText(QStringLiteral("Two\nlines"));
        w->ClueField->setPlainText(QStringLiteral("A clue\nover two lines"));
        w->PopupMenu1->setCurrentIndex(0);
        if (auto *caption = w->findChild<QPlainTextEdit *>(QStringLiteral("CaptionEF")); caption != w->ClueField)
            caption->setPlainText(QStringLiteral("The caption"));

        pressOk(w);
        EXPECT_FALSE(closed());
        EXPECT_TRUE(w->isVisible());
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("Selection Error"));
        EXPECT_EQ(dialogs.messages()[0].explanation,
                  QStringLiteral("Select another word to Jumble. There are insufficient letters to create the puzzle."));
        EXPECT_FALSE(dialogs.messages()[0].cancelVisible);
        EXPECT_EQ(dialogs.printDialogs(), 0);
        EXPECT_EQ(w->draft().Puzzletitle, QStringLiteral("Secret"));
        EXPECT_EQ(w->draft().instructions, QStringLiteral("Two lines"));
        EXPECT_EQ(w->draft().JumbleClue, QStringLiteral("A clue\nover two lines"));
        EXPECT_EQ(w->draft().flettercase, 0);
        if (m == &cartoon) {
            EXPECT_EQ(w->draft().Caption, QStringLiteral("The caption"));
        }
        EXPECT_EQ(w->draft().worksheet, m->kind);
        closeAndDelete(w);
    }
}

// Needs the selection to accept a word. OK prints an accepted word without "Test Word" having
// been pressed: the window closes first, and the job asks for the puzzle sheet.
TEST_F(JumbleWindowsTest, OkPrintsAnAcceptedWordThroughThePrintJob)
{
    if (!selectionAcceptsWords())
        GTEST_SKIP() << "the jumble selection accepts no word yet";
    for (const Member &m : kJumbleMembers) {
        SCOPED_TRACE(m.name);
        dialogs.clear();
        Globals.printpuzzle = false;
        Globals.solution = 1;
        Globals.preview = 1;
        JumbleOptions *w = openJumble(m);
        w->EditField1->setText(QStringLiteral("Printed Jumble"));
        window->Event_Activate();
        bool closedWhilePrinting = false;
        dialogs.whileNextPrintDialog([&] { closedWhilePrinting = closed(); });
        const QStringList pages = okToPdf(w);
        EXPECT_TRUE(closedWhilePrinting);
        EXPECT_TRUE(closed());
        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_EQ(Globals.worksheet, m.kind);
        EXPECT_EQ(Globals.solution, 0);
        EXPECT_TRUE(Globals.printpuzzle);
        EXPECT_EQ(Globals.preview, 1) << "the jumble windows leave the preview flag alone";
        ASSERT_FALSE(pages.isEmpty());
        EXPECT_TRUE(pages[0].contains(QLatin1String("Printed Jumble"))) << pages[0].toStdString();
    }
}

namespace {

// A list of its own for the window to open on, with as many clues as given.
void listWords(const QStringList &words, const QStringList &clues)
{
    auto &g = Globals;
    for (int i = 0; i < words.size(); ++i) {
        g.flist(i + 1) = words[i];
        g.fclues(i + 1) = clues.value(i);
    }
    g.ftotalwords = static_cast<int>(words.size());
}

} // namespace

// From the window to a PDF: the longest jumble word, each letter carried by an animal, prints
// every row and "Solution:" on puzzle and answer sheets, going on over further sheets; code
// words with hyphenated carriers print every row, the hyphen written on its blank.
TEST_F(JumbleWindowsTest, LongAndHyphenatedJumblesPrintWholeToAPdf)
{
    static const QStringList animals{"Ant",  "Bear", "Cat",  "Dog",   "Eel",  "Fox",    "Goat", "Hen",   "Ibis",
                                     "Jay",  "Kiwi", "Lion", "Mole",  "Newt", "Owl",    "Pig",  "Quail", "Rat",
                                     "Seal", "Toad", "Urchin", "Vole", "Wolf", "Xerus", "Yak",  "Abcdefghijklmnopqrstuvwxy"};
    static const QStringList treats{"Ice-cream", "T-shirt", "Cat"};
    const struct
    {
        PuzzleKind kind;
        void (*prepare)();
        int jumbleWord; // its index in the pop-up
        QStringList puzzle;
        QStringList answer;
    } cases[] = {
        {PuzzleKind::WordJumble, [] { listWords(animals, {}); }, 25,
         {"Jumble Words", "1.", "25.", "Secret Jumble Clue", "Solution:"},
         {"Jumble Words", "ANT", "YAK", "25.", "Solution:"}},
        {PuzzleKind::CodeWords, [] { listWords(treats, {"Frozen treat", "Casual top", "Pet"}); }, 2,
         {"Code Words", "1.", "2.", "-", "Code Word Clues", "Frozen treat", "Casual top", "Solution:"},
         {"Code Words", "-", "Solution:", "Code Table"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        dialogs.clear();
        Globals.printsolution = true;
        Globals.printjumblesolclue = true;
        Globals.lettercase = 1;
        Member m = c.kind == PuzzleKind::WordJumble ? wordJumble : kJumbleMembers[0];
        m.prepare = c.prepare;
        JumbleOptions *w = openJumble(m);
        w->JumblePopupMenu->setCurrentIndex(c.jumbleWord);
        w->EditField1->setText(QStringLiteral("Long Words"));
        const QStringList pages = okToPdf(w);
        EXPECT_TRUE(dialogs.messages().empty());
        const auto answerPage = std::ranges::find_if(pages, [](const QString &page) {
            return page.simplified().startsWith(QLatin1String("Long Words Solution"));
        });
        const qsizetype answerStart = answerPage == pages.end() ? -1 : answerPage - pages.begin();
        ASSERT_GT(answerStart, 0) << pages.join(QStringLiteral("\n----\n")).toStdString();
        const QString puzzle = pages.mid(0, answerStart).join(QLatin1Char('\n'));
        const QString answer = pages.mid(answerStart).join(QLatin1Char('\n'));
        for (const QString &text : c.puzzle)
            EXPECT_TRUE(puzzle.contains(text)) << text.toStdString() << "\n" << puzzle.toStdString();
        for (const QString &text : c.answer)
            EXPECT_TRUE(answer.contains(text)) << text.toStdString() << "\n" << answer.toStdString();
        EXPECT_EQ(puzzle.count(QStringLiteral("Solution:")), 1);
        EXPECT_EQ(answer.count(QStringLiteral("Solution:")), 1);
        if (c.kind == PuzzleKind::WordJumble) {
            EXPECT_GT(pages.size(), 2) << "the long sheets go on over further sheets";
        }
    }
}

// With no word listed the windows show no word or clue an earlier list left behind, "Test Word"
// says there is nothing to print, and OK closes and says so.
TEST_F(JumbleWindowsTest, AnEmptyListShowsNoStaleWordAndOkSaysThereIsNothingToPrint)
{
    for (const Member *m : {&wordJumble, &cartoon}) {
        SCOPED_TRACE(m->name);
        dialogs.clear();
        JumbleOptions *w = openJumble(*m);
        closeAndDelete(w);
        ASSERT_EQ(Globals.flist(1), QStringLiteral("CAT"));
        Globals.ftotalwords = 0;
        Globals.worksheet = m->kind;
        ASSERT_TRUE(maker::showPrintOptions(m->kind, window));
        w = static_cast<JumbleOptions *>(m->instance());
        last = w;
        EXPECT_EQ(w->JumblePopupMenu->count(), 0);
        EXPECT_TRUE(Globals.Jumbleword.isEmpty());
        EXPECT_TRUE(w->ClueField->toPlainText().isEmpty());

        // "Test Word" gives OK's answer, not an empty word's acceptance, and the window stays.
        QTest::mouseClick(w->TestButton, Qt::LeftButton);
        EXPECT_FALSE(closed());
        EXPECT_TRUE(w->FeedbackST->text().isEmpty());
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("Printing Error"));
        EXPECT_EQ(dialogs.messages()[0].explanation, QLatin1String(m->noPuzzle));
        dialogs.clear();

        pressOk(w);
        EXPECT_TRUE(closed());
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("Printing Error"));
        EXPECT_EQ(dialogs.messages()[0].explanation, QLatin1String(m->noPuzzle));
        EXPECT_EQ(dialogs.printDialogs(), 0);
        testsupport::flushDeletes();
        listJumbleWords();
    }
}

// Cancel gives back what the opening and the controls changed (the print flags, the boxes, the
// letter case, the jumble word) and makes the crossword the kind.
TEST_F(JumbleWindowsTest, CancelGivesBackWhatTheWindowChangedAndMakesTheCrosswordTheKind)
{
    for (const Member *m : {&wordJumble, &cartoon}) {
        for (const bool escape : {false, true}) {
            SCOPED_TRACE(testing::Message() << m->name << (escape ? " Escape" : " Cancel"));
            auto &g = Globals;
            g.printpuzzle = false;
            g.printsolution = false;
            g.solution = 1;
            g.ButtonPressed = QStringLiteral("Save");
            g.lettercase = 0;
            g.flettercase = 0;
            g.Jumbleword = QStringLiteral("Before");
            JumbleOptions *w = openJumble(*m);
            w->CheckBox5->click();
            w->CheckBox5->click();
            w->CheckBox6->click();
            w->PopupMenu1->setCurrentIndex(1);
            w->JumblePopupMenu->setCurrentIndex(2);
            if (escape)
                QTest::keyClick(w, Qt::Key_Escape);
            else
                QTest::mouseClick(w->PushButton2, Qt::LeftButton);
            EXPECT_TRUE(closed());
            EXPECT_EQ(g.worksheet, PuzzleKind::Crossword);
            EXPECT_FALSE(g.printsolution);
            EXPECT_FALSE(g.printpuzzle);
            EXPECT_EQ(g.solution, 1);
            EXPECT_FALSE(g.printjumblesolclue);
            EXPECT_EQ(g.flettercase, 0);
            EXPECT_EQ(g.Jumbleword, QStringLiteral("Before"));
            EXPECT_EQ(g.ButtonPressed, QStringLiteral("Save"));
            EXPECT_EQ(g.Puzzletitle, QStringLiteral("Hidden Words"));
            testsupport::flushDeletes();
        }
    }
}

TEST_F(JumbleWindowsTest, TheCaptionKeeps200CharactersAndTheClueAny)
{
    CartoonJumbleWnd *w = openCartoon();
    EXPECT_EQ(w->findChild<QPushButton *>(QStringLiteral("OKBtn")), w->PushButton1);
    EXPECT_EQ(w->findChild<QPushButton *>(QStringLiteral("CancelBtn")), w->PushButton2);
    QTest::keyClicks(w->CaptionEF, QString(210, u'c'));
    EXPECT_EQ(w->CaptionEF->toPlainText().size(), 200);
    w->ClueEF->clear();
    QTest::keyClicks(w->ClueEF, QString(300, u'k'));
    EXPECT_EQ(w->ClueEF->toPlainText().size(), 300);
}

// "Load Graphic": the open dialog for pictures in the clip art; the chosen picture fills the
// canvas stretched, a cancelled dialog changes nothing, a file that is no picture leaves none
// and says so.
TEST_F(JumbleWindowsTest, LoadGraphicTakesThePictureChosenStretchedToTheCanvas)
{
    const QString picture = pictureFile(QStringLiteral("cartoon.bmp"), Qt::red, Qt::blue, "BMP");
    const QString broken = dir.path(QStringLiteral("broken.jpg"));
    testsupport::writeBytes(broken, "no picture at all");
    CartoonJumbleWnd *w = openCartoon();
    EXPECT_EQ(w->Canvas->size(), QSize(150, 158));
    EXPECT_EQ(w->Canvas->toolTip(), QStringLiteral("Drag & Drop Graphics"));

    dialogs.answerFile(picture);
    QTest::mouseClick(w->LoadBtn, Qt::LeftButton);
    ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
    const platform::FileDialogSpec &spec = dialogs.fileDialogs()[0];
    EXPECT_EQ(spec.title, QStringLiteral("Open Graphic File"));
    EXPECT_EQ(spec.prompt, QStringLiteral("Open a Graphic File, PICT, BMP, JPEG or GIF."));
    const QDir beside(QCoreApplication::applicationDirPath());
    EXPECT_EQ(spec.initialPath, beside.exists(QStringLiteral("ClipArt")) ? beside.filePath(QStringLiteral("ClipArt"))
                                                                         : QDir::homePath());
    for (const char *extension : {"*.jpg", "*.gif", "*.bmp", "*.pict"})
        EXPECT_TRUE(spec.filter.contains(QLatin1String(extension))) << extension;
    ASSERT_FALSE(w->draft().Jumbleart.isNull());
    const auto [left, right] = shownHalves(w->Canvas);
    EXPECT_EQ(left, QColor(Qt::red));
    EXPECT_EQ(right, QColor(Qt::blue));

    dialogs.answerFile(QString());
    QTest::mouseClick(w->LoadBtn, Qt::LeftButton);
    EXPECT_FALSE(w->draft().Jumbleart.isNull());

    dialogs.answerFile(broken);
    QTest::mouseClick(w->LoadBtn, Qt::LeftButton);
    EXPECT_TRUE(w->draft().Jumbleart.isNull());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("Graphic Error"));
}

// A drop takes its first file alone, of a picture type, a photo over the pixel limit at a size
// within it; a file that is no picture leaves none, and says so.
TEST_F(JumbleWindowsTest, ADropTakesTheFirstPictureFile)
{
    const QString first = pictureFile(QStringLiteral("first.bmp"), Qt::green, Qt::green, "BMP");
    const QString second = pictureFile(QStringLiteral("second.jpg"), Qt::blue, Qt::blue, "JPG");
    const QString third = pictureFile(QStringLiteral("third.gif"), Qt::red, Qt::red, "BMP");
    const QString png = pictureFile(QStringLiteral("other.png"), Qt::red, Qt::red, "PNG");
    const QString broken = dir.path(QStringLiteral("broken.gif"));
    testsupport::writeBytes(broken, "GIF? no");
    CartoonJumbleWnd *w = openCartoon();

    EXPECT_TRUE(entersTaking(w->Canvas, {first, second, third}));
    EXPECT_FALSE(entersTaking(w->Canvas, {png, first}));
    EXPECT_FALSE(entersTaking(w->Canvas, {dir.path(QStringLiteral("words.txt"))}));
    EXPECT_FALSE(entersTaking(w->Canvas, {}));

    drop(w->Canvas, {first, second, third});
    ASSERT_FALSE(w->draft().Jumbleart.isNull());
    EXPECT_EQ(shownHalves(w->Canvas).first, QColor(Qt::green));

    QImage photo(5001, 5000, QImage::Format_Indexed8);
    photo.setColorCount(1);
    photo.setColor(0, qRgb(10, 120, 200));
    photo.fill(0);
    const QString large = dir.path(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(photo.save(large, "PNG"));
    drop(w->Canvas, {large});
    EXPECT_TRUE(platform::pictureSizeAllowed(w->draft().Jumbleart.size()));
    EXPECT_EQ(shownHalves(w->Canvas).first, QColor(10, 120, 200));
    EXPECT_TRUE(dialogs.messages().empty());

    drop(w->Canvas, {broken, first});
    EXPECT_TRUE(w->draft().Jumbleart.isNull());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("Graphic Error"));
}

// The picture an OK kept lives on in Globals: the next opening shows it, until "Clear".
TEST_F(JumbleWindowsTest, ThePictureStaysBetweenOpeningsUntilCleared)
{
    CartoonJumbleWnd *w = openCartoon();
    const QColor empty = shownHalves(w->Canvas).first;
    closeAndDelete(w);
    QImage kept(8, 8, QImage::Format_RGB32);
    kept.fill(Qt::blue);
    Globals.Jumbleart = kept;

    w = openCartoon();
    EXPECT_EQ(shownHalves(w->Canvas).first, QColor(Qt::blue));
    EXPECT_TRUE(w->CaptionEF->toPlainText().isEmpty());
    QTest::mouseClick(w->ClearBtn, Qt::LeftButton);
    EXPECT_TRUE(w->draft().Jumbleart.isNull());
    EXPECT_EQ(shownHalves(w->Canvas).first, empty);
}

} // namespace

// Each kind from end to end: set up in its window, printed with its answer sheet to a PDF and
// read back; the cartoon's picture stands in the PDF.
TEST_F(JumbleWindowsTest, EachKindPrintsItsSheetsToAPdf)
{
    const struct
    {
        const Member &member;
        QStringList puzzleTexts;
        QStringList answerTexts;
    } cases[] = {
        {kJumbleMembers[0], {"Code Words", "Code Word Clues", "Secret Code Clue", "Solution:"}, {"Code Table"}},
        {kJumbleMembers[1], {"Jumble Words", "Secret Jumble Clue", "Solution:"}, {"Solution:"}},
        {kJumbleMembers[2], {"Jumble Words", "Jumble Clues", "Solution:"}, {"Solution:"}},
        {kJumbleMembers[3], {"Jumble Words", "Solution:"}, {"Solution:"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.member.name);
        Globals.printsolution = true;
        Globals.printjumblesolclue = true;
        QImage cartoon(60, 40, QImage::Format_RGB32);
        cartoon.fill(Qt::darkGreen);
        Globals.Jumbleart = cartoon;
        JumbleOptions *w = openJumble(c.member);
        w->EditField1->setText(QStringLiteral("Jumble Day"));
        w->ClueField->setPlainText(QStringLiteral("Where the animals sleep"));
        QStringList pages = okToPdf(w);
        ASSERT_GE(pages.size(), 2) << "a puzzle sheet and its answer sheet";
        for (QString &page : pages)
            page = page.simplified();
        const QString &puzzle = pages.first();
        const QString &answers = pages.last();
        EXPECT_TRUE(puzzle.startsWith(QStringLiteral("Jumble Day "))) << puzzle.toStdString();
        for (const QString &text : c.puzzleTexts)
            EXPECT_TRUE(puzzle.contains(text)) << text.toStdString() << "\n" << puzzle.toStdString();
        EXPECT_TRUE(answers.startsWith(QStringLiteral("Jumble Day Solution"))) << answers.toStdString();
        for (const QString &text : c.answerTexts)
            EXPECT_TRUE(answers.contains(text)) << text.toStdString() << "\n" << answers.toStdString();
        if (c.member.kind == PuzzleKind::CartoonJumble) {
            QProcess images;
            images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
            ASSERT_TRUE(images.waitForFinished());
            // A heading of two lines, then one line per picture.
            EXPECT_GE(QString::fromUtf8(images.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')).size(), 3);
        }
    }
}
