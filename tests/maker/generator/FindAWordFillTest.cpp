// The find-a-word fill of the second grid and its placement at one cell.

#include "FindAWordGridChecks.h"

#include "maker/model/Globals.h"
#include "platform/Random.h"
#include "support/MakerTest.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using maker::Globals;
using secondgrid::setWords;

namespace {

class FindAWordFill : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        // Also run again by the cases of a table.
        maker::resetGlobals();
        Globals.wordir(0) = 2;
        Globals.wordir(1) = 4;
        Globals.wordir(2) = 8;
        Globals.lettercase = 1;
        Globals.fxzone = 20;
        Globals.fyzone = 20;
        platform::Random::seed(20240607);
    }

    // Places currword at one cell in one direction.
    static int tryAt(const QString &word, int code, int x, int y)
    {
        Globals.currword = word;
        Globals.pdir = code;
        Globals.Tryfword(x, y);
        return Globals.check;
    }
};

std::vector<QString> shortWords(int count)
{
    static const char *pool[] = {"CAT", "DOG", "EMU", "FOX", "GNU", "HEN", "YAK", "OWL", "APE", "ELK",
                                 "RAM", "BAT", "COD", "EEL", "JAY", "KOI", "LARK", "MOLE", "NEWT", "ORCA",
                                 "PUMA", "SEAL", "TOAD", "WREN", "BEAR", "CROW", "DOVE", "HARE", "IBIS", "LYNX",
                                 "MINK", "SWAN", "WOLF", "ZEBU", "GOAT", "HAWK", "KIWI", "LION", "MULE", "TUNA"};
    std::vector<QString> words;
    for (int i = 0; i < count; ++i)
        words.push_back(QString::fromLatin1(pool[i % 40]));
    return words;
}

} // namespace

TEST_F(FindAWordFill, EachCodeRunsItsWayAndMayEndOnTheEdges)
{
    struct Case
    {
        int code;
        int x, y;       // start that ends the word on an edge or a corner
        int badX, badY; // start one cell too far
    };
    // A 6 x 5 grid; "ABC" is three letters long.
    const Case cases[] = {
        {1, 2, 3, 2, 4}, {2, 4, 1, 5, 1}, {3, 6, 3, 6, 2}, {4, 3, 5, 2, 5},
        {5, 3, 3, 2, 3}, {6, 4, 3, 5, 3}, {7, 4, 3, 4, 4}, {8, 3, 3, 2, 3},
    };
    for (const Case &c : cases) {
        SetUp();
        Globals.fxzone = 6;
        Globals.fyzone = 5;
        SCOPED_TRACE(c.code);
        EXPECT_EQ(tryAt("ABC", c.code, c.badX, c.badY), 0);
        EXPECT_EQ(Globals.ftotalwords, 0);
        ASSERT_EQ(tryAt("ABC", c.code, c.x, c.y), 1);
        const secondgrid::Step s = secondgrid::stepOf(c.code);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Globals.fletter(c.x + k * s.dx, c.y + k * s.dy), QString(QChar('A' + k)));
        EXPECT_EQ(Globals.ftotalwords, 1);
        EXPECT_EQ(Globals.flistd(1), c.code);
        EXPECT_EQ(Globals.flistx(1), c.x);
        EXPECT_EQ(Globals.flisty(1), c.y);
    }
}

