// The clueless fill: a small crossword in the second grid on the crossword's lent size.

#include "FindAWordGridChecks.h"

#include "maker/model/Globals.h"
#include "platform/Random.h"
#include "support/MakerTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

using maker::Globals;
using secondgrid::setWords;

namespace {

const std::vector<QString> kWords = {
    "HARBOUR", "LANTERN", "CASTLE", "MEADOW", "RIVER",   "GARDEN", "PLANET",  "WINTER", "SILVER",
    "ORANGE",  "FOREST",  "BRIDGE", "CANDLE", "MARKET",  "ISLAND", "THUNDER", "PEPPER", "VELVET",
    "ANCHOR",  "BASKET",  "DRAGON", "FALCON", "HAMMER",  "JIGSAW", "KETTLE",  "LEMON",  "NAPKIN",
    "OYSTER",  "PICKLE",  "QUARTZ", "RABBIT", "SADDLE",  "TURNIP", "UMPIRE",  "WALNUT", "ZEPHYR",
};

class CluelessFill : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        // Also run again by the cases of a table.
        maker::resetGlobals();
        Globals.lettercase = 1;
        Globals.oldxzone = 25;
        Globals.oldyzone = 20;
        lend(15);
        platform::Random::seed(77);
    }

    // What the callers do before the fill: all four sizes become the second grid's.
    static void lend(int side)
    {
        Globals.xzone = Globals.yzone = Globals.fxzone = Globals.fyzone = side;
    }

    static void place(const QString &word, int dir, int x, int y)
    {
        const int k = ++Globals.ftotalwords;
        Globals.flist(k) = word;
        Globals.flistd(k) = dir;
        Globals.flistx(k) = x;
        Globals.flisty(k) = y;
        for (int i = 0; i < word.length(); ++i)
            Globals.fletter(x + (dir == 2 ? i : 0), y + (dir == 1 ? i : 0)) = word.mid(i, 1);
    }

    static void expectZonesGivenBack()
    {
        EXPECT_EQ(Globals.xzone, 25);
        EXPECT_EQ(Globals.yzone, 20);
    }
};

// The grid reads as a crossword: every run of two or more letters along a row or a column is
// exactly one placed word, and every word after the first crosses an earlier one.
void expectConsistentCrossword()
{
    secondgrid::expectWordsInGrid();
    const auto &g = Globals;
    auto isLetter = [&](int x, int y) {
        return x >= 1 && x <= g.fxzone && y >= 1 && y <= g.fyzone && !g.fletter(x, y).isEmpty()
               && g.fletter(x, y) != QLatin1String("~");
    };
    std::set<std::tuple<int, int, int, int>> runs;
    for (int y = 1; y <= g.fyzone; ++y)
        for (int x = 1; x <= g.fxzone; ++x)
            if (isLetter(x, y) && !isLetter(x - 1, y)) {
                int len = 0;
                while (isLetter(x + len, y))
                    ++len;
                if (len > 1)
                    runs.insert({2, x, y, len});
            }
    for (int x = 1; x <= g.fxzone; ++x)
        for (int y = 1; y <= g.fyzone; ++y)
            if (isLetter(x, y) && !isLetter(x, y - 1)) {
                int len = 0;
                while (isLetter(x, y + len))
                    ++len;
                if (len > 1)
                    runs.insert({1, x, y, len});
            }
    std::set<std::tuple<int, int, int, int>> words;
    for (int k = 1; k <= g.ftotalwords; ++k) {
        EXPECT_TRUE(g.flistd(k) == 1 || g.flistd(k) == 2);
        words.insert({g.flistd(k), g.flistx(k), g.flisty(k), static_cast<int>(g.flist(k).length())});
    }
    EXPECT_EQ(runs, words);

    for (int k = 2; k <= g.ftotalwords; ++k) {
        bool crosses = false;
        for (int i = 0; i < g.flist(k).length() && !crosses; ++i) {
            const int x = g.flistx(k) + (g.flistd(k) == 2 ? i : 0);
            const int y = g.flisty(k) + (g.flistd(k) == 1 ? i : 0);
            for (int j = 1; j < k && !crosses; ++j) {
                const int dx = g.flistd(j) == 2 ? 1 : 0;
                const int along = dx ? x - g.flistx(j) : y - g.flisty(j);
                crosses = (dx ? y == g.flisty(j) : x == g.flistx(j)) && along >= 0
                          && along < g.flist(j).length();
            }
        }
        EXPECT_TRUE(crosses) << g.flist(k).toStdString() << " crosses no earlier word";
    }
}

} // namespace

