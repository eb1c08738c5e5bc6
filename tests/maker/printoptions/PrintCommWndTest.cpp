// The communicative crossword's "Printing Options" window, headless: what Open loads and
// resets, what each control writes, the title's limits, the sheets chosen by the answer boxes
// and the refusal without either, OK, Cancel and the close box.
#include "maker/mainwindow/SelectAllField.h"
#include "maker/model/Globals.h"
#include "maker/printoptions/PrintCommWnd.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include "support/BindingCheck.h"
#include "support/MakerTest.h"

#include <gtest/gtest.h>

using formats::PuzzleKind;
using maker::Globals;
using maker::PrintCommWnd;

namespace {

class PrintCommWndTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        // As its callers leave things: the communicative kind with its title.
        Globals.worksheet = PuzzleKind::Communicative;
        Globals.titlesize = 32;
        Globals.Puzzletitle = QStringLiteral("Communicative Crossword Puzzle");
        Globals.instructions = QStringLiteral("Instructions: Fill in each answer by using the clues below.");
    }

    PrintCommWnd *open()
    {
        window = PrintCommWnd::instance();
        window->show();
        return window;
    }

    void pressOk() { QTest::mouseClick(window->OKBtn, Qt::LeftButton); }

    bool closed() const { return !window || !window->isVisible(); }

    QStringList messages() const
    {
        QStringList shown;
        for (const auto &spec : dialogs.messages())
            shown << spec.message + QStringLiteral(" / ") + spec.explanation;
        return shown;
    }

    QPointer<PrintCommWnd> window;
};

} // namespace

TEST_F(PrintCommWndTest, OpenLoadsTheOptionsAndStartsFromThePartnerInstructions)
{
    Globals.titlesize = 28;
    Globals.blackouts = 2;
    Globals.printpuzzcolour = true;
    Globals.printfooter = true;
    Globals.printborder = false;
    Globals.printsolution = true;
    Globals.printpuzzle = false;
    Globals.PrintDate = true;
    Globals.wordlisttype = 3;
    Globals.solution = 1;

    PrintCommWnd *w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Printing Options"));
    EXPECT_EQ(w->size(), QSize(564, 353));
    EXPECT_EQ(w->EditField1->maxLength(), 36);
    EXPECT_EQ(w->EditField1->text(), QStringLiteral("Communicative Crossword Puzzle"));
    EXPECT_EQ(w->draft().instructions, PrintCommWnd::partnerInstructions());
    EXPECT_EQ(w->EditField2->toPlainText(), PrintCommWnd::partnerInstructions());
    EXPECT_EQ(w->PopupMenu1->currentIndex(), 2);
    EXPECT_TRUE(w->ColourBtn->isChecked());
    EXPECT_TRUE(w->CheckBox6->isChecked());
    EXPECT_FALSE(w->CheckBox1->isChecked());
    EXPECT_TRUE(w->CheckBox5->isChecked());
    EXPECT_TRUE(w->CheckBox8->isChecked());
    EXPECT_TRUE(w->CheckBox7->isChecked());

    EXPECT_FALSE(w->draft().PrintDate);
    EXPECT_EQ(w->draft().wordlisttype, 1);
    EXPECT_TRUE(w->draft().printpuzzle) << "an answer sheet asks for the puzzle too";
    EXPECT_EQ(w->draft().solution, 0);
    EXPECT_EQ(w->draft().blackouts, 2);
}

TEST_F(PrintCommWndTest, EachBoundControlShowsItsOptionAndStoresItsChange)
{
    testsupport::BindingCheck<maker::GlobalsModule, PrintCommWnd>(
        PrintCommWnd::bindings(), Globals, [this] { return open(); },
        [](PrintCommWnd &w) { QTest::mouseClick(w.OKBtn, Qt::LeftButton); },
        [](PrintCommWnd &w) -> maker::GlobalsModule & { return w.draft(); })
        .run();
}