TEST_F(FindAWordFill, PlacementSharesOnlyAgreeingLettersIgnoringCase)
{
    Globals.currentclue = "a clue";
    ASSERT_EQ(tryAt("house", 2, 1, 1), 1);
    EXPECT_EQ(Globals.fletter(1, 1), "h"); // the cell keeps the word's own case
    EXPECT_EQ(Globals.flist(1), "HOUSE");  // the list is re-cased
    EXPECT_EQ(Globals.currfclues(1), "a clue");

    EXPECT_EQ(tryAt("SEA", 1, 4, 1), 1);   // crosses at the s of house
    EXPECT_EQ(Globals.fletter(4, 1), "S"); // a shared cell takes the newer word's letter
    EXPECT_EQ(tryAt("HOT", 2, 1, 1), 0);   // t against u
    EXPECT_EQ(tryAt("HOUSE", 2, 1, 1), 1); // the same word over itself is listed again
    EXPECT_EQ(tryAt("OU", 2, 2, 1), 1);    // wholly inside another word
    EXPECT_EQ(Globals.ftotalwords, 4);

    Globals.lettercase = 0;
    EXPECT_EQ(tryAt("SEAL", 1, 4, 1), 1);
    EXPECT_EQ(Globals.flist(5), "seal");
    secondgrid::expectWordsInGrid();
}

TEST_F(FindAWordFill, PlacementRefusesEmptyWordsAndUnknownCodes)
{
    EXPECT_EQ(tryAt("", 1, 1, 1), 0);
    EXPECT_EQ(tryAt("AB", 0, 1, 1), 0);
    EXPECT_EQ(tryAt("AB", 9, 1, 1), 0);
    EXPECT_EQ(tryAt("AB", 2, 0, 1), 0); // row and column 0 are not part of the grid
    EXPECT_EQ(tryAt("AB", 1, 1, 0), 0);
    EXPECT_EQ(Globals.ftotalwords, 0);
}

TEST_F(FindAWordFill, EachDirectionSettingDrawsItsCodes)
{
    // The code is the first draw of a try: a fraction just below 1 gives the highest code.
    const struct
    {
        int setting;
        int highest;
    } cases[] = {{0, 2}, {1, 4}, {2, 8}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting);
        SetUp();
        Globals.direction = c.setting;
        setWords({"AB"});
        platform::ScriptedRandom script({0.999, 0.5, 0.5});
        Globals.SetFwords();
        ASSERT_EQ(Globals.ftotalwords, 1);
        EXPECT_EQ(Globals.flistd(1), c.highest);
        EXPECT_EQ(Globals.flistx(1), 11);
        EXPECT_EQ(Globals.flisty(1), 11);
    }

    // Over many fills exactly the setting's codes are used.
    const std::set<int> expected[] = {{1, 2}, {1, 2, 3, 4}, {1, 2, 3, 4, 5, 6, 7, 8}};
    for (int setting = 0; setting <= 2; ++setting) {
        SCOPED_TRACE(setting);
        SetUp();
        Globals.direction = setting;
        setWords(shortWords(30));
        std::set<int> used;
        for (int run = 0; run < 20; ++run) {
            Globals.SetFwords();
            secondgrid::expectWordsInGrid();
            for (int k = 1; k <= Globals.ftotalwords; ++k)
                used.insert(Globals.flistd(k));
        }
        EXPECT_EQ(used, expected[setting]);
    }
}

TEST_F(FindAWordFill, SettingOutsideTheRangeCountsAsTwoDirections)
{
    for (int setting : {-1, 3, 99}) {
        SCOPED_TRACE(setting);
        SetUp();
        Globals.direction = setting;
        setWords(shortWords(30));
        {
            platform::ScriptedRandom script({0.999, 0.0, 0.0});
            Globals.SetFwords();
        }
        ASSERT_GE(Globals.ftotalwords, 1);
        EXPECT_EQ(Globals.flistd(1), 2);
        for (int k = 1; k <= Globals.ftotalwords; ++k)
            EXPECT_TRUE(Globals.flistd(k) == 1 || Globals.flistd(k) == 2);
        EXPECT_EQ(Globals.direction, setting); // read, not rewritten
    }
}

