// File > Print and the print tool: the message without placed words, else the crossword's
// title and instructions and its print options.
#include "maker/mainwindow/MainWindow1.h"
#include "maker/mainwindow/SelectAllField.h"
#include "maker/mainwindow/Toolbar12.h"
#include "maker/model/Globals.h"
#include "maker/printoptions/PrintWnd.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QStandardPaths>
#include "support/MakerTest.h"

#include <gtest/gtest.h>

#include <functional>

using formats::PuzzleKind;
using maker::Globals;
using maker::MainWindow1;
using maker::PrintWnd;

namespace {

class PrintCommandsTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        window = MainWindow1::instance();
        window->Init();
    }

    // The two ways to print: the menu item and the tool.
    std::vector<std::pair<const char *, std::function<void()>>> commands()
    {
        return {{"File > Print", [this] { window->FilePrint()->trigger(); }},
                {"print tool", [this] { window->Toolbar11_Action(window->Toolbar11->printtool); }}};
    }

    QPointer<MainWindow1> window;
};

} // namespace

TEST_F(PrintCommandsTest, WithoutAPlacedWordThereIsNothingToPrint)
{
    for (const auto &[name, run] : commands()) {
        SCOPED_TRACE(name);
        dialogs.clear();
        run();
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("Printing Error"));
        EXPECT_EQ(dialogs.messages()[0].explanation, QStringLiteral("There is no Puzzle to Print yet."));
        EXPECT_FALSE(dialogs.messages()[0].cancelVisible);
    }
}

TEST_F(PrintCommandsTest, APuzzleOpensItsPrintOptionsAsTheCrossword)
{
    Globals.wcnt = 2;
    Globals.words(1) = QStringLiteral("HOUSE");
    Globals.words(2) = QStringLiteral("SHOE");
    Globals.resetwords();
    ASSERT_GT(Globals.totalwords, 0);

    for (const auto &[name, run] : commands()) {
        SCOPED_TRACE(name);
        Globals.worksheet = PuzzleKind::ClueFindAWord;
        Globals.loadpuzzle = 0;
        Globals.Puzzletitle = QStringLiteral("Old title");
        run();
        EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
        PrintWnd *options = PrintWnd::instance();
        EXPECT_EQ(options->draft().Puzzletitle, QStringLiteral("Crossword Puzzle")) << "no title of its own: the kind's";
        EXPECT_TRUE(options->isVisible());
        EXPECT_EQ(options->parentWidget(), window.data());
        EXPECT_EQ(options->EditField1->text(), QStringLiteral("Crossword Puzzle"));
        options->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // A puzzle read from a file keeps its own title.
        Globals.loadpuzzle = 1;
        Globals.Puzzletitle = QStringLiteral("From the file");
        run();
        EXPECT_EQ(Globals.Puzzletitle, QStringLiteral("From the file"));
        PrintWnd::instance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(dialogs.messages().empty());
}
