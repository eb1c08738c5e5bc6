// The maker's whole run, as its main runs it: started with a document named on the command line,
// it comes up with the document's words in its lists, and its own Quit ends the run, which
// releases the windows and then the file types; a damaged document is reported and the maker
// stays up with an empty puzzle. Each case makes the application: ctest runs each in a process
// of its own.
//
// The windows Quit closes are deleted as the event loop ends, before the end of run starts; a
// window kept hidden after use, as the delete confirmation is, is left for the end of run: the
// good case leaves one, so that the end of run's order shows.
#include "maker/app/App.h"
#include "maker/app/Menu.h"
#include "maker/app/Run.h"
#include "maker/app/Splash.h"
#include "maker/mainwindow/DeleteWnd.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/DocumentFiles.h"
#include "maker/model/Globals.h"

#include "formats/PuzzleFile.h"
#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"

#include "support/ProgramRun.h"
#include "support/PuzzleBuilding.h"
#include "support/TestSupport.h"
#include "support/WindowRelease.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using maker::Globals;
using maker::MainWindow1;

namespace {

// A 5 x 4 crossword, written as the maker saves its documents: CAT across and COW down from the
// corner, WEB across the third row, and ZEBRA entered but left out of the grid.
QByteArray petsDocument(const testsupport::TempDir &files)
{
    auto g = std::make_unique<maker::GlobalsModule>();
    g->xzone = 5;
    g->yzone = 4;
    testsupport::placeAnswer(*g, 1, QStringLiteral("CAT"), 2, 1, 1, QStringLiteral("Pet that purrs"));
    testsupport::placeAnswer(*g, 2, QStringLiteral("COW"), 1, 1, 1, QStringLiteral("Farm animal"));
    testsupport::placeAnswer(*g, 3, QStringLiteral("WEB"), 2, 1, 3, QStringLiteral("Spider's home"));
    const QStringList words{"CAT", "COW", "WEB", "ZEBRA"};
    const QStringList clues{"Pet that purrs", "Farm animal", "Spider's home", "Striped horse"};
    g->wcnt = words.size();
    for (int i = 1; i <= g->wcnt; ++i) {
        g->words(i) = words[i - 1];
        g->clues(i) = clues[i - 1];
    }
    g->ucnt = 1;
    g->ulist(1) = QStringLiteral("ZEBRA");
    g->Puzzletitle = QStringLiteral("Pets");
    const QString path = files.path(QStringLiteral("written.qz5"));
    const std::optional<formats::PuzzleFile> file = maker::puzzleFileOf(*g, formats::Layout::Version6);
    EXPECT_TRUE(file && formats::writePuzzleFile(path, *file));
    return testsupport::readBytes(path);
}

std::string rowsOf(const QListWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows.join(QStringLiteral(", ")).toStdString();
}

// Each message shown, with its explanation.
std::string messagesOf(const platform::DialogScript &dialogs)
{
    QStringList texts;
    for (const platform::MessageDialogSpec &spec : dialogs.messages())
        texts << spec.message + QStringLiteral(" / ") + spec.explanation;
    return texts.join(QStringLiteral("; ")).toStdString();
}

// The main window the run made, without making one.
MainWindow1 *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<MainWindow1 *>(widget))
            return window;
    }
    return nullptr;
}

// The main window once the start is through: shown, with the splash gone, which is clicked away
// as the user may.
MainWindow1 *startedWindow()
{
    if (auto *splash = qobject_cast<maker::SplashWindowBase *>(QApplication::activeModalWidget())) {
        QTest::mouseClick(splash, Qt::LeftButton);
        return nullptr;
    }
    MainWindow1 *window = mainWindow();
    return window && window->isVisible() && !QApplication::activeModalWidget() ? window : nullptr;
}

QString stateOf(const platform::DialogScript &dialogs)
{
    const MainWindow1 *window = mainWindow();
    const QWidget *modal = QApplication::activeModalWidget();
    return QStringLiteral("main window %1; in front %2; placed words [%3]; unused words [%4]; messages [%5]")
        .arg(!window ? QStringLiteral("none") : window->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"),
             modal ? QString::fromLatin1(modal->metaObject()->className()) : QStringLiteral("no modal window"),
             QString::fromStdString(window ? rowsOf(window->ListBox1) : std::string()),
             QString::fromStdString(window ? rowsOf(window->ListBox2) : std::string()),
             QString::fromStdString(messagesOf(dialogs)));
}

