// The clueless crossword's print options, headless: the instruction texts by the secret
// message and the level, what each control writes, the title field's keys, OK building the
// puzzle on its own grid with the crossword's size kept, the message when nothing was placed,
// and Cancel.
#include "maker/mainwindow/SelectAllField.h"
#include "maker/model/Globals.h"
#include "maker/printoptions/PrintCluelessWnd.h"
#include "platform/CheckedArray.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include "support/BindingCheck.h"
#include "support/MakerTest.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using formats::PuzzleKind;
using maker::Globals;
using maker::PrintCluelessWnd;

namespace {

const QString kPlainLevel1 = QStringLiteral("Instructions: Crack the code below to complete the Crossword Puzzle. List "
                                            "the words as you find them in the space provided. Level 1");
const QString kSecretLevel1 =
    QStringLiteral("Instructions: Crack the code below to complete the Crossword Puzzle. List the words as you find "
                   "them in the space provided. When complete solve the secret message. Level 1");
const QString kPlainLevel = QStringLiteral("Instructions: Crack the code below to complete the Crossword Puzzle. List "
                                           "the words as you find them in the space provided. Level - ");
const QString kSecretLevel =
    QStringLiteral("Instructions: Crack the code below to complete the Crossword Puzzle. List the words as you find "
                   "them in the space provided. When complete solve the secret message. Level - ");

class PrintCluelessWndTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        // As its callers leave things: the clueless kind, the crossword's own grid, the second
        // grid's word list.
        Globals.worksheet = PuzzleKind::Clueless;
        Globals.titlesize = 32;
        Globals.xzone = 20;
        Globals.yzone = 12;
        Globals.lettercase = 1;
        const QStringList words = {"HARBOUR", "ORANGE", "RABBIT", "BRIDGE", "GARDEN"};
        Globals.fwcnt = static_cast<int>(words.size());
        for (int i = 0; i < words.size(); ++i)
            Globals.fwords(i + 1) = words[i];
        platform::Random::seed(5);
    }

    PrintCluelessWnd *open()
    {
        window = PrintCluelessWnd::instance();
        window->show();
        return window;
    }

    void pressOk() { QTest::mouseClick(window->OKBtn, Qt::LeftButton); }

    static void click(QRadioButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    bool closed() const { return !window || !window->isVisible(); }

    QPointer<PrintCluelessWnd> window;
};

} // namespace

TEST_F(PrintCluelessWndTest, OpenShowsLevel1InTheVariantOfTheSecretMessage)
{
    const struct
    {
        bool message;
        bool printclues;
        QString instructions;
    } cases[] = {
        {true, true, kSecretLevel1},
        {false, true, kPlainLevel1}, // the ticked box does not change the text
        {true, false, kSecretLevel1},
        {false, false, kPlainLevel1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.message << " " << c.printclues);
        Globals.message = c.message;
        Globals.printclues = c.printclues;
        Globals.level = 3;
        Globals.cmess = QStringLiteral("MEET\nAT NOON");
        PrintCluelessWnd *w = open();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Clueless Printing Options"));
        EXPECT_EQ(w->size(), QSize(563, 403));
        EXPECT_EQ(w->EditField1->text(), QStringLiteral("Clueless Crossword"));
        EXPECT_EQ(w->draft().instructions, c.instructions);
        EXPECT_EQ(w->EditField2->toPlainText(), c.instructions);
        EXPECT_EQ(w->EditField3->toPlainText(), w->draft().cmess);
        EXPECT_EQ(w->draft().level, 1);
        EXPECT_TRUE(w->RadioButton4->isChecked());
        EXPECT_EQ(w->CheckBox3->isChecked(), c.printclues);
        // The loaded box decides the next level's text.
        EXPECT_EQ(w->draft().message, c.printclues);
        EXPECT_TRUE(w->draft().Wordlistlines);
        EXPECT_FALSE(w->PreviewBtn->isVisible());
        w->close();
        testsupport::flushDeletes();
    }

    for (const auto &[size, typing] : {std::pair{16, 52}, {32, 32}, {30, 32}}) {
        Globals.titlesize = size;
        EXPECT_EQ(open()->EditField1->maxLength(), typing) << size;
        window->close();
        testsupport::flushDeletes();
    }
}

