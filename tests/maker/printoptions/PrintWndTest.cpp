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
    EXPECT_EQ(w->EditField1->text(), Globals.Puzzletitle);
    EXPECT_EQ(w->EditField2->toPlainText(), Globals.instructions);
    EXPECT_TRUE(w->RadioButton4->isChecked()) << "always Standard Clues";
    EXPECT_EQ(Globals.wordlisttype, 1);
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

    EXPECT_FALSE(Globals.PrintDate);
    EXPECT_TRUE(Globals.printpuzzle) << "an answer sheet asks for the puzzle too";
    EXPECT_EQ(Globals.solution, 0) << "never an answer sheet drawn as the puzzle";
}

TEST_F(PrintWndTest, EachBoundControlShowsItsOptionAndStoresItsChange)
{
    testsupport::BindingCheck<maker::GlobalsModule, PrintWnd>(
        PrintWnd::bindings(), Globals, [this] { return open(); },
        [](PrintWnd &w) { QTest::mouseClick(w.OKBtn, Qt::LeftButton); })
        .run();
}

TEST_F(PrintWndTest, LoadingSolutionUntickedStillClearsTheAnswerSheetFlag)
{
    Globals.printsolution = false;
    Globals.solution = 1;
    open();
    EXPECT_EQ(Globals.solution, 0);
    EXPECT_FALSE(Globals.printpuzzle);
}

TEST_F(PrintWndTest, APictureOrTheNoPeekyKindSetsTheGridStyleAndAnswerLength)
{
    Globals.newbmp = 1;
    Globals.blackouts = 2;
    Globals.answerlength = true;
    PrintWnd *w = open();
    EXPECT_EQ(w->PopupMenu1->currentIndex(), 0);
    EXPECT_EQ(Globals.blackouts, 0);
    EXPECT_TRUE(w->AnswerLenBox->isChecked());
    w->close();

    Globals.worksheet = PuzzleKind::NoPeeky;
    w = open();
    EXPECT_FALSE(w->AnswerLenBox->isChecked());
    EXPECT_FALSE(w->AnswerLenBox->isEnabled());
    EXPECT_FALSE(Globals.answerlength);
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
        {w->RadioButton5, &Globals.wordlisttype, 2}, {w->RadioButton6, &Globals.wordlisttype, 3},
        {w->RadioButton4, &Globals.wordlisttype, 1}, {w->RadioButton1, &Globals.hints, 1},
        {w->RadioButton2, &Globals.hints, 2},        {w->RadioButton3, &Globals.hints, 3},
        {w->RadioButton14, &Globals.hints, 0},       {w->ColumnsBtn1, &Globals.cluecolumns, 1},
        {w->ColumnsBtn2, &Globals.cluecolumns, 2},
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
    const Box boxes[] = {{w->AnswerLenBox, &Globals.answerlength}, {w->CheckBox2, &Globals.printwordlist},
                         {w->CheckBox3, &Globals.printclues},      {w->CheckBox1, &Globals.printborder},
                         {w->ColourBtn, &Globals.printpuzzcolour}, {w->CheckBox6, &Globals.printfooter}};
    for (const Box &b : boxes) {
        SCOPED_TRACE(b.box->objectName().toStdString());
        for (int click = 0; click < 2; ++click) {
            b.box->click();
            EXPECT_EQ(*b.option, b.box->isChecked());
        }
    }

    w->PopupMenu1->setCurrentIndex(1);
    EXPECT_EQ(Globals.blackouts, 1);

    // Ticking Solution asks for the puzzle too; unticking leaves the puzzle as it was.
    Globals.printpuzzle = false;
    w->CheckBox5->setChecked(true);
    EXPECT_TRUE(Globals.printsolution);
    EXPECT_TRUE(Globals.printpuzzle);
    Globals.solution = 1;
    w->CheckBox5->setChecked(false);
    EXPECT_FALSE(Globals.printsolution);
    EXPECT_TRUE(Globals.printpuzzle);
    EXPECT_EQ(Globals.solution, 0);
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
            EXPECT_EQ(Globals.Puzzletitle.size(), l.accepted + 1) << "the refused title stays stored";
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
    Globals.ButtonPressed = QStringLiteral("Cancel");
    QTest::mouseClick(w->OKBtn, Qt::LeftButton);

    EXPECT_EQ(Globals.ButtonPressed, QString());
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

TEST_F(PrintWndTest, CancelTakesBackOnlyTheFourPrintFlagsAndTheKind)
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
    w->CheckBox6->click();   // footer: kept
    w->ColumnsBtn1->click(); // kept
    w->EditField1->setText(QStringLiteral("Not stored"));

    QTest::mouseClick(w->CancelBtn, Qt::LeftButton);
    EXPECT_TRUE(closed());
    EXPECT_FALSE(Globals.printpuzzle);
    EXPECT_TRUE(Globals.printborder);
    EXPECT_TRUE(Globals.printclues);
    EXPECT_FALSE(Globals.printsolution);
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
    EXPECT_TRUE(Globals.printfooter);
    EXPECT_EQ(Globals.cluecolumns, 1);
    EXPECT_FALSE(Globals.answerlength) << "the no-peeky window left it off";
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
    EXPECT_FALSE(Globals.printborder);
    EXPECT_EQ(Globals.worksheet, PuzzleKind::NoPeeky);
}
