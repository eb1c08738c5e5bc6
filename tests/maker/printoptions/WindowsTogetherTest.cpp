// The word-game print options as a teacher uses them: several kinds one after another, or one
// window left open while another kind is asked for, opened and printed or cancelled. Each kind
// is asked for through the request window (Open List answered with a list file, or Use
// Current), and each window printed to a PDF: what prints is what the window pressed shows,
// whatever the others did meanwhile.
#include "WordPuzzleWindows.h"

#include "maker/printoptions/JumbleOptions.h"
#include "maker/printoptions/PrintJumbleWnd.h"
#include "support/PuzzleBuilding.h"

#include <QLabel>

using formats::PuzzleKind;
using maker::Globals;
using maker::JumbleOptions;
using maker::PrintFWnd;
using maker::PrintJumbleWnd;
using maker::PrintScramWnd;
using maker::WordPuzzleOptions;

namespace {

const QString kPlainSentence = QStringLiteral("Instructions: Find each word from the wordlist in the puzzle below.");

class WindowsTogetherTest : public wordpuzzletest::WordPuzzleWindowsTest
{
public:
    void SetUp() override
    {
        WordPuzzleWindowsTest::SetUp();
        Globals.printclues = true;
        Globals.wordlisttype = 1;
        Globals.direction = 0;
    }

    // A jumble window's word chosen and printed with its answer sheet.
    QStringList printJumble(JumbleOptions *w)
    {
        EXPECT_GT(w->JumblePopupMenu->count(), 0);
        return printed(w);
    }

    const QStringList animals = {"ANT", "BEE", "MOTH", "TOAD", "WASP"};
    // Read sorted; the first, ACT, is carried by CAT alone.
    const QStringList pets = {"CAT", "ACT", "OX", "TACK", "ZEBRA"};
};

// After a jumble was printed, the find-a-word (and the circle) opens on its own sentence for the
// list form it shows, and prints it.
TEST_F(WindowsTogetherTest, AfterAJumblePrintAFindAWordOpensWithItsOwnInstructions)
{
    const QString petsFile = listFile(QStringLiteral("pets.txt"), pets);
    const QString animalsFile = listFile(QStringLiteral("animals.txt"), animals);
    for (const PuzzleKind kind : {PuzzleKind::FindAWord, PuzzleKind::CircleFindAWord}) {
        SCOPED_TRACE(static_cast<int>(kind));
        dialogs.clear();
        const QStringList jumble = printJumble(openList<PrintJumbleWnd>(PuzzleKind::WordJumble, petsFile));
        ASSERT_FALSE(jumble.isEmpty());
        ASSERT_TRUE(jumble[0].contains(QLatin1String("Unjumble")));

        WordPuzzleOptions *w = kind == PuzzleKind::FindAWord
                                   ? static_cast<WordPuzzleOptions *>(openList<PrintFWnd>(kind, animalsFile))
                                   : openList<maker::PrintCircleWnd>(kind, animalsFile);
        const QString shownText = w->EditField2->toPlainText();
        EXPECT_EQ(shownText, kPlainSentence + QStringLiteral("(Hint: 2 directions)"));
        const QStringList pages = printed(w);
        ASSERT_FALSE(pages.isEmpty());
        EXPECT_TRUE(pages[0].contains(shownText)) << pages[0].toStdString();
        EXPECT_FALSE(pages[0].contains(QLatin1String("Unjumble"))) << pages[0].toStdString();
        EXPECT_TRUE(dialogs.messages().empty());
    }
}

// A find-a-word left open while a jumble of the same words prints: its OK prints its list plain,
// as its "Plain" button shows, not in the jumble's form.
TEST_F(WindowsTogetherTest, AFindAWordLeftOpenPrintsItsListInTheFormItShows)
{
    const QString birds =
        listFile(QStringLiteral("birds.txt"), {"BAT", "BEE", "MOTH", "OBOE", "TOAD"}); // BAT carried by the rest
    auto *find = openList<PrintFWnd>(PuzzleKind::FindAWord, birds);
    ASSERT_TRUE(find->RadioButton4->isChecked());
    find->PopupMenu1->setCurrentIndex(0); // "Lowercase"

    ASSERT_FALSE(printJumble(openList<PrintJumbleWnd>(PuzzleKind::WordJumble, birds)).isEmpty());
    ASSERT_TRUE(dialogs.messages().empty());

    const QStringList pages = printed(find);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages[0].startsWith(QLatin1String("Find-A-Word Puzzle"))) << pages[0].toStdString();
    const QStringList listed = wordsAfter(pages[0], QStringLiteral("WORDLIST"));
    for (const char *word : {"bat", "bee", "moth", "oboe", "toad"})
        EXPECT_TRUE(listed.contains(QLatin1String(word))) << word << "\n" << pages[0].toStdString();
}

