// The three find-a-word windows' own options, headless: the word-list or clue type and the
// direction chosen at opening with the direction hint, the direction buttons rebuilding the
// instructions, the find-a-word's grid size, the clue find-a-word's missing-clue warning and
// square grid, and the circle's letter case, footer, colour switch and grid.
#include "WordPuzzleWindows.h"

#include "maker/printoptions/FindAWordOptions.h"

#include <QRadioButton>

using formats::PuzzleKind;
using maker::Globals;
using wordpuzzletest::circle;
using wordpuzzletest::clueFindAWord;
using wordpuzzletest::findAWord;
using wordpuzzletest::kMembers;
using wordpuzzletest::Member;
using wordpuzzletest::WordPuzzleWindowsTest;

namespace {

const QString kUnscramble =
    QStringLiteral("Instructions: Unscramble each word and then find each word in the puzzle below.");
const QString kFindEach = QStringLiteral("Instructions: Find each word from the wordlist in the puzzle below.");

QRadioButton *button(QWidget *w, const char *name)
{
    return name ? w->findChild<QRadioButton *>(QLatin1String(name)) : nullptr;
}

// The one button of the group box that is chosen, or none.
QString chosenIn(QWidget *w, const char *box)
{
    for (QRadioButton *b : w->findChild<QWidget *>(QLatin1String(box))->findChildren<QRadioButton *>())
        if (b->isChecked())
            return b->objectName();
    return QString();
}

} // namespace

// The find-a-word and the circle: how the words are given and the directions, as held; the
// instructions of the type shown (a type the group lacks shows "Plain"), with the hint of the
// direction right after them.
TEST_F(WordPuzzleWindowsTest, FindAWordWindowsOpenOnTheListTypeAndDirectionHeld)
{
    const struct
    {
        int type;
        int direction;
        const char *listButton;
        const char *directionButton;
        const char *hint;
        int typeStored;
    } cases[] = {
        {2, 1, "RadioButton5", "RadioButton2", "(Hint: 4 directions)", 2},
        {4, 2, "RadioButton4", "RadioButton3", "(Hint: 8 directions)", 1}, // no type-4 button: "Plain"
        {3, 0, "RadioButton6", "RadioButton1", "(Hint: 2 directions)", 3},
        // A direction no button stands for, as read from an older document: the fill takes it
        // as two directions, and so does the hint.
        {1, 7, "RadioButton4", nullptr, "(Hint: 2 directions)", 1},
        {1, -1, "RadioButton4", nullptr, "(Hint: 2 directions)", 1},
    };
    for (const Member *m : {&findAWord, &circle}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << m->name << " type " << c.type << " direction " << c.direction);
            Globals.wordlisttype = c.type;
            Globals.direction = c.direction;
            maker::WordPuzzleOptions *w = open(*m);
            EXPECT_EQ(chosenIn(w, "GroupBox2"), QLatin1String(c.listButton));
            EXPECT_EQ(chosenIn(w, "GroupBox1"), QString::fromLatin1(c.directionButton));
            EXPECT_EQ(w->draft().wordlisttype, c.typeStored);
            EXPECT_EQ(w->draft().direction, c.direction);
            EXPECT_EQ(w->EditField2->toPlainText(), w->draft().instructions + QLatin1String(c.hint));
            if (c.type == 2) {
                EXPECT_EQ(w->draft().instructions, kUnscramble);
            }
            if (c.type == 4) {
                EXPECT_EQ(w->draft().instructions, kFindEach);
            }
            closeAndDelete(w);
        }
    }
}

// The clue find-a-word opens without the hint, and the clue type stored is the button shown.
TEST_F(WordPuzzleWindowsTest, TheClueFindAWordOpensOnTheClueTypeShownWithoutTheHint)
{
    const struct
    {
        int type;
        int direction;
        const char *clueButton;
        const char *directionButton;
        int typeStored;
    } cases[] = {
        {2, 2, "RadioButton5", "RadioButton3", 2},
        {3, 0, "RadioButton6", "RadioButton1", 3},
        {4, 1, "RadioButton7", "RadioButton2", 4},
        {1, 9, "RadioButton7", nullptr, 4}, // no plain word list here: the crossword clues
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " direction " << c.direction);
        Globals.wordlisttype = c.type;
        Globals.direction = c.direction;
        maker::WordPuzzleOptions *w = open(clueFindAWord);
        const QString opening = w->draft().instructions;
        EXPECT_EQ(chosenIn(w, "GroupBox2"), QLatin1String(c.clueButton));
        EXPECT_EQ(chosenIn(w, "GroupBox1"), QString::fromLatin1(c.directionButton));
        EXPECT_EQ(w->draft().wordlisttype, c.typeStored);
        EXPECT_EQ(w->EditField2->toPlainText(), opening);
        if (c.type == 2) {
            EXPECT_EQ(opening, kUnscramble);
        }
        closeAndDelete(w);
    }
}