TEST_F(CluelessFill, BuildsAConsistentCrosswordAndGivesTheSizeBack)
{
    for (int side : {15, 20}) {
        for (int run = 0; run < 15; ++run) {
            SCOPED_TRACE(testing::Message() << side << " run " << run);
            SetUp();
            platform::Random::seed(static_cast<quint64>(1000 + run));
            lend(side);
            setWords(kWords);
            Globals.SetCWords();
            expectZonesGivenBack();
            ASSERT_GE(Globals.ftotalwords, 5);
            expectConsistentCrossword();
            EXPECT_EQ(Globals.flist(1), kWords[0]);
            // The first word starts in the upper-left quarter.
            EXPECT_LE(Globals.flistx(1), side / 2 + 1);
            EXPECT_LE(Globals.flisty(1), side / 2 + 1);
            // Placed in input order: later words follow earlier ones in the list.
            int last = 0;
            for (int k = 1; k <= Globals.ftotalwords; ++k) {
                const auto at = std::find(kWords.begin() + last, kWords.end(), Globals.flist(k));
                ASSERT_NE(at, kWords.end());
                last = static_cast<int>(at - kWords.begin()) + 1;
            }
        }
    }
}

TEST_F(CluelessFill, FirstWordDrawsDirectionThenColumnThenRowInTheQuarter)
{
    const struct
    {
        int side;
        std::vector<double> fractions;
        int dir, x, y;
    } cases[] = {
        {15, {0.0, 0.99, 0.0}, 1, 8, 1},
        {15, {0.99, 0.0, 0.99}, 2, 1, 8},
        {20, {0.6, 0.99, 0.99}, 2, 10, 10},
    };
    for (const auto &c : cases) {
        SetUp();
        lend(c.side);
        setWords({"MEADOW"});
        platform::ScriptedRandom script(c.fractions);
        Globals.SetCWords();
        ASSERT_EQ(Globals.ftotalwords, 1);
        EXPECT_EQ(Globals.flistd(1), c.dir);
        EXPECT_EQ(Globals.flistx(1), c.x);
        EXPECT_EQ(Globals.flisty(1), c.y);
        expectZonesGivenBack();
    }
}

TEST_F(CluelessFill, FirstWordThatFitsNowhereHandsOnToTheNextWord)
{
    // Sixteen letters fit neither side of 15; the empty line is skipped.
    setWords({"ABCDEFGHIJKLMNOP", "", "LEMON", "MELON", "ABCDEFGHIJKLMNOPQ"});
    Globals.SetCWords();
    expectZonesGivenBack();
    ASSERT_EQ(Globals.ftotalwords, 2);
    EXPECT_EQ(Globals.flist(1), "LEMON");
    EXPECT_EQ(Globals.flist(2), "MELON");
    expectConsistentCrossword();

    // Nothing that can be placed at all still ends.
    SetUp();
    setWords({"ABCDEFGHIJKLMNOP", "QRSTUVWXYZABCDEFG"});
    Globals.SetCWords();
    EXPECT_EQ(Globals.ftotalwords, 0);
    expectZonesGivenBack();

    // Nor does a shape that leaves no room.
    SetUp();
    Globals.Puzzleshape = 1;
    for (int x = 1; x <= 15; ++x)
        for (int y = 1; y <= 15; ++y)
            Globals.fletter(x, y) = "~";
    setWords({"LEMON", "MELON"});
    Globals.SetCWords();
    EXPECT_EQ(Globals.ftotalwords, 0);
    EXPECT_EQ(Globals.fletter(15, 15), "~");
    expectZonesGivenBack();
}

TEST_F(CluelessFill, SizeIsGivenBackOnEveryExit)
{
    setWords({});
    Globals.SetCWords();
    EXPECT_EQ(Globals.ftotalwords, 0);
    expectZonesGivenBack();

    // Errors reach the caller, with the crossword's size already back.
    SetUp();
    Globals.fwcnt = 201;
    EXPECT_THROW(Globals.SetCWords(), platform::IndexError);
    expectZonesGivenBack();

    // A lent size beyond the grid arrays raises as soon as a word reaches past them.
    SetUp();
    lend(30);
    setWords({"ABCDEFGHIJKLMNOPQRSTUVWXYZ"});
    EXPECT_THROW(Globals.SetCWords(), platform::IndexError);
    expectZonesGivenBack();
}

TEST_F(CluelessFill, WordWithoutCrossingIsDroppedAndTheNextIsTried)
{
    Globals.lettercase = 0;
    setWords({"Cat", "XYZ", "act"});
    platform::ScriptedRandom script({0.99, 0.0, 0.0}); // across from (1, 1)
    Globals.SetCWords();
    ASSERT_EQ(Globals.ftotalwords, 2);
    EXPECT_EQ(Globals.flist(1), "cat");
    EXPECT_EQ(Globals.flist(2), "act"); // crosses the a of Cat whatever the case
    EXPECT_EQ(Globals.flistd(2), 1);
    EXPECT_EQ(Globals.flistx(2), 2);
    EXPECT_EQ(Globals.flisty(2), 1);
    EXPECT_EQ(Globals.fletter(1, 1), "C");
    EXPECT_EQ(Globals.fletter(2, 1), "a");
    expectConsistentCrossword();
    expectZonesGivenBack();
}