// A window left open prints the list it was opened with, though another kind's list was opened
// (and that window cancelled) meanwhile; the list it prints is the one the next kind finds.
TEST_F(WindowsTogetherTest, AWindowLeftOpenPrintsTheListItWasOpenedWith)
{
    auto *find = openList<PrintFWnd>(PuzzleKind::FindAWord, listFile(QStringLiteral("animals.txt"), animals));
    find->PopupMenu1->setCurrentIndex(1); // "Uppercase"
    JumbleOptions *jumble = openList<PrintJumbleWnd>(PuzzleKind::WordJumble, listFile(QStringLiteral("pets.txt"), pets));
    QTest::mouseClick(jumble->PushButton2, Qt::LeftButton);
    testsupport::flushDeletes();

    const QStringList pages = printed(find);
    ASSERT_FALSE(pages.isEmpty());
    const QStringList listed = wordsAfter(pages[0], QStringLiteral("WORDLIST"));
    EXPECT_EQ(Globals.ftotalwords, animals.size());
    for (const QString &word : animals)
        EXPECT_TRUE(listed.contains(word)) << word.toStdString() << "\n" << pages[0].toStdString();
    for (const QString &word : pets)
        EXPECT_FALSE(listed.contains(word)) << word.toStdString();
    EXPECT_EQ(Globals.fwcnt, animals.size());
    EXPECT_EQ(Globals.fwords(1), QStringLiteral("ANT"));
}

// A jumble left open while a find-a-word opens and prints another list: its pop-up, Test Word
// and OK all go on with its own list, and it prints that list's jumble.
TEST_F(WindowsTogetherTest, AJumbleLeftOpenTestsAndPrintsItsOwnList)
{
    Globals.printsolution = true;
    Globals.lettercase = 1;
    auto *jumble = openList<PrintJumbleWnd>(PuzzleKind::WordJumble, listFile(QStringLiteral("pets.txt"), pets));
    ASSERT_EQ(jumble->JumblePopupMenu->itemText(0), QStringLiteral("ACT"));
    auto *find = openList<PrintFWnd>(PuzzleKind::FindAWord, listFile(QStringLiteral("animals.txt"), animals));
    ASSERT_FALSE(printed(find).isEmpty());

    jumble->JumblePopupMenu->setCurrentIndex(1);
    jumble->JumblePopupMenu->setCurrentIndex(0);
    EXPECT_EQ(jumble->draft().Jumbleword, QStringLiteral("ACT"));
    QTest::mouseClick(jumble->TestButton, Qt::LeftButton);
    EXPECT_EQ(jumble->FeedbackST->text(), QStringLiteral("Word accepted for Jumble"));
    const QStringList pages = printed(jumble);
    EXPECT_TRUE(dialogs.messages().empty());
    ASSERT_GE(pages.size(), 2);
    const QString answers = pages.mid(1).join(QLatin1Char(' '));
    EXPECT_TRUE(answers.contains(QLatin1String("CAT"))) << answers.toStdString();
    for (const QString &word : animals)
        EXPECT_FALSE(pages.join(QLatin1Char(' ')).contains(word)) << word.toStdString();
}