// A direction button shows the instructions Open set with its hint, whatever was typed; a list
// button stores its type and leaves the text alone.
TEST_F(WordPuzzleWindowsTest, ADirectionButtonRebuildsTheInstructionsWithItsHint)
{
    for (const Member &m : kMembers) {
        SCOPED_TRACE(m.name);
        Globals.wordlisttype = 2;
        Globals.direction = 0;
        auto *w = static_cast<maker::FindAWordOptions *>(open(m));
        const QString opening = w->draft().instructions;
        w->EditField2->setPlainText(QStringLiteral("My own words"));
        click(w->RadioButton2);
        EXPECT_EQ(w->draft().direction, 1);
        EXPECT_EQ(w->EditField2->toPlainText(), opening + QStringLiteral("(Hint: 4 directions)"));
        click(w->RadioButton3);
        EXPECT_EQ(w->draft().direction, 2);
        EXPECT_EQ(w->EditField2->toPlainText(), opening + QStringLiteral("(Hint: 8 directions)"));

        w->EditField2->setPlainText(QStringLiteral("Typed again"));
        click(button(w, "RadioButton6"));
        EXPECT_EQ(w->draft().wordlisttype, 3);
        EXPECT_EQ(w->EditField2->toPlainText(), QStringLiteral("Typed again"));
        EXPECT_EQ(w->draft().instructions, opening);
        closeAndDelete(w);
    }
}

// Every opening shows a 20 x 20 grid; a size chosen is stored at once (and given back by
// Cancel) and built by OK.
TEST_F(WordPuzzleWindowsTest, TheFindAWordGridIsTheSizeShown)
{
    auto *w = static_cast<maker::PrintFWnd *>(open(findAWord));
    EXPECT_EQ(w->HorzPopupMenu2->count(), 20);
    EXPECT_EQ(w->VertPopupMenu2->count(), 15);
    EXPECT_EQ(w->HorzPopupMenu2->currentText(), QStringLiteral("20"));
    EXPECT_EQ(w->VertPopupMenu2->currentText(), QStringLiteral("20"));
    pressOk(w);
    EXPECT_EQ(Globals.fxzone, 20);
    EXPECT_EQ(Globals.fyzone, 20);
    testsupport::flushDeletes();

    w = static_cast<maker::PrintFWnd *>(open(findAWord));
    EXPECT_EQ(w->HorzPopupMenu2->currentText(), QStringLiteral("20")) << "not the size made last";
    w->HorzPopupMenu2->setCurrentText(QStringLiteral("25"));
    w->VertPopupMenu2->setCurrentText(QStringLiteral("6"));
    EXPECT_EQ(w->draft().fxzone, 25);
    EXPECT_EQ(w->draft().fyzone, 6);
    QTest::mouseClick(w->PushButton2, Qt::LeftButton);
    EXPECT_EQ(Globals.fxzone, 20) << "Cancel gives back the size found at the opening";
    testsupport::flushDeletes();

    w = static_cast<maker::PrintFWnd *>(open(findAWord));
    w->HorzPopupMenu2->setCurrentText(QStringLiteral("25"));
    w->VertPopupMenu2->setCurrentText(QStringLiteral("6"));
    dialogs.clear();
    pressOk(w);
    EXPECT_EQ(Globals.fxzone, 25);
    EXPECT_EQ(Globals.fyzone, 6);
    EXPECT_GT(Globals.ftotalwords, 0);
    for (int k = 1; k <= w->draft().ftotalwords; ++k) {
        EXPECT_GE(w->draft().flistx(k), 1);
        EXPECT_LE(w->draft().flistx(k), 25);
        EXPECT_LE(w->draft().flisty(k), 6);
    }
    EXPECT_EQ(dialogs.printDialogs(), 1);
}

// Each find-a-word kind's menu sets the case of its whole sheet (the grid is drawn in the
// crossword's case field, the lists in the word games'), and OK keeps the choice as the word
// games' case only: the crossword keeps its own.
TEST_F(WordPuzzleWindowsTest, EachLetterCaseMenuSetsItsOwnCase)
{
    const struct
    {
        const Member *member;
        const char *opensBy;
    } cases[] = {
        {&findAWord, "flettercase"},
        {&clueFindAWord, "lettercase"},
        {&circle, "lettercase"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.member->name);
        Globals.lettercase = 0;
        Globals.flettercase = 0;
        (QLatin1String(c.opensBy) == QLatin1String("lettercase") ? Globals.lettercase : Globals.flettercase) = 1;
        maker::WordPuzzleOptions *w = open(*c.member);
        EXPECT_EQ(w->PopupMenu1->currentIndex(), 1);
        closeAndDelete(w);

        Globals.lettercase = 0;
        Globals.flettercase = 0;
        w = open(*c.member);
        w->PopupMenu1->setCurrentIndex(1);
        EXPECT_EQ(w->draft().lettercase, 1);
        EXPECT_EQ(w->draft().flettercase, 1);
        pressOk(w);
        EXPECT_EQ(Globals.lettercase, 0) << "the crossword's case";
        EXPECT_EQ(Globals.flettercase, 1);
        testsupport::flushDeletes();
    }
}

