// The player's whole run, as its main runs it: started with a player file named on the command
// line, it comes up showing the puzzle and its clues, and its own Quit ends the run, which
// releases the windows and then the file types; a damaged file is reported and the player stays
// up with an empty puzzle. Each case makes the application: ctest runs each in a process of its
// own.
#include "player/app/PlayerMenuBar.h"
#include "player/app/PlayerWnd.h"
#include "player/app/Run.h"
#include "player/model/Globals.h"

#include "formats/PuzzleFile.h"
#include "platform/Dialogs.h"

#include "support/ProgramRun.h"
#include "support/PuzzleBuilding.h"
#include "support/TestSupport.h"
#include "support/WindowRelease.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <string>

using player::Globals;
using player::PlayerWnd;

namespace {

// A 5 x 4 crossword as a player file: CAT across and COW down from the corner, WEB across the
// third row.
QByteArray petsPlayerFile(const testsupport::TempDir &files)
{
    formats::PuzzleFile f;
    f.layout = formats::Layout::PlayerFile;
    f.kind = formats::PuzzleKind::Crossword;
    f.xzone = 5;
    f.yzone = 4;
    testsupport::placeAnswer(f, 1, QStringLiteral("CAT"), 2, 1, 1, QStringLiteral("Pet that purrs"));
    testsupport::placeAnswer(f, 2, QStringLiteral("COW"), 1, 1, 1, QStringLiteral("Farm animal"));
    testsupport::placeAnswer(f, 3, QStringLiteral("WEB"), 2, 1, 3, QStringLiteral("Spider's home"));
    f.Puzzletitle = QStringLiteral("Pets");
    const QString path = files.path(QStringLiteral("written.qzp"));
    EXPECT_TRUE(formats::writePuzzleFile(path, f));
    return testsupport::readBytes(path);
}

// Each row as its number and clue.
std::string rowsOf(const QTreeWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0) + u'|' + list->topLevelItem(i)->text(1);
    return rows.join(QStringLiteral(", ")).toStdString();
}

std::string messagesOf(const platform::DialogScript &dialogs)
{
    QStringList texts;
    for (const platform::MessageDialogSpec &spec : dialogs.messages())
        texts << spec.message;
    return texts.join(QStringLiteral("; ")).toStdString();
}

// The solving window the run made, without making one.
PlayerWnd *solvingWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<PlayerWnd *>(widget))
            return window;
    }
    return nullptr;
}

// The solving window once the start is through: shown, with nothing modal in front.
PlayerWnd *startedWindow()
{
    PlayerWnd *window = solvingWindow();
    return window && window->isVisible() && !QApplication::activeModalWidget() ? window : nullptr;
}

QString stateOf(const platform::DialogScript &dialogs)
{
    const PlayerWnd *window = solvingWindow();
    const QWidget *modal = QApplication::activeModalWidget();
    return QStringLiteral("solving window %1; in front %2; across [%3]; down [%4]; messages [%5]")
        .arg(!window ? QStringLiteral("none") : window->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"),
             modal ? QString::fromLatin1(modal->metaObject()->className()) : QStringLiteral("no modal window"),
             QString::fromStdString(window ? rowsOf(window->AcrossLBox) : std::string()),
             QString::fromStdString(window ? rowsOf(window->DownLBox) : std::string()),
             QString::fromStdString(messagesOf(dialogs)));
}

void chooseQuit(PlayerWnd *window)
{
    auto *bar = window->findChild<player::PlayerMenuBar *>();
    ASSERT_NE(bar, nullptr);
    QAction *quit = bar->item(QStringLiteral("FileQuit"));
    ASSERT_TRUE(quit && quit->isEnabled());
    quit->trigger();
}

} // namespace

TEST(PlayerStartAndEnd, ANamedPlayerFileOpensAndQuitEndsTheRun)
{
    testsupport::TempDir files;
    const QString puzzle = files.write(QStringLiteral("pets.qzp"), petsPlayerFile(files));
    platform::DialogScript dialogs;
    // The player asks before it quits with a puzzle open, whatever was done with it.
    dialogs.answerMessage(QStringLiteral("Don't Save"));
    testsupport::WindowRelease release;
    bool checked = false;

    const int status = testsupport::runProgram(
        &player::run, {QStringLiteral("crossword-zantor-player"), puzzle},
        [&] {
            PlayerWnd *window = startedWindow();
            if (!window || window->AcrossLBox->topLevelItemCount() == 0)
                return false;
            EXPECT_EQ(rowsOf(window->AcrossLBox), "1|Pet that purrs, 2|Spider's home");
            EXPECT_EQ(rowsOf(window->DownLBox), "1|Farm animal");
            EXPECT_EQ(window->CurrentClueEF->text(), QStringLiteral("Pet that purrs"));
            EXPECT_EQ(window->windowTitle(), QStringLiteral("Crossword Zantor Player - pets.qzp"));
            // The grid drawn is the puzzle's 5 x 4, centred on the canvas: its first cell is
            // painted, and the corner where the empty 25 x 20 grid of the start begins is not.
            const QImage &grid = window->gridImage.image();
            EXPECT_GT(grid.pixelColor(window->pgridx(1, 1) + 2, window->pgridy(1, 1) + 2).alpha(), 0);
            EXPECT_EQ(grid.pixelColor(16, 16).alpha(), 0);
            EXPECT_TRUE(dialogs.messages().empty());
            checked = true;
            chooseQuit(window);
            release.watchWindows();
            return true;
        },
        [&] { return stateOf(dialogs); });

    // A run that never got there was reported and ended by the test.
    ASSERT_TRUE(checked);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(messagesOf(dialogs), "Save changes to your Crossword before closing?");
    EXPECT_TRUE(dialogs.fileDialogs().empty());
    testsupport::expectReleasedInOrder(release);
}

TEST(PlayerStartAndEnd, ANamedDamagedPlayerFileIsReportedAndThePlayerStaysUp)
{
    testsupport::TempDir files;
    const QByteArray whole = petsPlayerFile(files);
    const QString damaged = files.write(QStringLiteral("damaged.qzp"), whole.left(whole.size() / 2));
    platform::DialogScript dialogs;
    testsupport::WindowRelease release;
    testsupport::StayingUp stayingUp;
    bool checked = false;

    const int status = testsupport::runProgram(
        &player::run, {QStringLiteral("crossword-zantor-player"), damaged},
        [&] {
            PlayerWnd *window = startedWindow();
            if (!window || dialogs.messages().empty())
                return false;
            // Still up, its window shown, once the loop has run on a while after the message.
            if (!stayingUp.stillUp())
                return false;
            EXPECT_EQ(messagesOf(dialogs), "Invalid File. Perhaps this is an old Beta file no longer supported.");
            EXPECT_EQ(Globals.totalwords, 0);
            EXPECT_EQ(window->AcrossLBox->topLevelItemCount(), 0);
            EXPECT_EQ(window->DownLBox->topLevelItemCount(), 0);
            EXPECT_EQ(window->windowTitle(), QStringLiteral("Crossword Zantor Player"));
            checked = true;
            chooseQuit(window);
            release.watchWindows();
            return true;
        },
        [&] { return stateOf(dialogs); });

    ASSERT_TRUE(checked);
    EXPECT_EQ(status, 0);
    // Without a puzzle Quit asks nothing.
    EXPECT_EQ(dialogs.messages().size(), 1u);
    testsupport::expectReleasedInOrder(release);
}