// Asking for a kind whose window is open for a sibling kind opens it for the kind asked for:
// its title, its controls, and what OK prints.
TEST_F(WindowsTogetherTest, AKindAskedForWhileItsSiblingsWindowIsOpenIsTheOnePrinted)
{
    const struct
    {
        PuzzleKind first;
        PuzzleKind asked;
        const char *windowTitle;
        const char *printedTitle;
        const char *instructions;
    } cases[] = {
        {PuzzleKind::WordMatch, PuzzleKind::WordDefinitions, "Word Definition Printing Options", "Word Definitions",
         "Write a definition in Column B"},
        {PuzzleKind::WordJumble, PuzzleKind::ClueJumble, "Jumble Clue Printing Options", "Clue Jumble",
         "using the clues to help"},
    };
    // A placed word that carries every letter of the first, so that the jumbles print.
    printtest::placeWord(4, QStringLiteral("TACK"), 2, 1, 5, QStringLiteral("Small nail"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.windowTitle);
        dialogs.clear();
        const bool twoColumn = c.first == PuzzleKind::WordMatch;
        WordPuzzleOptions *first = twoColumn ? static_cast<WordPuzzleOptions *>(useCurrent<PrintScramWnd>(c.first))
                                             : useCurrent<PrintJumbleWnd>(c.first);
        WordPuzzleOptions *asked = twoColumn ? static_cast<WordPuzzleOptions *>(useCurrent<PrintScramWnd>(c.asked))
                                             : useCurrent<PrintJumbleWnd>(c.asked);
        ASSERT_EQ(asked, first) << "one window for both";
        EXPECT_EQ(asked->windowTitle(), QLatin1String(c.windowTitle));
        EXPECT_EQ(asked->kindAtOpen(), c.asked);
        if (twoColumn) {
            EXPECT_TRUE(static_cast<PrintScramWnd *>(asked)->LinesPopupMenu->isVisibleTo(asked));
        }
        EXPECT_EQ(asked->EditField1->text(), QLatin1String(c.printedTitle));

        const QStringList pages = printed(asked);
        ASSERT_FALSE(pages.isEmpty());
        EXPECT_TRUE(pages[0].startsWith(QLatin1String(c.printedTitle))) << pages[0].toStdString();
        EXPECT_TRUE(pages[0].contains(QLatin1String(c.instructions))) << pages[0].toStdString();
        EXPECT_EQ(Globals.worksheet, c.asked);
    }
}

// A window left open keeps its letter case and its answer sheet, whether the other window that
// changed them meanwhile was cancelled (which gives back what it changed) or printed.
TEST_F(WindowsTogetherTest, AWindowLeftOpenKeepsItsCaseAndAnswerSheet)
{
    const QString animalsFile = listFile(QStringLiteral("animals.txt"), animals);
    for (const bool jumblePrints : {false, true}) {
        SCOPED_TRACE(jumblePrints ? "jumble printed" : "jumble cancelled");
        dialogs.clear();
        Globals.lettercase = 1;
        auto *find = openList<PrintFWnd>(PuzzleKind::FindAWord, animalsFile);
        find->PopupMenu1->setCurrentIndex(0); // "Lowercase"
        find->CheckBox5->setChecked(true);

        JumbleOptions *jumble =
            openList<PrintJumbleWnd>(PuzzleKind::WordJumble, listFile(QStringLiteral("pets.txt"), pets));
        ASSERT_EQ(jumble->PopupMenu1->currentIndex(), 1) << "the jumble opens on the crossword's case";
        jumble->CheckBox5->setChecked(false);
        if (jumblePrints) {
            ASSERT_FALSE(printed(jumble).isEmpty());
        } else {
            QTest::mouseClick(jumble->PushButton2, Qt::LeftButton);
            testsupport::flushDeletes();
            EXPECT_EQ(Globals.flettercase, 0) << "the cancelled window gives back what it changed";
            EXPECT_TRUE(find->draft().printsolution);
        }

        const QStringList pages = printed(find);
        ASSERT_EQ(pages.size(), 2) << "the puzzle and its answer sheet";
        const QStringList listed = wordsAfter(pages[0], QStringLiteral("WORDLIST"));
        for (const QString &word : animals)
            EXPECT_TRUE(listed.contains(word.toLower())) << word.toStdString() << "\n" << pages[0].toStdString();
        EXPECT_TRUE(pages[1].contains(QLatin1String("Wordlist Solution"))) << pages[1].toStdString();
    }
}

} // namespace