TEST_F(PrintCluelessWndTest, EachBoundControlShowsItsOptionAndStoresItsChange)
{
    testsupport::BindingCheck<maker::GlobalsModule, PrintCluelessWnd>(
        PrintCluelessWnd::bindings(), Globals, [this] { return open(); },
        [](PrintCluelessWnd &w) { QTest::mouseClick(w.OKBtn, Qt::LeftButton); },
        [](PrintCluelessWnd &w) -> maker::GlobalsModule & { return w.draft(); })
        .run();
}

TEST_F(PrintCluelessWndTest, LevelButtonsSetTheLevelAndShowItsNumber)
{
    Globals.printclues = true;
    PrintCluelessWnd *w = open();
    w->EditField2->setPlainText(QStringLiteral("my own words"));
    click(w->RadioButton6);
    EXPECT_EQ(w->draft().level, 3);
    EXPECT_EQ(w->EditField2->toPlainText(), kSecretLevel + QStringLiteral("3"));
    EXPECT_EQ(w->draft().instructions, kSecretLevel);

    // Unticking the message changes no text until a level is chosen again.
    w->CheckBox3->click();
    EXPECT_FALSE(w->draft().message);
    EXPECT_FALSE(w->draft().printclues);
    EXPECT_EQ(w->EditField2->toPlainText(), kSecretLevel + QStringLiteral("3"));
    click(w->RadioButton7);
    EXPECT_EQ(w->draft().level, 4);
    EXPECT_EQ(w->EditField2->toPlainText(), kPlainLevel + QStringLiteral("4"));
    click(w->RadioButton5);
    EXPECT_EQ(w->draft().level, 2);
    click(w->RadioButton4);
    EXPECT_EQ(w->draft().level, 1);
    EXPECT_EQ(w->EditField2->toPlainText(), kPlainLevel + QStringLiteral("1"));
}

TEST_F(PrintCluelessWndTest, EachControlWritesItsOptionAtOnce)
{
    Globals.hints = 4;
    Globals.blackouts = 1;
    Globals.printsolution = true;
    Globals.printpuzzle = false;
    Globals.solution = 1;
    PrintCluelessWnd *w = open();
    EXPECT_EQ(w->PopupMenu1->currentIndex(), 1);
    EXPECT_EQ(w->draft().hints, 4) << "no hint button for the clueless sheet's own hints";
    EXPECT_TRUE(w->draft().printpuzzle) << "an answer sheet asks for the puzzle too";
    EXPECT_EQ(w->draft().solution, 0);

    const struct
    {
        QRadioButton *button;
        int value;
    } hints[] = {{w->RadioButton1, 1}, {w->RadioButton2, 2}, {w->RadioButton3, 3}, {w->RadioButton14, 0}};
    for (const auto &h : hints) {
        click(h.button);
        EXPECT_EQ(w->draft().hints, h.value);
    }
    w->PopupMenu1->setCurrentIndex(2);
    EXPECT_EQ(w->draft().blackouts, 2);
    for (const auto &[box, option] : {std::pair{w->CheckBox1, &w->draft().printborder},
                                      {w->ColourBtn, &w->draft().printpuzzcolour},
                                      {w->CheckBox3, &w->draft().message}}) {
        for (int clicks = 0; clicks < 2; ++clicks) {
            box->click();
            EXPECT_EQ(*option, box->isChecked()) << box->objectName().toStdString();
        }
    }
    w->CheckBox5->click();
    EXPECT_FALSE(w->draft().printsolution);
    EXPECT_TRUE(w->draft().printpuzzle);
}