TEST_F(PrintCommWndTest, EachControlWritesItsOptionAtOnce)
{
    PrintCommWnd *w = open();
    w->PopupMenu1->setCurrentIndex(1);
    EXPECT_EQ(w->draft().blackouts, 1);
    const struct
    {
        QCheckBox *box;
        const bool *option;
    } boxes[] = {{w->CheckBox1, &w->draft().printborder},
                 {w->CheckBox6, &w->draft().printfooter},
                 {w->ColourBtn, &w->draft().printpuzzcolour}};
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.box->objectName().toStdString());
        for (int click = 0; click < 2; ++click) {
            b.box->click();
            EXPECT_EQ(*b.option, b.box->isChecked());
        }
    }

    // Ticking Solution asks for the puzzle too; unticking leaves the puzzle as it was.
    w->CheckBox5->setChecked(false);
    Globals.printpuzzle = false;
    Globals.solution = 1;
    w->CheckBox5->click();
    EXPECT_TRUE(w->draft().printsolution);
    EXPECT_TRUE(w->draft().printpuzzle);
    EXPECT_EQ(w->draft().solution, 0);
    Globals.solution = 1;
    w->CheckBox5->click();
    EXPECT_FALSE(w->draft().printsolution);
    EXPECT_TRUE(w->draft().printpuzzle);
    EXPECT_EQ(w->draft().solution, 0);
}

TEST_F(PrintCommWndTest, TheTitleFieldAndOkLimitTheTitleByItsSize)
{
    const struct
    {
        int size;
        int typing;
        int accepted;
    } limits[] = {{32, 32, 32}, {28, 36, 36}, {24, 40, 40}, {20, 44, 40},
                  {18, 48, 42}, {16, 52, 48}, {30, 32, 32}}; // a size no preference offers: 32 points
    for (const auto &l : limits) {
        SCOPED_TRACE(l.size);
        Globals.titlesize = l.size;
        PrintCommWnd *w = open();
        EXPECT_EQ(w->EditField1->maxLength(), l.typing);

        dialogs.clear();
        if (l.accepted < l.typing) {
            w->EditField1->setText(QString(l.accepted + 1, u'T'));
            pressOk();
            EXPECT_EQ(messages(), QStringList{QStringLiteral(
                                      "Title Size Error / Puzzle Title too long for the selected Font size.")});
            EXPECT_FALSE(closed());
            EXPECT_EQ(dialogs.printDialogs(), 0);
        }

        dialogs.clear();
        w->EditField1->setText(QString(l.accepted, u'T'));
        pressOk();
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_TRUE(closed());
        EXPECT_EQ(dialogs.printDialogs(), 1) << "the print job started";
        testsupport::flushDeletes();
    }
}

TEST_F(PrintCommWndTest, TheAnswerBoxesChooseTheSheetsAndOneIsNeeded)
{
    const struct
    {
        bool across;
        bool down;
        int sheets;
    } cases[] = {{true, true, 3}, {true, false, 1}, {false, true, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.across << " " << c.down);
        PrintCommWnd *w = open();
        w->CheckBox8->setChecked(c.across);
        w->CheckBox7->setChecked(c.down);
        pressOk();
        EXPECT_EQ(Globals.Communicative, c.sheets);
        EXPECT_TRUE(closed());
        testsupport::flushDeletes();
    }

    dialogs.clear();
    Globals.Communicative = 2;
    PrintCommWnd *w = open();
    w->CheckBox8->setChecked(false);
    w->CheckBox7->setChecked(false);
    w->EditField1->setText(QStringLiteral("Partners"));
    pressOk();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Printing Error / Tick Across Answers, Down Answers or both.")});
    EXPECT_FALSE(dialogs.messages().at(0).cancelVisible);
    EXPECT_FALSE(closed());
    EXPECT_EQ(dialogs.printDialogs(), 0);
    EXPECT_EQ(w->draft().Communicative, 2);
    EXPECT_EQ(w->draft().Puzzletitle, QStringLiteral("Partners")) << "the texts are stored as a refused title is";

    // Ticking one and pressing OK again prints.
    w->CheckBox7->setChecked(true);
    pressOk();
    EXPECT_EQ(Globals.Communicative, 2);
    EXPECT_TRUE(closed());
    EXPECT_EQ(dialogs.printDialogs(), 1);
}

