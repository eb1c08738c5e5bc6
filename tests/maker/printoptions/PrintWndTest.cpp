// The "Printing Options" window, headless: what Open loads and writes back, what each control
// writes, the title's limits, the instructions, OK and Cancel.
#include "maker/mainwindow/SelectAllField.h"
#include "maker/model/Globals.h"
#include "maker/printoptions/PrintWnd.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include "support/BindingCheck.h"
#include "support/MakerTest.h"

#include <gtest/gtest.h>

using formats::PuzzleKind;
using maker::Globals;
using maker::PrintWnd;

namespace {

class PrintWndTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        Globals.worksheet = PuzzleKind::Crossword;
        Globals.titlesize = 32;
        Globals.cluecolumns = 2;
        Globals.Puzzletitle = QStringLiteral("Crossword Puzzle");
        Globals.instructions = QStringLiteral("Fill in each answer by using the clues below.");
        // The document's own pair, which the crossword's window opens with.
        Globals.savepuzzletitle = Globals.Puzzletitle;
        Globals.saveinstructions = Globals.instructions;
    }

    PrintWnd *open()
    {
        window = PrintWnd::instance();
        window->ShowModalWithin(nullptr);
        return window;
    }

    bool closed() const { return !window || !window->isVisible(); }

    QStringList messages() const
    {
        QStringList shown;
        for (const auto &spec : dialogs.messages())
            shown << spec.message;
        return shown;
    }

    QPointer<PrintWnd> window;
};

} // namespace

TEST_F(PrintWndTest, OpenLoadsTheOptionsAndWritesEachBackAsLoaded)
{
    Globals.titlesize = 28;
    Globals.wordlisttype = 3;
    Globals.blackouts = 2;
    Globals.hints = 2;
    Globals.cluecolumns = 1;
    Globals.printpuzzcolour = true;
    Globals.printfooter = true;
    Globals.answerlength = false;
    Globals.printclues = true;
    Globals.printborder = false;
    Globals.printsolution = true;
    Globals.printpuzzle = false;
    Globals.printwordlist = true;
    Globals.PrintDate = true;
    Globals.solution = 1; // left by copying the solution picture

    PrintWnd *w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Printing Options"));
    EXPECT_EQ(w->size(), QSize(564, 399));
    EXPECT_EQ(w->EditField1->maxLength(), 36);
    EXPECT_EQ(w->EditField1->text(), w->draft().Puzzletitle);
    EXPECT_EQ(w->EditField2->toPlainText(), w->draft().instructions);
    EXPECT_TRUE(w->RadioButton4->isChecked()) << "always Standard Clues";
    EXPECT_EQ(w->draft().wordlisttype, 1);
    EXPECT_EQ(w->PopupMenu1->currentIndex(), 2);
    EXPECT_TRUE(w->RadioButton2->isChecked());
    EXPECT_TRUE(w->ColumnsBtn1->isChecked());
    EXPECT_TRUE(w->ColourBtn->isChecked());
    EXPECT_TRUE(w->CheckBox6->isChecked());
    EXPECT_TRUE(w->AnswerLenBox->isEnabled());
    EXPECT_FALSE(w->AnswerLenBox->isChecked());
    EXPECT_TRUE(w->CheckBox3->isChecked());
    EXPECT_FALSE(w->CheckBox1->isChecked());
    EXPECT_TRUE(w->CheckBox5->isChecked());
    EXPECT_TRUE(w->CheckBox2->isChecked());
    EXPECT_FALSE(w->DateCB->isVisible());
    EXPECT_FALSE(w->PushButton3->isVisible());

    EXPECT_FALSE(w->draft().PrintDate);
    EXPECT_TRUE(w->draft().printpuzzle) << "an answer sheet asks for the puzzle too";
    EXPECT_EQ(w->draft().solution, 0) << "never an answer sheet drawn as the puzzle";
}

TEST_F(PrintWndTest, EachBoundControlShowsItsOptionAndStoresItsChange)
{
    testsupport::BindingCheck<maker::GlobalsModule, PrintWnd>(
        PrintWnd::bindings(), Globals, [this] { return open(); },
        [](PrintWnd &w) { QTest::mouseClick(w.OKBtn, Qt::LeftButton); },
        [](PrintWnd &w) -> maker::GlobalsModule & { return w.draft(); })
        .run();
}

