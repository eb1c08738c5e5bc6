// The two-column word games' window beyond what the family shares: the controls each kind
// shows, the writing lines the definitions always open on, the hint buttons, the letter case
// opening at the crossword's, and OK printing whenever the crossword or the word list has words.
#include "WordPuzzleWindows.h"

#include "maker/printoptions/PrintScramWnd.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using formats::PuzzleKind;
using maker::Globals;
using maker::PrintScramWnd;
using wordpuzzletest::Member;
using wordpuzzletest::WordPuzzleWindowsTest;

namespace {

const Member &memberOf(PuzzleKind kind)
{
    for (const Member &m : wordpuzzletest::kTwoColumnMembers) {
        if (m.kind == kind)
            return m;
    }
    throw std::logic_error("no such member");
}

} // namespace

TEST_F(WordPuzzleWindowsTest, EachKindShowsItsOwnControls)
{
    struct Case
    {
        PuzzleKind kind;
        bool hints;
        bool lines;
    };
    for (const Case c : {Case{PuzzleKind::WordScramble, true, false}, Case{PuzzleKind::WordMatch, false, false},
                         Case{PuzzleKind::WordDefinitions, false, true}}) {
        SCOPED_TRACE(formats::storedNumber(c.kind));
        auto *w = static_cast<PrintScramWnd *>(open(memberOf(c.kind)));
        EXPECT_EQ(w->HintsGroupBox->isVisible(), c.hints);
        EXPECT_EQ(w->RadioButton1->isVisible(), c.hints);
        EXPECT_EQ(w->CheckBox6->isVisible(), c.hints);
        EXPECT_EQ(w->LinesST->isVisible(), c.lines);
        EXPECT_EQ(w->LinesPopupMenu->isVisible(), c.lines);
        EXPECT_TRUE(w->CheckBox5->isVisible());
        closeAndDelete(w);
    }
}

// The definitions open on two lines whatever was chosen the last time; the other kinds leave
// the lines alone.
TEST_F(WordPuzzleWindowsTest, TheDefinitionsAlwaysOpenOnTwoLines)
{
    for (const PuzzleKind kind : {PuzzleKind::WordScramble, PuzzleKind::WordMatch}) {
        Globals.Lines = 4;
        closeAndDelete(open(memberOf(kind)));
        EXPECT_EQ(Globals.Lines, 4) << formats::storedNumber(kind);
    }
    for (int opening = 0; opening < 2; ++opening) {
        auto *w = static_cast<PrintScramWnd *>(open(memberOf(PuzzleKind::WordDefinitions)));
        EXPECT_EQ(w->LinesPopupMenu->currentText(), QStringLiteral("2 Lines"));
        EXPECT_EQ(w->draft().Lines, 2);
        w->LinesPopupMenu->setCurrentIndex(3);
        EXPECT_EQ(w->draft().Lines, 4);
        pressOk(w);
        testsupport::flushDeletes();
    }
}

// A number no hint button stands for chooses none and stays until one is clicked; Cancel gives
// back the number found.
TEST_F(WordPuzzleWindowsTest, TheHintButtonShowsTheHintsAndCancelGivesTheNumberBack)
{
    const Member &scramble = memberOf(PuzzleKind::WordScramble);
    const std::pair<int, const char *> cases[] = {
        {0, "No Hints"}, {1, "Show First Letter"}, {2, "Show Vowels"}, {3, "Show Consonants"}, {4, nullptr}};
    for (const auto &[hints, caption] : cases) {
        SCOPED_TRACE(hints);
        Globals.hints = hints;
        auto *w = static_cast<PrintScramWnd *>(open(scramble));
        QString chosen;
        for (QRadioButton *button : w->HintsGroupBox->findChildren<QRadioButton *>()) {
            if (button->isChecked())
                chosen += button->text();
        }
        EXPECT_EQ(chosen, caption ? QString::fromLatin1(caption) : QString());
        EXPECT_EQ(w->draft().hints, hints);
        closeAndDelete(w);
    }

    auto *w = static_cast<PrintScramWnd *>(open(scramble));
    click(w->RadioButton2);
    EXPECT_EQ(w->draft().hints, 2);
    QTest::mouseClick(w->PushButton2, Qt::LeftButton);
    EXPECT_EQ(Globals.hints, 4);
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
}

// The letter case opens at the crossword's and is what the sheets print, chosen or not.
TEST_F(WordPuzzleWindowsTest, TheLetterCaseOpensAtTheCrosswordsAndSetsTheSheets)
{
    Globals.lettercase = 1;
    Globals.flettercase = 0;
    auto *w = open(memberOf(PuzzleKind::WordMatch));
    EXPECT_EQ(w->PopupMenu1->currentText(), QStringLiteral("Uppercase"));
    EXPECT_EQ(w->draft().flettercase, 1);
    w->PopupMenu1->setCurrentIndex(0);
    EXPECT_EQ(w->draft().flettercase, 0);
    EXPECT_EQ(w->draft().lettercase, 1);
}

// OK builds nothing: the words of the crossword or of the word list are enough to print.
TEST_F(WordPuzzleWindowsTest, OkPrintsWhenEitherWordCountIsAboveNought)
{
    struct Case
    {
        PuzzleKind kind;
        int placed;
        int listed;
        bool prints;
    };
    for (const Case c : {Case{PuzzleKind::WordScramble, 0, 3, true}, Case{PuzzleKind::WordMatch, 3, 0, true},
                         Case{PuzzleKind::WordDefinitions, 0, 0, false}}) {
        SCOPED_TRACE(formats::storedNumber(c.kind));
        dialogs.clear();
        // The counts the window opens with, without its openers' hand-over.
        wordpuzzletest::Member m = memberOf(c.kind);
        m.prepare = nullptr;
        Globals.totalwords = c.placed;
        Globals.ftotalwords = c.listed;
        auto *w = open(m);
        w->draft().preview = 1;
        const QStringList pages = c.prints ? okToPdf(w) : QStringList();
        if (!c.prints)
            pressOk(w);
        EXPECT_TRUE(closed());
        EXPECT_EQ(Globals.worksheet, c.kind);
        EXPECT_EQ(dialogs.printDialogs(), c.prints ? 1 : 0);
        if (c.prints) {
            ASSERT_FALSE(pages.isEmpty());
            EXPECT_TRUE(pages[0].contains(QLatin1String(memberOf(c.kind).defaultTitle))) << pages[0].toStdString();
            EXPECT_TRUE(dialogs.messages().empty());
        } else {
            ASSERT_EQ(dialogs.messages().size(), 1u);
            EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("Printing Error"));
            EXPECT_EQ(dialogs.messages()[0].explanation,
                      QStringLiteral("There is no Puzzle to Print yet, you must create a puzzle first."));
        }
    }
}