TEST_F(PrintCluelessWndTest, TheTitleFieldSwallowsReturnAndEnter)
{
    PrintCluelessWnd *w = open();
    w->EditField1->setFocus();
    w->EditField1->setText(QStringLiteral("Code"));
    QTest::keyClick(w->EditField1, Qt::Key_Return);
    QTest::keyClick(w->EditField1, Qt::Key_Enter);
    QTest::keyClicks(w->EditField1, QStringLiteral("s"));
    EXPECT_FALSE(closed()) << "OK was not pressed";
    EXPECT_EQ(w->EditField1->text(), QStringLiteral("Codes"));
    EXPECT_EQ(dialogs.printDialogs(), 0);

    // Return starts a new line in the text areas; the secret message stops at 78 characters.
    w->EditField3->clear();
    w->EditField3->setFocus();
    QTest::keyClicks(w->EditField3, QStringLiteral("A"));
    QTest::keyClick(w->EditField3, Qt::Key_Return);
    QTest::keyClicks(w->EditField3, QString(100, u'B'));
    EXPECT_FALSE(closed());
    const QString message = w->EditField3->toPlainText();
    EXPECT_EQ(message.size(), PrintCluelessWnd::kMessageLimit);
    EXPECT_TRUE(message.startsWith(QStringLiteral("A\nB")));
}

TEST_F(PrintCluelessWndTest, OkBuildsTheCodePuzzleOnItsOwnGridAndPrints)
{
    Globals.ButtonPressed = QStringLiteral("Save");
    Globals.preview = 1;
    PrintCluelessWnd *w = open();
    click(w->RadioButton6);
    w->EditField1->setText(QStringLiteral("Code Cracker"));
    w->EditField2->setPlainText(QStringLiteral("Crack\nit"));
    w->EditField3->setPlainText(QStringLiteral("MEET\nAT NOON"));
    w->CheckBox3->setChecked(true);
    pressOk();

    EXPECT_TRUE(closed());
    EXPECT_EQ(Globals.Puzzletitle, QStringLiteral("Code Cracker"));
    EXPECT_EQ(Globals.instructions, QStringLiteral("Crack it"));
    EXPECT_EQ(Globals.cmess, QStringLiteral("MEET\nAT NOON")) << "the secret message keeps its line break";
    EXPECT_TRUE(Globals.message);
    EXPECT_EQ(Globals.level, 3);
    EXPECT_FALSE(Globals.Wordlistlines);
    // The puzzle printed is built in the window's draft, on its own grid.
    EXPECT_EQ(w->draft().fxzone, 15);
    EXPECT_EQ(w->draft().fyzone, 15);
    EXPECT_GT(w->draft().ftotalwords, 0);
    EXPECT_EQ(w->draft().xzone, 20) << "the crossword keeps its size";
    EXPECT_EQ(w->draft().yzone, 12);
    EXPECT_EQ(w->draft().preview, 0);
    EXPECT_EQ(Globals.xzone, 20);
    EXPECT_EQ(Globals.yzone, 12);
    EXPECT_EQ(dialogs.printDialogs(), 1) << "the print job started";
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Clueless);
    EXPECT_EQ(Globals.ButtonPressed, QStringLiteral("Save"));
    testsupport::flushDeletes();

    // From the current crossword nothing is built: the second grid has the crossword's size.
    Globals.currentclueless = 1;
    Globals.ftotalwords = 9;
    dialogs.clear();
    w = open();
    pressOk();
    EXPECT_EQ(w->draft().fxzone, 20);
    EXPECT_EQ(w->draft().fyzone, 12);
    EXPECT_EQ(w->draft().ftotalwords, 9);
    EXPECT_EQ(dialogs.printDialogs(), 1);
}

TEST_F(PrintCluelessWndTest, WithNoWordPlacedTheWindowClosesAndSaysSo)
{
    Globals.fwcnt = 0;
    open();
    pressOk();
    EXPECT_TRUE(closed());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("Printing Error"));
    EXPECT_EQ(dialogs.messages()[0].explanation, QStringLiteral("There is no Puzzle to Print yet."));
    EXPECT_FALSE(dialogs.messages()[0].cancelVisible);
    EXPECT_EQ(dialogs.printDialogs(), 0);
    EXPECT_EQ(Globals.xzone, 20);
    EXPECT_EQ(Globals.yzone, 12);
    testsupport::flushDeletes();

    // A build that fails part-way reaches the caller with the crossword's size given back.
    Globals.fwcnt = 201;
    PrintCluelessWnd *w = open();
    EXPECT_THROW(w->OKBtn_Action(), platform::IndexError);
    EXPECT_TRUE(closed());
    EXPECT_EQ(Globals.xzone, 20);
    EXPECT_EQ(Globals.yzone, 12);
}