TEST_F(PrintWndTest, LoadingSolutionUntickedStillClearsTheAnswerSheetFlag)
{
    Globals.printsolution = false;
    Globals.solution = 1;
    PrintWnd *w = open();
    EXPECT_EQ(w->draft().solution, 0);
    EXPECT_FALSE(w->draft().printpuzzle);
}

TEST_F(PrintWndTest, APictureOrTheNoPeekyKindSetsTheGridStyleAndAnswerLength)
{
    Globals.newbmp = 1;
    Globals.blackouts = 2;
    Globals.answerlength = true;
    PrintWnd *w = open();
    EXPECT_EQ(w->PopupMenu1->currentIndex(), 0);
    EXPECT_EQ(w->draft().blackouts, 0);
    EXPECT_TRUE(w->AnswerLenBox->isChecked());
    w->close();

    Globals.worksheet = PuzzleKind::NoPeeky;
    w = open();
    EXPECT_FALSE(w->AnswerLenBox->isChecked());
    EXPECT_FALSE(w->AnswerLenBox->isEnabled());
    EXPECT_FALSE(w->draft().answerlength);
}

TEST_F(PrintWndTest, EachControlWritesItsOptionAtOnce)
{
    PrintWnd *w = open();
    struct Radio
    {
        QRadioButton *button;
        const int *option;
        int value;
    };
    const Radio radios[] = {
        {w->RadioButton5, &w->draft().wordlisttype, 2}, {w->RadioButton6, &w->draft().wordlisttype, 3},
        {w->RadioButton4, &w->draft().wordlisttype, 1}, {w->RadioButton1, &w->draft().hints, 1},
        {w->RadioButton2, &w->draft().hints, 2},        {w->RadioButton3, &w->draft().hints, 3},
        {w->RadioButton14, &w->draft().hints, 0},       {w->ColumnsBtn1, &w->draft().cluecolumns, 1},
        {w->ColumnsBtn2, &w->draft().cluecolumns, 2},
    };
    for (const Radio &r : radios) {
        SCOPED_TRACE(r.button->objectName().toStdString());
        QTest::mouseClick(r.button, Qt::LeftButton, {}, QPoint(6, r.button->height() / 2));
        EXPECT_EQ(*r.option, r.value);
    }

    struct Box
    {
        QCheckBox *box;
        const bool *option;
    };
    const Box boxes[] = {{w->AnswerLenBox, &w->draft().answerlength}, {w->CheckBox2, &w->draft().printwordlist},
                         {w->CheckBox3, &w->draft().printclues},      {w->CheckBox1, &w->draft().printborder},
                         {w->ColourBtn, &w->draft().printpuzzcolour}, {w->CheckBox6, &w->draft().printfooter}};
    for (const Box &b : boxes) {
        SCOPED_TRACE(b.box->objectName().toStdString());
        for (int click = 0; click < 2; ++click) {
            b.box->click();
            EXPECT_EQ(*b.option, b.box->isChecked());
        }
    }

    w->PopupMenu1->setCurrentIndex(1);
    EXPECT_EQ(w->draft().blackouts, 1);

    // Ticking Solution asks for the puzzle too; unticking leaves the puzzle as it was.
    w->draft().printpuzzle = false;
    w->CheckBox5->setChecked(true);
    EXPECT_TRUE(w->draft().printsolution);
    EXPECT_TRUE(w->draft().printpuzzle);
    w->draft().solution = 1;
    w->CheckBox5->setChecked(false);
    EXPECT_FALSE(w->draft().printsolution);
    EXPECT_TRUE(w->draft().printpuzzle);
    EXPECT_EQ(w->draft().solution, 0);
}

