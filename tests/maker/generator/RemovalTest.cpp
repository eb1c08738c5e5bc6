// Removing the last word (for good, or for relocation) and relocating it.

#include "GeneratorFixture.h"

#include "maker/generator/GeneratorOps.h"

#include <ostream>
#include <utility>
#include <vector>

using maker::GeneratorOps;
using maker::Globals;
using namespace generatortest;

namespace {

// The relocate command's steps around the generator's two operations.
void relocateLast()
{
    Globals.currword = Globals.list(Globals.totalwords);
    Globals.search = 1;
    GeneratorOps::removeold(Globals.totalwords);
    Globals.search = 0;
    Globals.relosearch2();
}

struct Place
{
    int dir;
    int x;
    int y;
    bool operator==(const Place &) const = default;
};

Place lastPlace()
{
    return {Globals.listd(Globals.totalwords), Globals.listx(Globals.totalwords), Globals.listy(Globals.totalwords)};
}

void PrintTo(const Place &p, std::ostream *os)
{
    *os << (p.dir == 1 ? "down" : "across") << " from " << p.x << "," << p.y;
}

// CAT down from (5, 5), TOE down from (9, 5) and, placed last, CHEST across from (5, 5) over
// the C of CAT and the T of TOE.
void layThreeWords()
{
    placeWord(QStringLiteral("CAT"), 5, 5, 1, QStringLiteral("pet"));
    placeWord(QStringLiteral("TOE"), 9, 5, 1, QStringLiteral("foot"));
    placeWord(QStringLiteral("CHEST"), 5, 5, 2, QStringLiteral("box"));
    enterWord(QStringLiteral("CAT"), QStringLiteral("pet"));
    enterWord(QStringLiteral("TOE"), QStringLiteral("foot"));
}

TEST_F(GeneratorTest, RemovingTheOnlyWordIsRefused)
{
    placeWord(QStringLiteral("CAT"), 5, 5, 2);
    enterWord(QStringLiteral("CAT"));
    Globals.moveold(1);
    EXPECT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(Globals.wcnt, 1);
    EXPECT_EQ(Globals.letter(5, 5), QStringLiteral("C"));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("Deletion Error"));
    EXPECT_EQ(dialogs.messages()[0].explanation,
              QStringLiteral("You can't delete the first word. Select NEW Crossword to start again."));
}

TEST_F(GeneratorTest, RemovalKeepsCrossingLettersAndDropsTheEntry)
{
    layThreeWords();
    enterWord(QStringLiteral("CHEST"), QStringLiteral("box"));
    enterWord(QStringLiteral("chest"), QStringLiteral("second copy"));

    Globals.moveold(3);

    EXPECT_EQ(Globals.letter(5, 5), QStringLiteral("C"));
    EXPECT_EQ(Globals.letter(9, 5), QStringLiteral("T"));
    for (int x = 6; x <= 8; ++x)
        EXPECT_TRUE(Globals.letter(x, 5).isEmpty()) << x;
    EXPECT_EQ(Globals.totalwords, 2);
    EXPECT_TRUE(Globals.list(3).isEmpty());
    EXPECT_TRUE(Globals.clist(3).isEmpty());
    EXPECT_EQ(Globals.listd(3) + Globals.listx(3) + Globals.listy(3), 0);
    // The first equal entry goes with its clue; the other copy stays.
    ASSERT_EQ(Globals.wcnt, 3);
    EXPECT_EQ(Globals.words(3), QStringLiteral("CHEST"));
    EXPECT_EQ(Globals.clues(3), QStringLiteral("second copy"));
    EXPECT_TRUE(Globals.words(4).isEmpty());
    EXPECT_EQ(Globals.ucnt, 0);
    EXPECT_TRUE(Globals.gsavecrossword);
    EXPECT_EQ(view.placedRows, (QStringList{"CAT", "TOE"}));
    EXPECT_EQ(view.placedCaption, QStringLiteral("Current (2)"));
    expectGridConsistent();
}

// The count of entered words drops only when an entry was really taken out.
TEST_F(GeneratorTest, RemovalOfAWordNotEnteredKeepsTheCount)
{
    layThreeWords();
    Globals.moveold(3);
    EXPECT_EQ(Globals.wcnt, 2);
    EXPECT_EQ(Globals.words(2), QStringLiteral("TOE"));
    EXPECT_EQ(Globals.totalwords, 2);
}

