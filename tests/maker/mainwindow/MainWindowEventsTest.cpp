// The main window's own events: what opening leaves, resizing against the screen, documents
// dropped outside the canvas, the close check and coming to the front.
#include "maker/app/FileTypesTable.h"
#include "maker/mainwindow/EditFieldCentred.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"
#include "platform/widgets/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/FileTypes.h"
#include "platform/widgets/ResizingKit.h"
#include "platform/widgets/TabPanel.h"

#include "maker/model/DocumentTestSupport.h"
#include "support/MakerTest.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using formats::PuzzleKind;
using maker::Globals;
using maker::MainWindow1;

namespace {

const QString kSaveQuestion = QStringLiteral("Save changes to your Crossword before closing?");

const QRect kWideScreen(0, 0, 1920, 1080);
const QRect kWideAvailable(0, 0, 1920, 1040);

std::unique_ptr<QMimeData> filesDrag(const QStringList &paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

std::unique_ptr<QMimeData> textDrag(const QString &text)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

using testsupport::flushDeletes;

class MainWindowEventsTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        maker::FileTypes._Initialize();
        window = MainWindow1::instance();
    }

    // Closes the current window unasked and opens a new one, e.g. under a stand-in screen.
    void reopen()
    {
        Globals.AlreadyDoneSaveCheck = true;
        window->close();
        flushDeletes();
        maker::resetGlobals();
        window = MainWindow1::instance();
    }

    // A saved document of three placed words, written by the program itself; the puzzle is
    // then emptied again.
    QString writeDocument(const QString &name)
    {
        const QString path = files.path(name);
        window->newkv();
        documenttest::makeSamplePuzzle();
        Globals.savevolfile = path;
        EXPECT_TRUE(window->SaveKV());
        window->newkv();
        Globals.savevolfile.clear();
        return path;
    }

    // A puzzle of our own, one word, with unsaved changes.
    void ownUnsavedPuzzle()
    {
        window->newkv();
        Globals.xzone = 10;
        Globals.yzone = 8;
        Globals.totalwords = 1;
        Globals.list(1) = QStringLiteral("DOG");
        Globals.listd(1) = 2;
        Globals.listx(1) = 1;
        Globals.listy(1) = 1;
        Globals.wcnt = 1;
        Globals.words(1) = QStringLiteral("DOG");
        for (int x = 1; x <= 3; ++x)
            Globals.letter(x, 1) = QString(QStringLiteral("DOG").at(x - 1));
        Globals.gsavecrossword = true;
    }

    static int questionsAsked(const platform::DialogScript &script)
    {
        int asked = 0;
        for (const auto &message : script.messages())
            asked += message.message == kSaveQuestion;
        return asked;
    }

    QPointer<MainWindow1> window;
    testsupport::TempDir files;
};

// ---- Open ----

TEST_F(MainWindowEventsTest, OpeningLeavesTheWindowReadyForTheFirstWord)
{
    EXPECT_EQ(window->TabPanel1->tabText(0), QStringLiteral("Current (0)"));
    EXPECT_EQ(window->TabPanel1->tabText(1), QStringLiteral("Unused (0)"));
    EXPECT_EQ(window->focusWidget(), window->EFHelp);
    EXPECT_EQ(window->EFHelp->selectedText(), QStringLiteral("Enter Words Here"));
    EXPECT_TRUE(window->acceptDrops());
    EXPECT_FALSE(window->ListBox1->isSortingEnabled());

    EXPECT_TRUE(window->bIHaveBeenInited);
    EXPECT_GT(window->myID, 0);
    EXPECT_EQ(Globals.oldx, 800);
    EXPECT_EQ(Globals.oldy, 570);
    EXPECT_TRUE(Globals.showgrid);
    // The start-up defaults ran; the scale waits for the first resize.
    EXPECT_EQ(Globals.xzone, 25);
    EXPECT_EQ(Globals.yzone, 20);
    EXPECT_EQ(Globals.pad, QStringLiteral("     "));
    EXPECT_EQ(Globals.scalex, 0);

    // Both fields' text size comes from the entry field's height of 22.
    EXPECT_DOUBLE_EQ(platform::TextSize(window->EFHelp), 13);
    EXPECT_DOUBLE_EQ(platform::TextSize(window->CurrentClueEF), 13);
}