TEST_F(PrintWndTest, TheTitleFieldAndOkLimitTheTitleByItsSize)
{
    struct Limit
    {
        int size;
        int typing;
        int accepted;
    };
    // A size no preference offers counts as 32 points.
    const Limit limits[] = {{32, 32, 32}, {28, 36, 36}, {24, 40, 40}, {20, 44, 40},
                            {18, 48, 42}, {16, 52, 48}, {30, 32, 32}};
    for (const Limit &l : limits) {
        SCOPED_TRACE(l.size);
        Globals.titlesize = l.size;
        PrintWnd *w = open();
        EXPECT_EQ(w->EditField1->maxLength(), l.typing);

        dialogs.clear();
        if (l.accepted < l.typing) {
            w->EditField1->setText(QString(l.accepted + 1, u'T'));
            QTest::mouseClick(w->OKBtn, Qt::LeftButton);
            EXPECT_EQ(messages(), QStringList{QStringLiteral("Title Size Error")});
            EXPECT_EQ(dialogs.messages().at(0).explanation,
                      QStringLiteral("Puzzle Title too long for the selected Font size."));
            EXPECT_FALSE(closed());
            EXPECT_EQ(dialogs.printDialogs(), 0);
            EXPECT_EQ(w->draft().Puzzletitle.size(), l.accepted + 1) << "the refused title stays stored";
        }

        dialogs.clear();
        w->EditField1->setText(QString(l.accepted, u'T'));
        QTest::mouseClick(w->OKBtn, Qt::LeftButton);
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_TRUE(closed());
        EXPECT_EQ(dialogs.printDialogs(), 1) << "the print job started";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PrintWndTest, OkStoresTheTextsWithTheInstructionsOnOneLine)
{
    PrintWnd *w = open();
    QTest::mouseClick(w->RadioButton5, Qt::LeftButton, {}, QPoint(6, w->RadioButton5->height() / 2));
    w->EditField1->setText(QStringLiteral(" Spaced Title "));
    w->EditField2->setPlainText(QStringLiteral("First line\nsecond line") + QChar(0x2029) + QStringLiteral("third"));
    QTest::mouseClick(w->OKBtn, Qt::LeftButton);

    EXPECT_EQ(Globals.wordlisttype, 2);
    EXPECT_EQ(Globals.Puzzletitle, QStringLiteral(" Spaced Title "));
    EXPECT_EQ(Globals.instructions, QStringLiteral("First line second line third"));
    EXPECT_EQ(Globals.savepuzzletitle, Globals.Puzzletitle);
    EXPECT_EQ(Globals.saveinstructions, Globals.instructions);
    EXPECT_TRUE(closed());
}

TEST_F(PrintWndTest, TheInstructionsTakeAtMost180Characters)
{
    PrintWnd *w = open();
    w->EditField2->clear();
    w->EditField2->setFocus();
    QTest::keyClicks(w->EditField2, QString(200, u'x'));
    EXPECT_EQ(w->EditField2->toPlainText().size(), PrintWnd::kInstructionsLimit);
}

TEST_F(PrintWndTest, CancelLeavesEveryOptionAsFoundAndMakesTheCrosswordTheKind)
{
    Globals.worksheet = PuzzleKind::NoPeeky;
    Globals.printpuzzle = false;
    Globals.printborder = true;
    Globals.printclues = true;
    Globals.printsolution = false;
    PrintWnd *w = open();
    w->CheckBox5->click();   // solution, and with it the puzzle
    w->CheckBox1->click();   // border
    w->CheckBox3->click();   // clues
    w->CheckBox6->click();   // footer
    w->ColumnsBtn1->click();
    w->EditField1->setText(QStringLiteral("Not stored"));
    Globals.answerlength = true;
    ASSERT_FALSE(w->draft().answerlength) << "the no-peeky window leaves it off";

    QTest::mouseClick(w->CancelBtn, Qt::LeftButton);
    EXPECT_TRUE(closed());
    EXPECT_FALSE(Globals.printpuzzle);
    EXPECT_TRUE(Globals.printborder);
    EXPECT_TRUE(Globals.printclues);
    EXPECT_FALSE(Globals.printsolution);
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
    EXPECT_FALSE(Globals.printfooter);
    EXPECT_EQ(Globals.cluecolumns, 2);
    EXPECT_TRUE(Globals.answerlength);
    EXPECT_EQ(Globals.Puzzletitle, QStringLiteral("Crossword Puzzle"));
    EXPECT_EQ(dialogs.printDialogs(), 0);
}

TEST_F(PrintWndTest, EscapeCancelsWhileTheCloseBoxOnlyCloses)
{
    Globals.printborder = true;
    PrintWnd *w = open();
    w->CheckBox1->click();
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(Globals.printborder);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Globals.worksheet = PuzzleKind::NoPeeky;
    w = open();
    w->CheckBox1->click();
    w->close();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(Globals.printborder) << "nothing reaches the state before OK";
    EXPECT_EQ(Globals.worksheet, PuzzleKind::NoPeeky);
}