TEST_F(PrintCluelessWndTest, CancelLeavesEveryOptionAsFound)
{
    Globals.printpuzzle = false;
    Globals.printborder = true;
    Globals.printclues = false;
    Globals.printsolution = false;
    const maker::GlobalsModule found = Globals;
    PrintCluelessWnd *w = open();
    w->CheckBox5->click();
    w->CheckBox1->click();
    w->CheckBox3->click();
    click(w->RadioButton2);
    click(w->RadioButton7);
    QTest::mouseClick(w->CancelBtn, Qt::LeftButton);

    EXPECT_TRUE(closed());
    EXPECT_FALSE(Globals.printpuzzle);
    EXPECT_TRUE(Globals.printborder);
    EXPECT_FALSE(Globals.printclues);
    EXPECT_FALSE(Globals.printsolution);
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
    EXPECT_EQ(Globals.hints, found.hints);
    EXPECT_EQ(Globals.level, found.level);
    EXPECT_EQ(Globals.message, found.message);
    EXPECT_EQ(Globals.Wordlistlines, found.Wordlistlines);
    EXPECT_EQ(dialogs.printDialogs(), 0);
}

TEST_F(PrintCluelessWndTest, TheCloseBoxOnlyCloses)
{
    Globals.ButtonPressed = QStringLiteral("Save");
    Globals.printborder = false;
    PrintCluelessWnd *w = open();
    w->CheckBox1->click();
    w->close();
    EXPECT_TRUE(closed());
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Clueless);
    EXPECT_EQ(Globals.ButtonPressed, QStringLiteral("Save"));
    EXPECT_FALSE(Globals.printborder) << "nothing reaches the state before OK";
    EXPECT_EQ(dialogs.printDialogs(), 0);
}

TEST_F(PrintCluelessWndTest, BothSourcesPrintToAPdfWithTheirAnswerSheets)
{
    testsupport::TempDir dir;
    const QString pdf = dir.path(QStringLiteral("clueless.pdf"));
    // The crossword: CAT across and COW down, a cut-out cell beside them.
    Globals.xzone = 5;
    Globals.yzone = 5;
    const QStringList words{"CAT", "COW"};
    for (int k = 1; k <= 2; ++k) {
        Globals.list(k) = words[k - 1];
        Globals.listd(k) = k == 1 ? 2 : 1;
        Globals.listx(k) = 1;
        Globals.listy(k) = 1;
        for (int i = 0; i < 3; ++i)
            Globals.letter(k == 1 ? 1 + i : 1, k == 1 ? 1 : 1 + i) = words[k - 1].mid(i, 1);
    }
    Globals.letter(5, 5) = QStringLiteral("~");
    Globals.totalwords = 2;

    for (int current : {0, 1}) {
        SCOPED_TRACE(current);
        Globals.currentclueless = current;
        Globals.ftotalwords = current ? Globals.totalwords : 0;
        Globals.printsolution = true;
        QFile::remove(pdf);
        dialogs.clear();
        dialogs.answerPrint(pdf);
        PrintCluelessWnd *w = open();
        w->EditField1->setText(QStringLiteral("Pets"));
        w->EditField3->setPlainText(QStringLiteral("meet at noon"));
        pressOk();
        testsupport::flushDeletes();
        const QStringList pages = testsupport::pdfPages(pdf);
        ASSERT_EQ(pages.size(), 2);
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Code Cracker Table")));
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Solve the Secret Message")));
        EXPECT_TRUE(pages[1].contains(QStringLiteral("Pets Solution")));
        EXPECT_TRUE(pages[1].contains(QStringLiteral("Here is the Secret Message.")));
        EXPECT_TRUE(pages[1].contains(QStringLiteral("Code Cracker Table")));
        // The whole code on the answer sheet, and the message in capitals.
        for (char c = 'A'; c <= 'Z'; ++c)
            EXPECT_TRUE(pages[1].contains(QChar(c))) << c;
        EXPECT_TRUE(pages[1].contains(QStringLiteral("M")));
        EXPECT_EQ(Globals.worksheet, PuzzleKind::Clueless);
    }
}