TEST_F(MainWindowEventsTest, OpeningFitsTheWindowToTheScreenWithinItsLimits)
{
    struct Case
    {
        QRect available;
        QSize expected;
    };
    const Case cases[] = {
        {QRect(0, 0, 1000, 900), QSize(950, 720)},     // 95% and 80%, fractions dropped
        {QRect(0, 0, 1011, 1001), QSize(960, 800)},    // 960.45 and 800.8
        {kWideAvailable, QSize(1440, 832)},            // held to the maximum width
        {QRect(0, 0, 640, 480), QSize(800, 600)},      // held to the minimum size
    };
    for (const Case &c : cases) {
        platform::ScreenOverride screen(QRect(QPoint(0, 0), c.available.size()), c.available);
        reopen();
        EXPECT_EQ(window->size(), c.expected) << c.available.width() << "x" << c.available.height();
    }
}

// ---- Resizing ----

TEST_F(MainWindowEventsTest, ResizedScalesControlsTextAndTheGrid)
{
    platform::ScreenOverride screen(kWideScreen, kWideAvailable);
    const QRect canvas = window->Canvas1->geometry();

    window->resize(1200, 855);
    window->Event_Resized();

    EXPECT_DOUBLE_EQ(Globals.scalex, 1200.0 / 800);
    EXPECT_DOUBLE_EQ(Globals.scaley, 855.0 / 570);
    EXPECT_EQ(Globals.pad, QStringLiteral(" "));
    // The kit scaled against the size the window had when it registered (800 x 600).
    EXPECT_EQ(window->Canvas1->width(), qRound(canvas.width() * 1.5));
    EXPECT_EQ(window->Canvas1->height(), qRound(canvas.height() * 855.0 / 600));
    // The two fields' text follows the entry field's new height, not the kit's factor.
    const double expected = window->EFHelp->height() / 2.0 + 2;
    EXPECT_DOUBLE_EQ(platform::TextSize(window->EFHelp), expected);
    EXPECT_DOUBLE_EQ(platform::TextSize(window->CurrentClueEF), expected);

    // A field 23 pixels high gives both fields 13.5.
    window->resize(840, 630);
    window->Event_Resized();
    ASSERT_EQ(window->EFHelp->height(), 23);
    EXPECT_NEAR(platform::TextSize(window->EFHelp), 13.5, 1e-9);
    EXPECT_NEAR(platform::TextSize(window->CurrentClueEF), 13.5, 1e-9);
}