void chooseQuit()
{
    QAction *quit = maker::App::MenuBar()->item(QStringLiteral("FileQuit"));
    ASSERT_TRUE(quit && quit->isEnabled());
    quit->trigger();
}

} // namespace

TEST(MakerStartAndEnd, ANamedDocumentOpensAndQuitEndsTheRun)
{
    testsupport::TempDir files;
    const QString document = files.write(QStringLiteral("pets.qz5"), petsDocument(files));
    platform::DialogScript dialogs;
    testsupport::WindowRelease release;
    bool checked = false;

    const int status = testsupport::runProgram(
        &maker::run, {QStringLiteral("crossword-zantor"), document},
        [&] {
            MainWindow1 *window = startedWindow();
            if (!window || window->ListBox1->count() == 0)
                return false;
            EXPECT_EQ(rowsOf(window->ListBox1), "CAT, COW, WEB");
            EXPECT_EQ(rowsOf(window->ListBox2), "ZEBRA");
            EXPECT_EQ(window->windowTitle(), QStringLiteral("Crossword Zantor V5 - pets.qz5"));
            EXPECT_FALSE(Globals.gsavecrossword);
            // Backspace on WEB, answered Cancel: the confirmation stays, hidden, till the end.
            window->ListBox1->setCurrentRow(2);
            dialogs.answerMessage(QStringLiteral("Cancel"));
            QTest::keyClick(window->ListBox1, Qt::Key_Backspace);
            EXPECT_EQ(rowsOf(window->ListBox1), "CAT, COW, WEB");
            EXPECT_FALSE(Globals.gsavecrossword);
            // What makes this case show the end of run's order: a window Quit leaves standing.
            const maker::DeleteWnd *kept = platform::SingleInstance<maker::DeleteWnd>::existing();
            EXPECT_TRUE(kept && !kept->testAttribute(Qt::WA_DeleteOnClose))
                << "the delete confirmation no longer outlives the event loop: leave another window for the end of run";
            checked = true;
            chooseQuit();
            release.watchWindows();
            return true;
        },
        [&] { return stateOf(dialogs); });

    // A run that never got there was reported and ended by the test.
    ASSERT_TRUE(checked);
    EXPECT_EQ(status, 0);
    // Nothing to save: the confirmation was the run's only message, Quit asked nothing.
    EXPECT_EQ(messagesOf(dialogs),
              (maker::DeleteWnd::question() + QStringLiteral(" / ") + maker::DeleteWnd::explanation()).toStdString());
    testsupport::expectReleasedInOrder(release);
}

TEST(MakerStartAndEnd, ANamedDamagedDocumentIsReportedAndTheMakerStaysUp)
{
    testsupport::TempDir files;
    const QByteArray whole = petsDocument(files);
    const QString damaged = files.write(QStringLiteral("damaged.qz5"), whole.left(whole.size() / 2));
    platform::DialogScript dialogs;
    testsupport::WindowRelease release;
    testsupport::StayingUp stayingUp;
    bool checked = false;

    const int status = testsupport::runProgram(
        &maker::run, {QStringLiteral("crossword-zantor"), damaged},
        [&] {
            MainWindow1 *window = startedWindow();
            if (!window || dialogs.messages().empty())
                return false;
            // Still up, its window shown, once the loop has run on a while after the message.
            if (!stayingUp.stillUp())
                return false;
            EXPECT_EQ(messagesOf(dialogs), "Invalid File Error / Try using Import Old QZ Files menu option.");
            EXPECT_EQ(Globals.totalwords, 0);
            EXPECT_EQ(window->ListBox1->count(), 0);
            EXPECT_EQ(window->ListBox2->count(), 0);
            EXPECT_TRUE(Globals.currentfile.isEmpty());
            checked = true;
            chooseQuit();
            release.watchWindows();
            return true;
        },
        [&] { return stateOf(dialogs); });

    ASSERT_TRUE(checked);
    EXPECT_EQ(status, 0);
    // Quit found nothing to save and asked nothing.
    EXPECT_EQ(dialogs.messages().size(), 1u);
    testsupport::expectReleasedInOrder(release);
}
