// The print options: how they open, what their controls write, and what OK and Cancel leave.
#include "player/model/Globals.h"
#include "player/printwindows/PPrintWnd.h"
#include "player/printwindows/SelectAllField.h"

#include "player/support/PlayerTest.h"
#include "support/BindingCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using formats::PuzzleKind;
using player::Globals;
using player::PPrintWnd;
using namespace playertest;

namespace {

class PrintOptionsTest : public PlayerTest
{
protected:
    PrintOptionsTest()
    {
        Globals.Puzzletitle = QStringLiteral("Animal Crossword");
        Globals.instructions = QStringLiteral("Instructions: Fill in each answer by answering the clues below.");
    }
};

TEST_F(PrintOptionsTest, OpensFromTheStoredChoicesWithBothPageBoxesInStep)
{
    struct Case
    {
        int hints;
        int style;
        bool border;
        bool clues;
        const char *hintButton;
        const char *styleShown;
    };
    const Case cases[] = {
        {0, 0, false, true, "RadioButton14", "Drop Shadow"},
        {1, 2, true, false, "RadioButton1", "Plain Grid"},
        {2, 1, true, true, "RadioButton2", "Blackouts"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hintButton);
        Globals.phints = c.hints;
        Globals.blackouts = c.style;
        Globals.printborder = c.border;
        Globals.printwordlist = c.clues;
        Globals.worksheet = PuzzleKind::WordScramble;

        PPrintWnd *window = PPrintWnd::instance();
        EXPECT_TRUE(window->findChild<QRadioButton *>(c.hintButton)->isChecked());
        EXPECT_EQ(window->PopupMenu1->currentText(), c.styleShown);
        // The boxes open as laid out, and their options with them.
        EXPECT_TRUE(window->CheckBox3->isChecked());
        EXPECT_TRUE(Globals.printwordlist);
        EXPECT_FALSE(window->CheckBox1->isChecked());
        EXPECT_FALSE(Globals.printborder);
        EXPECT_EQ(window->EditField1->text(), "Animal Crossword");
        EXPECT_TRUE(window->EditField2->text().isEmpty());
        EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
        // Opening changes no other choice.
        EXPECT_EQ(Globals.phints, c.hints);
        EXPECT_EQ(Globals.blackouts, c.style);
        window->CancelBtn_Action();
    }
}

TEST_F(PrintOptionsTest, EachBoundControlShowsItsChoiceAndStoresItsChange)
{
    testsupport::BindingCheck<player::GlobalsModule, PPrintWnd>(
        PPrintWnd::bindings(), Globals,
        [] {
            PPrintWnd *window = PPrintWnd::instance();
            window->show();
            return window;
        },
        [](PPrintWnd &w) { QTest::mouseClick(w.OKBtn, Qt::LeftButton); })
        .run();
}

TEST_F(PrintOptionsTest, TheWindowAndItsFields)
{
    PPrintWnd *window = PPrintWnd::instance();
    EXPECT_EQ(window->windowTitle(), "Printing Options");
    EXPECT_EQ(window->size(), QSize(564, 358));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    // The instruction names the button that closes the window.
    EXPECT_EQ(window->StaticText1->text(), "Make your selections clicking the buttons below and then click OK. ");
    EXPECT_TRUE(window->StaticText1->text().contains(" click " + window->OKBtn->text() + ". "));
    EXPECT_TRUE(window->OKBtn->isDefault());

    // The title takes 32 characters, the name 180; further typing is refused.
    window->EditField1->clear();
    QTest::keyClicks(window->EditField1, QString(40, u't'));
    EXPECT_EQ(window->EditField1->text(), QString(32, u't'));
    QTest::keyClicks(window->EditField2, QString(200, u'n'));
    EXPECT_EQ(window->EditField2->text(), QString(180, u'n'));
    window->CancelBtn_Action();
}

TEST_F(PrintOptionsTest, EachChoiceIsStoredAtOnceAndOkStoresTitleAndName)
{
    PPrintWnd *window = PPrintWnd::instance();
    window->PopupMenu1->setCurrentIndex(1);
    EXPECT_EQ(Globals.blackouts, 1);
    QTest::mouseClick(window->CheckBox1, Qt::LeftButton);
    EXPECT_TRUE(Globals.printborder);
    QTest::mouseClick(window->CheckBox3, Qt::LeftButton);
    EXPECT_FALSE(Globals.printwordlist);
    window->RadioButton2->setChecked(true);
    EXPECT_EQ(Globals.phints, 2);
    window->RadioButton1->setChecked(true);
    EXPECT_EQ(Globals.phints, 1);
    window->RadioButton14->setChecked(true);
    EXPECT_EQ(Globals.phints, 0);

    window->EditField1->setText("Farm Puzzle");
    QTest::keyClicks(window->EditField2, "Ann");
    Globals.ButtonPressed = QStringLiteral("Cancel");
    QTest::mouseClick(window->OKBtn, Qt::LeftButton);
    EXPECT_TRUE(Globals.ButtonPressed.isEmpty());
    EXPECT_EQ(Globals.Puzzletitle, "Farm Puzzle");
    EXPECT_EQ(Globals.instructions, "Ann");
    EXPECT_FALSE(window->isVisible());
    // Closed: the next opening is a new window, made from the layout.
    EXPECT_NE(PPrintWnd::instance(), window);
    EXPECT_EQ(PPrintWnd::instance()->EditField1->text(), "Farm Puzzle");
    EXPECT_TRUE(PPrintWnd::instance()->EditField2->text().isEmpty());
    PPrintWnd::instance()->CancelBtn_Action();
}

TEST_F(PrintOptionsTest, CancelDropsTitleAndNameButKeepsTheChoices)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        Globals.blackouts = 0;
        PPrintWnd *window = PPrintWnd::instance();
        window->show();
        window->PopupMenu1->setCurrentIndex(2);
        window->RadioButton2->setChecked(true);
        window->EditField1->setText("Other title");
        window->EditField2->setText("Ann");
        if (escape)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            QTest::mouseClick(window->CancelBtn, Qt::LeftButton);
        EXPECT_EQ(Globals.ButtonPressed, "Cancel");
        EXPECT_EQ(Globals.Puzzletitle, "Animal Crossword");
        EXPECT_EQ(Globals.instructions, "Instructions: Fill in each answer by answering the clues below.");
        EXPECT_EQ(Globals.blackouts, 2);
        EXPECT_EQ(Globals.phints, 2);
        EXPECT_FALSE(window->isVisible());
    }
}

} // namespace