TEST_F(MainWindowEventsTest, ResizedDoesNothingOnASmallScreenOrBeforeOpening)
{
    struct Case
    {
        const char *name;
        int screenWidth;
        bool inited;
    };
    const Case cases[] = {
        {"screen exactly 800 wide", 800, true},
        {"screen narrower", 640, true},
        {"before the kit knows the window", 1920, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScreenOverride screen(QRect(0, 0, c.screenWidth, 1080), QRect(0, 0, c.screenWidth, 1040));
        window->bIHaveBeenInited = c.inited;
        const QRect canvas = window->Canvas1->geometry();
        const double text = platform::TextSize(window->EFHelp);
        Globals.pad = QStringLiteral("     ");
        Globals.scalex = 0;

        window->resize(1200, 900);
        window->Event_Resized();

        EXPECT_EQ(window->Canvas1->geometry(), canvas);
        EXPECT_DOUBLE_EQ(platform::TextSize(window->EFHelp), text);
        EXPECT_EQ(Globals.scalex, 0);
        EXPECT_EQ(Globals.pad, QStringLiteral("     "));
        window->resize(800, 600);
    }
}

TEST_F(MainWindowEventsTest, ScaleIsNeverMeasuredAgainstNoBase)
{
    platform::ScreenOverride screen(kWideScreen, kWideAvailable);
    Globals.oldx = 0;
    Globals.oldy = 0;
    window->resize(1000, 700);
    window->Event_Resized();
    EXPECT_EQ(Globals.scalex, 0);
    EXPECT_EQ(Globals.scaley, 0);

    // A Resizing event makes the present size the base: the scale is then 1.
    window->Event_Resizing();
    EXPECT_EQ(Globals.oldx, 1000);
    EXPECT_EQ(Globals.oldy, 700);
    window->Event_Resized();
    EXPECT_DOUBLE_EQ(Globals.scalex, 1);
    EXPECT_DOUBLE_EQ(Globals.scaley, 1);
}

TEST_F(MainWindowEventsTest, QtsResizeOfTheShownWindowReachesResized)
{
    platform::ScreenOverride screen(kWideScreen, kWideAvailable);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->resize(1000, 760);
    QTRY_COMPARE(window->size(), QSize(1000, 760));
    EXPECT_DOUBLE_EQ(Globals.scalex, 1000.0 / 800);
    EXPECT_DOUBLE_EQ(Globals.scaley, 760.0 / 570);
}

// ---- Drops outside the canvas ----

TEST_F(MainWindowEventsTest, TakesDraggedTextAndCrosswordDocumentsOnly)
{
    struct Case
    {
        const char *name;
        std::function<std::unique_ptr<QMimeData>()> drag;
        bool accepted;
    };
    const QString folder = files.root();
    const Case cases[] = {
        {"text", [] { return textDrag("HELLO"); }, true},
        {"document .qz5", [&] { return filesDrag({folder + "/a.qz5"}); }, true},
        {"document .QZW", [&] { return filesDrag({folder + "/A.QZW"}); }, true},
        {"word list", [&] { return filesDrag({folder + "/words.TXT"}); }, true},
        {"web page", [&] { return filesDrag({folder + "/page.html"}); }, false},
        {"picture", [&] { return filesDrag({folder + "/p.png"}); }, false},
        {"short name", [&] { return filesDrag({folder + "/z5"}); }, false},
        {"first file decides: document", [&] { return filesDrag({folder + "/a.qz5", folder + "/w.txt"}); }, true},
        {"first file decides: picture", [&] { return filesDrag({folder + "/p.gif", folder + "/a.qz5"}); }, false},
        {"nothing", [] { return std::make_unique<QMimeData>(); }, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(window->Event_AcceptsDrop(c.drag().get()), c.accepted) << c.name;
    EXPECT_FALSE(window->Event_AcceptsDrop(nullptr));
}

TEST_F(MainWindowEventsTest, ADroppedDocumentReplacesASavedPuzzleWithoutAsking)
{
    const QString path = writeDocument(QStringLiteral("three.qz5"));
    Globals.gsavecrossword = false;
    dialogs.clear();

    window->Event_DropObject(filesDrag({path}).get());

    EXPECT_EQ(questionsAsked(dialogs), 0);
    EXPECT_EQ(Globals.totalwords, 3);
    EXPECT_EQ(Globals.list(1), QStringLiteral("HELLO"));
}

TEST_F(MainWindowEventsTest, ADroppedDocumentAsksFirstWhenThePuzzleHasUnsavedChanges)
{
    struct Case
    {
        const char *name;
        QString answer;
        QString saveTo; // the file chosen in the save dialog; empty cancels it
        bool opened;
    };
    const Case cases[] = {
        {"Cancel keeps the puzzle", QStringLiteral("Cancel"), QString(), false},
        {"Don't Save replaces it", QStringLiteral("Don't Save"), QString(), true},
        {"Save that did not save stops the drop", QStringLiteral("Save"), QString(), false},
        {"Save then replace", QStringLiteral("Save"), QStringLiteral("own.qz5"), true},
    };
    const QString path = writeDocument(QStringLiteral("dropped.QZW"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ownUnsavedPuzzle();
        dialogs.clear();
        dialogs.answerMessage(c.answer);
        dialogs.answerFile(c.saveTo.isEmpty() ? QString() : files.path(c.saveTo));

        window->Event_DropObject(filesDrag({path}).get());

        EXPECT_EQ(questionsAsked(dialogs), 1);
        EXPECT_EQ(Globals.saveaction, 2);
        if (c.opened) {
            EXPECT_EQ(Globals.totalwords, 3);
            EXPECT_EQ(Globals.list(1), QStringLiteral("HELLO"));
        } else {
            EXPECT_EQ(Globals.totalwords, 1);
            EXPECT_EQ(Globals.list(1), QStringLiteral("DOG"));
            EXPECT_TRUE(Globals.gsavecrossword);
        }
        if (!c.saveTo.isEmpty()) {
            EXPECT_TRUE(QFile::exists(files.path(c.saveTo)));
        }
    }
}

TEST_F(MainWindowEventsTest, TextAndOtherFilesDroppedOnTheWindowChangeNothing)
{
    ownUnsavedPuzzle();
    QFile picture(files.path("p.png"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write("not really");
    picture.close();
    dialogs.clear();

    window->Event_DropObject(textDrag(QStringLiteral("SOME TEXT")).get());
    window->Event_DropObject(filesDrag({files.path("p.png")}).get());
    window->Event_DropObject(filesDrag({files.path("notes.rtf")}).get());
    window->Event_DropObject(nullptr);

    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(Globals.list(1), QStringLiteral("DOG"));
    EXPECT_TRUE(Globals.gsavecrossword);
}

TEST_F(MainWindowEventsTest, QtsDropEventsReachTheHandlerOnlyForTakenDrags)
{
    const QString path = writeDocument(QStringLiteral("qt.qz5"));
    Globals.gsavecrossword = false;

    // QApplication routes drops only to the target of a drag in progress, which a test cannot
    // start without a blocking QDrag::exec: the events go straight to the window.
    auto deliver = [&](QEvent &event) { static_cast<QObject *>(window.data())->event(&event); };

    std::unique_ptr<QMimeData> list = filesDrag({files.path("w.rtf")});
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, list.get(), Qt::LeftButton, Qt::NoModifier);
    deliver(refused);
    EXPECT_FALSE(refused.isAccepted());

    std::unique_ptr<QMimeData> document = filesDrag({path});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, document.get(), Qt::LeftButton, Qt::NoModifier);
    deliver(enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, document.get(), Qt::LeftButton, Qt::NoModifier);
    deliver(drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(Globals.totalwords, 3);
}

// ---- The close check ----

TEST_F(MainWindowEventsTest, CloseGoesAtOnceWithNothingToSave)
{
    window->show();
    QPointer<MainWindow1> closing = window;
    EXPECT_TRUE(closing->close());
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(Globals.AlreadyDoneSaveCheck);
    EXPECT_NE(MainWindow1::instance(), closing.data());
    flushDeletes();
    EXPECT_TRUE(closing.isNull());
    window = MainWindow1::instance();
}

TEST_F(MainWindowEventsTest, CancelKeepsTheWindowOpenAndTheNextCloseAsksAgain)
{
    window->show();
    ownUnsavedPuzzle();

    dialogs.answerMessage(QStringLiteral("Cancel"));
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(Globals.AlreadyDoneSaveCheck);
    // A window kept open is still the one open window.
    EXPECT_EQ(MainWindow1::instance(), window.data());
    EXPECT_EQ(questionsAsked(dialogs), 1);

    dialogs.answerMessage(QStringLiteral("Don't Save"));
    QPointer<MainWindow1> closing = window;
    EXPECT_TRUE(closing->close());
    EXPECT_EQ(questionsAsked(dialogs), 2);
    EXPECT_TRUE(Globals.AlreadyDoneSaveCheck);
    EXPECT_NE(MainWindow1::instance(), closing.data());
    window = MainWindow1::instance();
}

TEST_F(MainWindowEventsTest, SaveOnCloseClosesOnlyOnceTheDocumentIsWritten)
{
    window->show();
    ownUnsavedPuzzle();

    // The save's own dialog cancelled: the puzzle would be lost, so the window stays.
    dialogs.answerMessage(QStringLiteral("Save"));
    dialogs.answerFile(QString());
    EXPECT_FALSE(window->close());
    EXPECT_EQ(MainWindow1::instance(), window.data());
    EXPECT_FALSE(Globals.AlreadyDoneSaveCheck);

    const QString path = files.path("closing.qz5");
    dialogs.answerMessage(QStringLiteral("Save"));
    dialogs.answerFile(path);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(Globals.AlreadyDoneSaveCheck);
    window = MainWindow1::instance();
}

TEST_F(MainWindowEventsTest, ASecondCloseAfterThePassedCheckDoesNotAsk)
{
    ownUnsavedPuzzle();
    Globals.AlreadyDoneSaveCheck = true;
    EXPECT_FALSE(window->Event_CancelClose(false));
    EXPECT_TRUE(dialogs.messages().empty());
}

// ---- Activate ----

TEST_F(MainWindowEventsTest, ComingToTheFrontMakesTheCrosswordTheCurrentKind)
{
    Globals.worksheet = PuzzleKind::WordJumble;
    window->Event_Activate();
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);

    Globals.worksheet = PuzzleKind::CodeWords;
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
}

} // namespace