TEST_F(CluelessFill, SearchTriesTheNewestWordFirstAndKeepsItsPosition)
{
    lend(10);
    place("CAT", 2, 2, 2);
    place("TEN", 2, 2, 8);
    Globals.currword = "TO";
    Globals.check = 1;
    Globals.searchfwords();
    ASSERT_EQ(Globals.check, 1);
    ASSERT_EQ(Globals.ftotalwords, 3);
    EXPECT_EQ(Globals.flistd(3), 1);
    EXPECT_EQ(Globals.flistx(3), 2);
    EXPECT_EQ(Globals.flisty(3), 8);
    EXPECT_EQ(Globals.fletter(2, 9), "O");
    EXPECT_EQ(Globals.relnum, 2);
    EXPECT_EQ(Globals.reolet, 1);
    EXPECT_EQ(Globals.renlet, 2);

    // No crossing at all: nothing changes, the fit flag ends at 0.
    Globals.currword = "XYZ";
    Globals.search = 1;
    Globals.check = 1;
    Globals.searchfwords();
    EXPECT_EQ(Globals.check, 0);
    EXPECT_EQ(Globals.search, 0);
    EXPECT_EQ(Globals.ftotalwords, 3);

    // Within a placed word each letter's occurrences are tried left to right: the first A of
    // BANANA is blocked below, so the word crosses the second one.
    SetUp();
    lend(10);
    place("BANANA", 2, 2, 1);
    Globals.fletter(3, 3) = "Q";
    Globals.currword = "AXE";
    Globals.searchfwords();
    ASSERT_EQ(Globals.check, 1);
    EXPECT_EQ(Globals.flistx(2), 5);
    EXPECT_EQ(Globals.flisty(2), 1);
    EXPECT_EQ(Globals.relnum, 1);
    EXPECT_EQ(Globals.reolet, 4);
    EXPECT_EQ(Globals.renlet, 2);

    // With nothing placed there is nothing to search.
    SetUp();
    Globals.currword = "TO";
    Globals.check = 1;
    Globals.searchfwords();
    EXPECT_EQ(Globals.check, 0);
    EXPECT_EQ(Globals.ftotalwords, 0);
}

TEST_F(CluelessFill, FitTestKeepsWordsApartExceptAtCrossings)
{
    struct Case
    {
        const char *what;
        QString word;
        int dir, x, y;
        int expected;
        std::vector<std::tuple<int, int, QString>> extra = {};
        int stateX = 0, stateY = 0; // a crossword cell set aside (state 1)
    };
    // CAT runs across from (3, 3) in a 10 x 10 grid.
    const Case cases[] = {
        {"crossing at the start beside both neighbours", "ACE", 1, 4, 3, 1},
        {"crossing letters ignore case", "ace", 1, 4, 3, 1},
        {"crossing in the middle", "BCE", 1, 3, 2, 1},
        {"crossing at the end", "XA", 1, 4, 2, 1},
        {"alongside below the start", "DOG", 2, 3, 4, 0},
        {"alongside a letter", "SAD", 1, 6, 2, 0},
        {"over a word in its own line", "CATS", 2, 3, 3, 0},
        {"continuing a word", "TO", 2, 5, 3, 0},
        {"running into a word across", "OX", 2, 1, 3, 0},
        {"running into a word down", "BO", 1, 4, 1, 0},
        {"cell above the start filled", "AN", 1, 4, 3, 0, {{4, 2, "Q"}}},
        {"two crossings in a row", "XAD", 1, 4, 2, 0, {{4, 4, "D"}}},
        {"a different letter in the way", "BOX", 1, 3, 2, 0},
        {"past the bottom", "ABCDEFGHIJK", 1, 1, 1, 0},
        {"past the right edge", "ABCDEFGHIJK", 2, 1, 1, 0},
        {"reaches the last row", "ABCDEFGH", 1, 9, 3, 1},
        {"reaches the last column", "ABCD", 2, 7, 6, 1},
        {"set-aside crossword cell at an across start", "ON", 2, 6, 6, 0, {}, 6, 6},
        {"set-aside cell in column 1 is no bar", "ON", 2, 1, 6, 1, {}, 1, 6},
        {"set-aside cell under a down start is no bar", "ON", 1, 6, 6, 1, {}, 6, 6},
        {"through a cut-out cell", "NO", 2, 7, 8, 0, {{8, 8, "~"}}},
        {"alongside a cut-out cell", "NO", 2, 7, 7, 0, {{8, 8, "~"}}},
        {"start outside the grid", "ON", 2, 0, 6, 0},
        {"unknown direction", "ON", 3, 6, 6, 0},
        {"empty word", "", 2, 6, 6, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        lend(10);
        place("CAT", 2, 3, 3);
        for (const auto &[x, y, letter] : c.extra)
            Globals.fletter(x, y) = letter;
        if (c.stateX > 0)
            Globals.grid(c.stateX, c.stateY) = 1;
        Globals.currword = c.word;
        Globals.pdir = c.dir;
        Globals.check = 1 - c.expected;
        Globals.checkFfit(c.x, c.y);
        EXPECT_EQ(Globals.check, c.expected);
        EXPECT_EQ(Globals.ftotalwords, 1); // the test writes nothing
        EXPECT_TRUE(Globals.fletter(3, 2).isEmpty());
    }
}
