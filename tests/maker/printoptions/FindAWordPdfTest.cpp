// The three find-a-word kinds from end to end: each set up in its window, OK pressed, the job
// printed to a PDF and read back. The puzzle sheet has the title typed, the instructions shown
// with the hint of the direction chosen and, under the grid, the list the word-list type
// chose; the answer sheet has its title and the placed words under their heading.
#include "WordPuzzleWindows.h"

#include <QRadioButton>

using maker::Globals;
using wordpuzzletest::circle;
using wordpuzzletest::clueFindAWord;
using wordpuzzletest::findAWord;
using wordpuzzletest::Member;
using wordpuzzletest::WordPuzzleWindowsTest;

namespace {

// What the puzzle sheet lists under its heading: the clues, the hint forms the printing gave the
// placed words, or the words themselves in the sheet's letter case.
QStringList listedEntries(const maker::GlobalsModule &printed, bool clues, int type)
{
    const maker::GlobalsModule &g = printed;
    QStringList entries;
    for (int i = 1; i <= g.ftotalwords; ++i) {
        if (clues)
            entries << g.currfclues(i);
        else if (type == 2 || type == 3)
            entries << g.anagram(i);
        else
            entries << (g.flettercase == 1 ? g.flist(i).toUpper() : g.flist(i).toLower());
    }
    return entries;
}

// Each entry appears after the heading on the page, whose lines are read as one.
void expectListedAfter(const QString &page, const QString &heading, const QStringList &entries)
{
    const qsizetype at = page.indexOf(heading);
    ASSERT_GE(at, 0) << heading.toStdString() << "\n" << page.toStdString();
    for (const QString &entry : entries) {
        ASSERT_FALSE(entry.isEmpty());
        EXPECT_GT(page.indexOf(entry, at + heading.size()), at) << entry.toStdString() << "\n" << page.toStdString();
    }
}

} // namespace

TEST_F(WordPuzzleWindowsTest, EachKindPrintsItsSheetsAndListsToAPdf)
{
    const struct
    {
        const Member *member;
        int type; // held at opening, so the instructions are the type's own
        const char *directionButton;
        bool lowercase;
        const char *hint;
        bool clues; // the clues under "Puzzle Clues" instead of a word list
    } cases[] = {
        {&findAWord, 1, "RadioButton2", false, "(Hint: 4 directions)", false},
        {&findAWord, 2, "RadioButton3", false, "(Hint: 8 directions)", false},
        {&findAWord, 3, "RadioButton1", false, "(Hint: 2 directions)", false},
        {&circle, 1, "RadioButton3", true, "(Hint: 8 directions)", false},
        {&circle, 3, "RadioButton2", false, "(Hint: 4 directions)", false},
        {&clueFindAWord, 4, "RadioButton2", false, "(Hint: 4 directions)", true},
        {&clueFindAWord, 2, "RadioButton3", false, "(Hint: 8 directions)", false},
        {&clueFindAWord, 3, "RadioButton1", false, "(Hint: 2 directions)", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.member->name << " type " << c.type << " " << c.directionButton);
        Globals.printclues = true;
        Globals.printsolution = true;
        Globals.flettercase = 1;
        Globals.lettercase = 1;
        Globals.wordlisttype = c.type;
        // No direction button chosen at opening: the click below always changes the direction.
        Globals.direction = -1;
        // Clues that do not give their words away, so the puzzle sheet can be read for them.
        for (int i = 1; i <= Globals.fwcnt; ++i)
            Globals.fclues(i) = QStringLiteral("Hidden thing number ") + QString::number(i);
        platform::Random::seed(5);
        maker::WordPuzzleOptions *w = open(*c.member);
        click(w->findChild<QRadioButton *>(QLatin1String(c.directionButton)));
        w->PopupMenu1->setCurrentIndex(c.lowercase ? 0 : 1);
        w->EditField1->clear();
        QTest::keyClicks(w->EditField1, QStringLiteral("Spring Search"));
        const QString instructions = w->EditField2->toPlainText().simplified();
        EXPECT_TRUE(instructions.endsWith(QLatin1String(c.hint))) << instructions.toStdString();
        ASSERT_EQ(w->draft().wordlisttype, c.type);

        // The state printed: the window's draft, with what the sheets left in it.
        QFile::remove(pdf);
        dialogs.answerPrint(pdf);
        pressOk(w);
        const maker::GlobalsModule printed = w->draft();
        testsupport::flushDeletes();
        QStringList pages = testsupport::pdfPages(pdf);
        ASSERT_EQ(Globals.ftotalwords, Globals.fwcnt) << "the seeded fill places every word";
        ASSERT_EQ(pages.size(), 2);
        for (QString &page : pages)
            page = page.simplified();
        const QString &puzzle = pages[0];
        EXPECT_TRUE(puzzle.startsWith(QStringLiteral("Spring Search "))) << puzzle.toStdString();
        EXPECT_TRUE(puzzle.contains(instructions)) << instructions.toStdString() << "\n" << puzzle.toStdString();
        expectListedAfter(puzzle, c.clues ? QStringLiteral("Puzzle Clues") : QStringLiteral("WORDLIST"),
                          listedEntries(printed, c.clues, c.type));
        if (c.clues || c.type == 3) {
            for (int i = 1; i <= Globals.ftotalwords; ++i)
                EXPECT_FALSE(puzzle.contains(Globals.flist(i), Qt::CaseInsensitive)) << "the answer shows";
        }

        const QString &answers = pages[1];
        EXPECT_TRUE(answers.startsWith(QStringLiteral("Spring Search Solution "))) << answers.toStdString();
        EXPECT_FALSE(answers.contains(QLatin1String("Puzzle Clues")));
        const QString answerHeading =
            c.lowercase ? QStringLiteral("Wordlist Solution") : QStringLiteral("WORDLIST SOLUTION");
        expectListedAfter(answers, answerHeading, listedEntries(printed, false, 1));
    }
}

// An entry as wide as a 25-column grid: three columns of it would run off the paper, so the
// list takes fewer and every word is printed.
TEST_F(WordPuzzleWindowsTest, AListWithAGridWideWordPrintsEveryWord)
{
    const QStringList words = {"ABCDEFGHIJKLMNOPQRSTUVWXY", "CAT", "DOG", "EMU"};
    Globals.fwcnt = static_cast<int>(words.size());
    for (int i = 0; i < words.size(); ++i)
        Globals.fwords(i + 1) = words[i];
    Globals.printclues = true;
    Globals.printsolution = true;
    Globals.wordlisttype = 1;
    platform::Random::seed(5);
    auto *w = static_cast<maker::PrintFWnd *>(open(findAWord));
    click(w->findChild<QRadioButton *>(QLatin1String("RadioButton1")));
    w->PopupMenu1->setCurrentIndex(1); // "Uppercase"
    w->HorzPopupMenu2->setCurrentText(QStringLiteral("25"));
    w->VertPopupMenu2->setCurrentText(QStringLiteral("6"));

    QStringList pages = okToPdf(w);
    ASSERT_EQ(Globals.ftotalwords, 4) << "the seeded fill places every word";
    ASSERT_EQ(pages.size(), 2);
    for (QString &page : pages)
        page = page.simplified();
    expectListedAfter(pages[0], QStringLiteral("WORDLIST"), words);
    expectListedAfter(pages[1], QStringLiteral("WORDLIST SOLUTION"), words);
}