TEST_F(WordPuzzleWindowsTest, TheCircleBorderSwitchesTheFooterAndItsColourIsItsOwn)
{
    Globals.printborder = true;
    Globals.printfooter = true;
    Globals.printcolour = true;
    Globals.printpuzzcolour = false;
    maker::WordPuzzleOptions *w = open(circle);
    EXPECT_TRUE(w->ColourBtn->isChecked()) << "the circle's own colour switch";
    w->CheckBox1->click();
    EXPECT_FALSE(w->draft().printborder);
    EXPECT_FALSE(w->draft().printfooter);
    w->ColourBtn->click();
    EXPECT_FALSE(w->draft().printcolour);
    EXPECT_FALSE(w->draft().printpuzzcolour);
    QTest::mouseClick(w->PushButton2, Qt::LeftButton);
    EXPECT_TRUE(Globals.printborder) << "Cancel gives the border back";
    EXPECT_TRUE(Globals.printfooter) << "and the footer";
    testsupport::flushDeletes();

    // The circle's grid is 20 round by 8 rings, whatever size was made before.
    Globals.fxzone = 15;
    Globals.fyzone = 15;
    pressOk(open(circle));
    EXPECT_EQ(Globals.fxzone, 20);
    EXPECT_EQ(Globals.fyzone, 8);
    EXPECT_GT(Globals.ftotalwords, 0);
}

// OK counts the empty clues of the words the grid is built from and asks before printing
// without them; "Cancel" drops the print but undoes nothing.
TEST_F(WordPuzzleWindowsTest, MissingCluesAreCountedAndAskedAbout)
{
    const struct
    {
        std::vector<int> empty;
        const char *explanation;
    } cases[] = {
        {{2}, "1 clue is missing. Do you want to continue printing?"},
        {{1, 3, 5}, "3 clue(s) are missing. Do you want to continue printing?"},
    };
    for (const auto &c : cases) {
        for (const char *answer : {"Continue", "Cancel"}) {
            SCOPED_TRACE(testing::Message() << c.empty.size() << " missing, " << answer);
            dialogs.clear();
            for (int i = 1; i <= Globals.fwcnt; ++i)
                Globals.fclues(i) = QStringLiteral("Clue");
            for (int i : c.empty)
                Globals.fclues(i).clear();
            // The previous grid's count is no guide: it placed none.
            Globals.ftotalwords = 0;
            Globals.fxzone = 15;
            Globals.fyzone = 15;
            Globals.printborder = false;
            dialogs.answerMessage(QString::fromLatin1(answer));
            maker::WordPuzzleOptions *w = open(clueFindAWord);
            w->CheckBox1->click();
            pressOk(w);

            EXPECT_TRUE(closed());
            EXPECT_EQ(Globals.misscnt, static_cast<int>(c.empty.size()));
            ASSERT_GE(dialogs.messages().size(), 1u);
            const platform::MessageDialogSpec &warning = dialogs.messages()[0];
            EXPECT_EQ(warning.message, QStringLiteral("The is a Clue Error!"));
            EXPECT_EQ(warning.explanation, QLatin1String(c.explanation));
            EXPECT_EQ(warning.actionCaption, QStringLiteral("Continue"));
            EXPECT_FALSE(warning.cancelVisible);
            EXPECT_TRUE(warning.alternateVisible);
            EXPECT_EQ(warning.alternateCaption, QStringLiteral("Cancel"));
            EXPECT_EQ(Globals.worksheet, PuzzleKind::ClueFindAWord);
            EXPECT_TRUE(Globals.printborder) << "the warning's Cancel gives no flag back";
            if (QLatin1String(answer) == QLatin1String("Continue")) {
                EXPECT_EQ(Globals.fxzone, 18);
                EXPECT_EQ(Globals.fyzone, 18);
                EXPECT_GT(Globals.ftotalwords, 0);
                EXPECT_EQ(dialogs.printDialogs(), 1);
            } else {
                EXPECT_EQ(Globals.fxzone, 15) << "nothing built";
                EXPECT_EQ(Globals.ftotalwords, 0);
                EXPECT_EQ(dialogs.printDialogs(), 0);
            }
            testsupport::flushDeletes();
        }
    }

    // A clue of blanks is a clue: no warning.
    dialogs.clear();
    for (int i = 1; i <= Globals.fwcnt; ++i)
        Globals.fclues(i) = QStringLiteral(" ");
    pressOk(open(clueFindAWord));
    EXPECT_EQ(Globals.misscnt, 0);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.printDialogs(), 1);
}