TEST_F(FindAWordFill, FillHidesEveryWordAndStopsAtThirty)
{
    Globals.direction = 2;
    setWords(shortWords(40));
    Globals.fletter(0, 0) = "Q"; // stale content anywhere is cleared
    Globals.fletter(25, 20) = "Q";
    Globals.SetFwords();
    EXPECT_EQ(Globals.ftotalwords, 30);
    secondgrid::expectWordsInGrid();
    // Short words in a 20 x 20 grid always find a place, so they are the first thirty in order.
    for (int k = 1; k <= 30; ++k) {
        EXPECT_EQ(Globals.flist(k), Globals.fwords(k));
        EXPECT_EQ(Globals.currfclues(k), Globals.fclues(k));
    }
    EXPECT_TRUE(Globals.fletter(0, 0).isEmpty());
    EXPECT_TRUE(Globals.fletter(25, 20).isEmpty());

    // A new fill starts again from an empty grid and list.
    setWords({"QUIZ"});
    Globals.SetFwords();
    EXPECT_EQ(Globals.ftotalwords, 1);
    EXPECT_EQ(Globals.flist(1), "QUIZ");
    secondgrid::expectWordsInGrid();
}

TEST_F(FindAWordFill, EmptyWordsAreSkipped)
{
    setWords({"", "OTTER", ""});
    Globals.SetFwords();
    ASSERT_EQ(Globals.ftotalwords, 1);
    EXPECT_EQ(Globals.flist(1), "OTTER");
    EXPECT_EQ(Globals.currfclues(1), "clue of OTTER");
    secondgrid::expectWordsInGrid();
}

TEST_F(FindAWordFill, WordsThatFitNowhereAreLeftOutAndTheFillEnds)
{
    // 21 letters: longer than the 20 x 20 grid every way; with two directions a word longer
    // than the width still goes down.
    Globals.fxzone = 6;
    Globals.fyzone = 12;
    setWords({"ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJ", "ABCDEFGHIJKLM"});
    Globals.SetFwords();
    ASSERT_EQ(Globals.ftotalwords, 1);
    EXPECT_EQ(Globals.flist(1), "ABCDEFGHIJ");
    EXPECT_EQ(Globals.flistd(1), 1);

    // No words, or no grid, places nothing.
    for (auto [w, h, count] : {std::tuple{20, 20, 0}, std::tuple{0, 20, 3}, std::tuple{20, 0, 3}, std::tuple{-4, -4, 3}}) {
        SetUp();
        Globals.fxzone = w;
        Globals.fyzone = h;
        setWords(shortWords(count));
        Globals.SetFwords();
        EXPECT_EQ(Globals.ftotalwords, 0);
    }
}

TEST_F(FindAWordFill, ShapeCellsStayAndNoWordPassesThem)
{
    Globals.direction = 2;
    // A checkerboard of cut-out cells leaves room for nothing longer than one letter along the
    // rows and columns, but the diagonals between the cut-outs stay open.
    auto cutOut = [](int x, int y) { return (x + y) % 2 == 0; };
    for (int x = 1; x <= 20; ++x)
        for (int y = 1; y <= 20; ++y)
            if (cutOut(x, y))
                Globals.fletter(x, y) = "~";

    Globals.Puzzleshape = 1;
    setWords(shortWords(30));
    Globals.SetFwords();
    ASSERT_GT(Globals.ftotalwords, 0);
    secondgrid::expectWordsInGrid();
    for (int k = 1; k <= Globals.ftotalwords; ++k)
        EXPECT_GE(Globals.flistd(k), 5) << "only the diagonals pass between the cut-outs";
    for (int x = 1; x <= 20; ++x)
        for (int y = 1; y <= 20; ++y)
            if (cutOut(x, y)) {
                EXPECT_EQ(Globals.fletter(x, y), "~");
            }

    // Without a shape the cut-outs are emptied.
    Globals.Puzzleshape = 0;
    setWords({});
    Globals.SetFwords();
    for (int x = 1; x <= 20; ++x)
        for (int y = 1; y <= 20; ++y)
            EXPECT_TRUE(Globals.fletter(x, y).isEmpty());
}

TEST_F(FindAWordFill, MoreWordsThanTheArraysHoldRaises)
{
    Globals.fwcnt = 201;
    EXPECT_THROW(Globals.SetFwords(), platform::IndexError);
}