TEST_F(GeneratorTest, RemovalRetriesTheUnusedWords)
{
    placeWord(QStringLiteral("CAT"), 5, 5, 2);
    placeWord(QStringLiteral("TOP"), 7, 5, 1);
    Globals.ulist(1) = QStringLiteral("TIN");
    Globals.ucnt = 1;
    Globals.tryunusedwords(); // TOP stands in its way
    ASSERT_EQ(Globals.ucnt, 1);

    Globals.moveold(2);

    EXPECT_EQ(Globals.ucnt, 0);
    ASSERT_EQ(Globals.totalwords, 2);
    EXPECT_EQ(Globals.list(2), QStringLiteral("TIN"));
    EXPECT_EQ(lastPlace(), (Place{1, 7, 5}));
    EXPECT_EQ(view.placedRows, (QStringList{"CAT", "TIN"}));
    EXPECT_EQ(view.unusedRows, QStringList());
    EXPECT_EQ(view.unusedCaption, QStringLiteral("Unused (0)"));
    expectGridConsistent();
}

// At the grid's edge only the inner side cell decides; cells before and after the word are
// never touched.
TEST_F(GeneratorTest, RemovalAtTheGridEdges)
{
    struct Case
    {
        const char *name;
        int xzone, yzone;
        int dir, x, y;           // CAT's place
        int sx, sy;              // a filled cell beside its A
        bool keepsA;
    };
    const std::vector<Case> cases = {
        {"down in column 1, right filled", 25, 20, 1, 1, 5, 2, 6, true},
        {"down in last column, left filled", 25, 20, 1, 25, 5, 24, 6, true},
        {"down in last column 10, only beyond the edge filled", 10, 20, 1, 10, 5, 11, 6, false},
        {"across in row 1, below filled", 25, 20, 2, 5, 1, 6, 2, true},
        {"across in last row, above filled", 25, 20, 2, 5, 20, 6, 19, true},
        {"across in row 1, above is row 0", 25, 20, 2, 5, 1, 6, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        resetGenerator();
        Globals.xzone = c.xzone;
        Globals.yzone = c.yzone;
        placeWord(QStringLiteral("HI"), 2, 15, 2);
        placeWord(QStringLiteral("CAT"), c.x, c.y, c.dir);
        Globals.letter(c.sx, c.sy) = QStringLiteral("X");
        const int bx = c.dir == 1 ? c.x : c.x - 1, by = c.dir == 1 ? c.y - 1 : c.y;
        const int ax = c.dir == 1 ? c.x : c.x + 3, ay = c.dir == 1 ? c.y + 3 : c.y;
        Globals.letter(bx, by) = QStringLiteral("B");
        Globals.letter(ax, ay) = QStringLiteral("E");

        GeneratorOps::removeold(2);

        const int x2 = c.dir == 1 ? c.x : c.x + 1, y2 = c.dir == 1 ? c.y + 1 : c.y;
        EXPECT_TRUE(Globals.letter(c.x, c.y).isEmpty());
        EXPECT_EQ(Globals.letter(x2, y2), c.keepsA ? QStringLiteral("A") : QString());
        EXPECT_TRUE(Globals.letter(c.dir == 1 ? c.x : c.x + 2, c.dir == 1 ? c.y + 2 : c.y).isEmpty());
        EXPECT_EQ(Globals.letter(bx, by), QStringLiteral("B"));
        EXPECT_EQ(Globals.letter(ax, ay), QStringLiteral("E"));
    }
}

TEST_F(GeneratorTest, RemovalForRelocationKeepsTheWordEnteredWithItsClue)
{
    layThreeWords();
    enterWord(QStringLiteral("CHEST"), QStringLiteral("box"));
    Globals.ulist(1) = QStringLiteral("ZZZ");
    Globals.ucnt = 1;
    view.unusedCaption = QStringLiteral("Unused (1)");

    GeneratorOps::removeold(3);

    EXPECT_EQ(Globals.totalwords, 2);
    EXPECT_TRUE(Globals.list(3).isEmpty());
    EXPECT_EQ(Globals.clist(3), QStringLiteral("box"));
    EXPECT_EQ(Globals.wcnt, 3);
    EXPECT_EQ(Globals.ucnt, 1);
    EXPECT_TRUE(Globals.cansave);
    EXPECT_TRUE(Globals.gsavecrossword);
    EXPECT_EQ(view.placedRows, (QStringList{"CAT", "TOE"}));
    EXPECT_EQ(view.unusedCaption, QStringLiteral("Unused (1)"));
    EXPECT_TRUE(Globals.letter(6, 5).isEmpty());
    EXPECT_EQ(Globals.letter(9, 5), QStringLiteral("T"));

    // The first word is never taken off this way.
    resetGenerator();
    placeWord(QStringLiteral("CAT"), 5, 5, 2);
    GeneratorOps::removeold(1);
    EXPECT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(Globals.letter(5, 5), QStringLiteral("C"));
}

// CAT typed first (across from (12, 10)), ACT typed next (down over CAT's A). Relocate walks
// ACT to the next place in search order and then back, keeping its clue.
TEST_F(GeneratorTest, RelocationWalksThroughTheFittingPlaces)
{
    Globals.startpos = 2;
    for (const auto &[word, clue] : {std::pair{"CAT", "pet"}, std::pair{"ACT", "deed"}}) {
        enterWord(QString::fromLatin1(word), QString::fromLatin1(clue));
        Globals.currentclue = QString::fromLatin1(clue);
        Globals.Setwords();
    }
    ASSERT_EQ(Globals.totalwords, 2);
    ASSERT_EQ(lastPlace(), (Place{1, 13, 10}));
    EXPECT_EQ(Globals.relnum, 1);
    EXPECT_EQ(Globals.reolet, 3);
    EXPECT_EQ(Globals.renlet, 1);

    const std::vector<Place> walk = {{1, 14, 8}, {1, 13, 10}, {1, 14, 8}};
    for (const Place &expected : walk) {
        relocateLast();
        ASSERT_EQ(Globals.totalwords, 2);
        EXPECT_EQ(lastPlace(), expected);
        EXPECT_EQ(Globals.list(2), QStringLiteral("ACT"));
        EXPECT_EQ(Globals.clist(2), QStringLiteral("deed"));
        EXPECT_EQ(Globals.Oldir, 1);
        EXPECT_EQ(view.placedRows, (QStringList{"CAT", "ACT"}));
        expectGridConsistent();
    }
    EXPECT_TRUE(dialogs.messages().empty());
}

// A saved position that was never set or points past the placed words only delays the search.
TEST_F(GeneratorTest, RelocationFromAStalePositionStillFindsAPlace)
{
    placeWord(QStringLiteral("CAT"), 12, 10, 2);
    placeWord(QStringLiteral("ACT"), 13, 10, 1, QStringLiteral("deed"));
    Globals.relnum = 150;
    Globals.reolet = 7;
    Globals.renlet = 9;
    relocateLast();
    EXPECT_EQ(lastPlace(), (Place{1, 13, 10}));
    EXPECT_EQ(Globals.relnum, 1);
    expectGridConsistent();
}

// A word placed by hand away from every other word can cross nothing: after one full pass the
// relocation puts it back with its clue and says so, instead of searching for ever.
TEST_F(GeneratorTest, RelocationWithNoPlacePutsTheWordBack)
{
    placeWord(QStringLiteral("CAT"), 5, 5, 2);
    placeWord(QStringLiteral("DOG"), 15, 10, 1, QStringLiteral("bark"));
    Globals.relnum = 1;
    Globals.reolet = 2;
    Globals.renlet = 1;

    relocateLast();

    ASSERT_EQ(Globals.totalwords, 2);
    EXPECT_EQ(lastPlace(), (Place{1, 15, 10}));
    EXPECT_EQ(Globals.list(2), QStringLiteral("DOG"));
    EXPECT_EQ(Globals.clist(2), QStringLiteral("bark"));
    EXPECT_EQ(Globals.letter(15, 12), QStringLiteral("G"));
    EXPECT_EQ(Globals.relnum, 1);
    EXPECT_EQ(Globals.reolet, 2);
    EXPECT_EQ(Globals.renlet, 1);
    EXPECT_EQ(view.placedRows, (QStringList{"CAT", "DOG"}));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("Relocation Error"));
    expectGridConsistent();
}

// Called without the removal before it, the relocation has no place to put the word back: it
// lists the word as unused and says so.
TEST_F(GeneratorTest, RelocationWithoutRemovalListsTheWordAsUnused)
{
    placeWord(QStringLiteral("CAT"), 5, 5, 2);
    Globals.currword = QStringLiteral("DOG");
    Globals.relosearch2();
    EXPECT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(Globals.ucnt, 1);
    EXPECT_EQ(view.unusedRows, QStringList{"DOG"});
    EXPECT_EQ(view.unusedCaption, QStringLiteral("Unused (1)"));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("Relocation Error"));
}

} // namespace