TEST_F(PrintCommWndTest, OkStoresTheTextsWithTheInstructionsOnOneLine)
{
    Globals.ButtonPressed = QStringLiteral("Cancel");
    PrintCommWnd *w = open();
    w->EditField1->setText(QStringLiteral(" Spaced title "));
    w->EditField2->setPlainText(QStringLiteral("Work\nwith") + QChar(0x2029) + QStringLiteral("a partner"));
    pressOk();
    EXPECT_EQ(Globals.Puzzletitle, QStringLiteral(" Spaced title "));
    EXPECT_EQ(Globals.instructions, QStringLiteral("Work with a partner"));
}

TEST_F(PrintCommWndTest, EveryLineBreakBecomesOneSpace)
{
    const struct
    {
        QString text;
        QString line;
    } cases[] = {
        {QStringLiteral("a\nb"), QStringLiteral("a b")},
        {QStringLiteral("a\r\nb"), QStringLiteral("a b")},
        {QStringLiteral("a\rb"), QStringLiteral("a b")},
        {QStringLiteral("a") + QChar(0x2029) + QStringLiteral("b"), QStringLiteral("a b")},
        {QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b"), QStringLiteral("a b")},
        {QStringLiteral("a\n\nb "), QStringLiteral("a  b ")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(maker::options::onOneLine(c.text), c.line) << c.text.toStdString();
}

TEST_F(PrintCommWndTest, CancelLeavesEveryOptionAsFoundAndMakesTheCrosswordTheKind)
{
    Globals.printpuzzle = false;
    Globals.printborder = true;
    Globals.printclues = false;
    Globals.printsolution = false;
    Globals.titlesize = 20;
    PrintCommWnd *w = open();
    w->CheckBox1->click();
    w->CheckBox5->click();
    w->CheckBox6->click();
    w->ColourBtn->click();
    w->PopupMenu1->setCurrentIndex(2);
    // Another window's choice meanwhile, which stays.
    Globals.printclues = true;
    const maker::GlobalsModule found = Globals;
    // A refused OK stores the texts and the sheets in the draft; Cancel drops it.
    w->CheckBox8->setChecked(false);
    w->EditField1->setText(QString(41, u'T'));
    pressOk();
    ASSERT_FALSE(closed());

    QTest::mouseClick(w->CancelBtn, Qt::LeftButton);
    EXPECT_TRUE(closed());
    EXPECT_FALSE(Globals.printpuzzle);
    EXPECT_TRUE(Globals.printborder);
    EXPECT_TRUE(Globals.printclues);
    EXPECT_FALSE(Globals.printsolution);
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
    EXPECT_EQ(Globals.printfooter, found.printfooter);
    EXPECT_EQ(Globals.printpuzzcolour, found.printpuzzcolour);
    EXPECT_EQ(Globals.blackouts, found.blackouts);
    EXPECT_EQ(Globals.Puzzletitle, found.Puzzletitle);
    EXPECT_EQ(Globals.Communicative, found.Communicative);
    EXPECT_EQ(dialogs.printDialogs(), 0);
    testsupport::flushDeletes();

    // A new window starts again from the partner text with both sheets.
    Globals.instructions = QStringLiteral("Something else");
    w = open();
    EXPECT_EQ(w->EditField2->toPlainText(), PrintCommWnd::partnerInstructions());
    EXPECT_TRUE(w->CheckBox8->isChecked());
    EXPECT_TRUE(w->CheckBox7->isChecked());
}

TEST_F(PrintCommWndTest, TheCloseBoxOnlyCloses)
{
    Globals.printborder = false;
    PrintCommWnd *w = open();
    w->CheckBox1->click();
    w->close();
    EXPECT_TRUE(closed());
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Communicative);
    EXPECT_FALSE(Globals.printborder) << "nothing reaches the state before OK";
    EXPECT_EQ(dialogs.printDialogs(), 0);
}
