// The application: files the desktop hands over, recognised by their names; File > Open and
// File > Save from the keyboard; errors that no handler caught.
#include "player/app/App.h"
#include "player/app/FileTypesTable.h"
#include "player/app/PlayerWnd.h"
#include "player/model/Globals.h"

#include "platform/FileTypes.h"
#include "support/TestSupport.h"
#include "player/support/PlayerTest.h"

#include <QAction>
#include <QTest>

#include <stdexcept>

using player::App;
using player::Globals;
using player::PlayerWnd;
using namespace playertest;

namespace {

class AppTest : public PlayerTest
{
protected:
    AppTest() { player::FileTypes._Initialize(); }

    testsupport::TempDir dir;
};

TEST_F(AppTest, HandedOverFilesAreRecognisedByTheirNames)
{
    const QByteArray puzzle = readBytes(fixture("solved-4x3.qzp"));
    const struct
    {
        const char *name;
        bool opens;
    } cases[] = {{"a.qzp", true}, {"a.QZP", true}, {"Mixed.Qzp", true}, {"b.qz5", false}, {"b.txt", false},
                 {"qzp", false},  {"a.qzpx", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        player::resetGlobals();
        PlayerWnd::instance()->init();
        dialogs.clear();
        const QString path = dir.path(QString::fromLatin1(c.name));
        writeBytes(path, puzzle);
        App::Event_OpenDocument(path);
        if (c.opens) {
            EXPECT_TRUE(dialogs.messages().empty());
            EXPECT_EQ(Globals.totalwords, 3);
        } else {
            // A ".qz5" is a document's name: the player layout in it is refused as damaged.
            EXPECT_EQ(shownMessages(dialogs),
                      QStringList{c.name == QByteArray("b.qz5")
                                      ? "Invalid File. Perhaps this is an old Beta file no longer supported."
                                      : "I can't open this file... is it the right format?"});
            EXPECT_EQ(Globals.totalwords, 0);
            EXPECT_TRUE(Globals.currentfile.isEmpty());
        }
    }
}

TEST_F(AppTest, OpenAndSaveFromTheKeyboard)
{
    PlayerWnd *window = PlayerWnd::instance();
    App::Event_Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    const QString puzzle = fixture("solved-4x3.qzp");
    dialogs.answerFile(puzzle);
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs().back().title, "Open Puzzle");
    EXPECT_EQ(dialogs.fileDialogs().back().prompt, "Open Crossword Zantor Puzzle");
    // Both kinds of puzzle file at once, as the registered types name them.
    EXPECT_TRUE(dialogs.fileDialogs().back().filter.startsWith("Crosswords, Crossword Player File (*.qz5 *.qzw *.qzp)"));
    EXPECT_EQ(Globals.totalwords, 3);
    EXPECT_EQ(window->windowTitle(), "Crossword Zantor V5 - solved-4x3.qzp");
    EXPECT_EQ(window->DownLBox->topLevelItemCount(), 2);

    Globals.pletter(2, 1) = "a";
    const QString saved = dir.path("progress.qzp");
    dialogs.answerFile(saved);
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.fileDialogs().size(), 2u);
    EXPECT_EQ(dialogs.fileDialogs().back().initialPath, puzzle);
    EXPECT_TRUE(linesOf(readBytes(saved)).contains("a"));
    EXPECT_TRUE(Globals.mQuitting);
    EXPECT_TRUE(dialogs.messages().empty());

    // The menu items the keys stand for.
    EXPECT_EQ(window->findChild<QAction *>("FileOpen")->text(), "Open...");
    EXPECT_EQ(window->findChild<QAction *>("FileSave")->text(), "Save...");
}

class Throwing : public QObject
{
protected:
    bool event(QEvent *) override { throw std::runtime_error("broken handler"); }
};

TEST_F(AppTest, AnErrorNoHandlerCaughtIsReportedAndTheProgramGoesOn)
{
    Throwing receiver;
    QEvent event(QEvent::User);
    EXPECT_TRUE(App::DeliverEvent(&receiver, &event));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages().front().message.contains("Type: Runtime Exception"));
    EXPECT_TRUE(dialogs.messages().front().message.contains("Message: broken handler"));
}

} // namespace
