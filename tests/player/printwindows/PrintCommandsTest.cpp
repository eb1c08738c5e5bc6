// File > Print and the print button: the print options shown modal within the solving window,
// then the puzzle printed through the print dialog, here to a PDF file read back as text.
#include "ModalAnswer.h"
#include "player/app/BuiltInPictures.h"
#include "player/app/PlayerWnd.h"
#include "player/model/Globals.h"
#include "player/printwindows/PPrintWnd.h"
#include "player/printwindows/SelectAllField.h"

#include "support/TestSupport.h"
#include "player/support/PlayerTest.h"
#include "player/support/SmallPuzzle.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

using formats::PuzzleKind;
using player::Globals;
using player::PlayerWnd;
using player::PPrintWnd;
using namespace playertest;

namespace {

const QString kInstructions = QStringLiteral("Instructions: Fill in each answer by answering the clues below.");

class PrintCommandsTest : public PlayerTest
{
protected:
    PrintCommandsTest() : window(PlayerWnd::instance())
    {
        smallPuzzle();
        Globals.Puzzletitle = QStringLiteral("Animal Crossword");
        Globals.saveinstructions = QStringLiteral("Solve it.");
    }

    // OK in the print options, after typing the name and ticking "Border" when asked.
    static void okWithName(PPrintWnd &options, const QString &name, bool border = false)
    {
        QTest::keyClicks(options.EditField2, name);
        if (border)
            QTest::mouseClick(options.CheckBox1, Qt::LeftButton);
        QTest::mouseClick(options.OKBtn, Qt::LeftButton);
    }

    PlayerWnd *window;
    testsupport::TempDir dir;
    const QString pdf = dir.path(QStringLiteral("puzzle.pdf"));
};

TEST_F(PrintCommandsTest, CtrlPPrintsThePuzzleWithTheNameAndClues)
{
    QAction *item = window->findChild<QAction *>("FilePrint");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Print...");
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

    dialogs.answerPrint(pdf);
    ModalAnswer<PPrintWnd> options([](PPrintWnd &w) {
        EXPECT_EQ(w.parentWidget(), PlayerWnd::instance());
        EXPECT_EQ(w.windowModality(), Qt::WindowModal);
        okWithName(w, "Ann");
    });
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(options.answered());

    const QStringList pages = testsupport::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    for (const char *text : {"Animal Crossword", "Name: Ann", "Across Clues", "Down Clues", "Pet that purrs",
                             "Spider's home", "Farm animal"})
        EXPECT_TRUE(pages[0].contains(QLatin1String(text))) << text << "\n" << pages[0].toStdString();

    // What a print leaves: the name in the instructions (the file keeps its own line), no
    // border for the next print, no first-letter hints on screen, the crossword kind.
    EXPECT_EQ(Globals.instructions, "Name: Ann");
    EXPECT_EQ(Globals.saveinstructions, "Solve it.");
    EXPECT_FALSE(Globals.printborder);
    EXPECT_EQ(Globals.solution, 0);
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(PrintCommandsTest, PageSetupIsAskedOnlyOnTheRunsFirstPrint)
{
    Globals.hints = 1;
    dialogs.answerPrint(pdf);
    {
        ModalAnswer<PPrintWnd> options([](PPrintWnd &w) { okWithName(w, "Ann"); });
        window->PrintXword_Action();
    }
    EXPECT_EQ(dialogs.pageSetupDialogs(), 1);
    EXPECT_FALSE(Globals.settings.isEmpty());
    EXPECT_EQ(Globals.hints, 0);

    const QString second = dir.path("second.pdf");
    dialogs.answerPrint(second);
    {
        ModalAnswer<PPrintWnd> options([](PPrintWnd &w) { okWithName(w, "Bea"); });
        window->_FilePrint_Action();
    }
    EXPECT_EQ(dialogs.pageSetupDialogs(), 1);
    EXPECT_EQ(dialogs.printDialogs(), 2);
    EXPECT_TRUE(testsupport::pdfPages(second).value(0).contains("Name: Bea"));
}

TEST_F(PrintCommandsTest, ACancelledPageSetupPrintsWithTheDefaultAndAsksAgainNextTime)
{
    dialogs.answerPageSetup(false);
    dialogs.answerPrint(pdf);
    ModalAnswer<PPrintWnd> options([](PPrintWnd &w) { okWithName(w, "Ann"); });
    window->PrintXword_Action();
    EXPECT_TRUE(Globals.settings.isEmpty());
    EXPECT_EQ(testsupport::pdfPages(pdf).size(), 1);
}

TEST_F(PrintCommandsTest, ACancelledPrintDialogPrintsNothing)
{
    Globals.hints = 1;
    Globals.worksheet = PuzzleKind::ClueFindAWord;
    dialogs.cancelPrint();
    ModalAnswer<PPrintWnd> options([](PPrintWnd &w) { okWithName(w, "Ann", true); });
    window->PrintXword_Action();

    EXPECT_EQ(dialogs.printDialogs(), 1);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    // The screen's hints and the kind are reset all the same; the border stays chosen and the
    // next print is still the run's first.
    EXPECT_EQ(Globals.hints, 0);
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
    EXPECT_TRUE(Globals.printborder);
    EXPECT_EQ(Globals.solution, 1);
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(PrintCommandsTest, CancelledOptionsOrNoPuzzlePrintNothing)
{
    {
        ModalAnswer<PPrintWnd> options([](PPrintWnd &w) { QTest::mouseClick(w.CancelBtn, Qt::LeftButton); });
        window->PrintXword_Action();
        EXPECT_TRUE(options.answered());
    }
    EXPECT_EQ(dialogs.printDialogs(), 0);
    EXPECT_EQ(dialogs.pageSetupDialogs(), 0);
    EXPECT_EQ(Globals.instructions, kInstructions);

    Globals.totalwords = 0;
    Globals.instructions = QStringLiteral("Solve it.");
    {
        ModalAnswer<PPrintWnd> options([](PPrintWnd &) {});
        window->_FilePrint_Action();
        QCoreApplication::processEvents();
        EXPECT_FALSE(options.answered());
    }
    EXPECT_EQ(Globals.instructions, "Solve it.");
    EXPECT_EQ(dialogs.printDialogs(), 0);
}

TEST_F(PrintCommandsTest, APrintoutThatCannotBeWrittenIsReported)
{
    dialogs.answerPrint(QStringLiteral("/nonexistent-folder/puzzle.pdf"));
    ModalAnswer<PPrintWnd> options([](PPrintWnd &w) { okWithName(w, "Ann"); });
    window->PrintXword_Action();
    EXPECT_EQ(shownMessages(dialogs), QStringList{"Printing Error"});
}

TEST_F(PrintCommandsTest, ThePrintButtonsPictures)
{
    player::ButtonPictures button;
    window->PrintXword_Open(button);
    for (const QImage *picture : {&button.NormalImage, &button.DownImage, &button.OverImage}) {
        EXPECT_FALSE(picture->isNull());
        EXPECT_EQ(picture->size(), QSize(55, 49));
    }
    EXPECT_NE(button.NormalImage, button.DownImage);
    EXPECT_NE(button.NormalImage, button.OverImage);
}

} // namespace
