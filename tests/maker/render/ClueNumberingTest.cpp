// Clue numbering: numbers follow the grid's scan order from where placed words start, and
// the across and down lists point at the right words.
#include "RenderFixture.h"

#include <vector>

using maker::Globals;
using rendertest::RenderFixture;

namespace {

struct Word
{
    const char *text;
    int dir;
    int column;
    int row;
};

struct Numbered
{
    int column;
    int row;
    int number;
};

// An entry of a list: its number and the placed word (by its position in the case's words).
struct Entry
{
    int number;
    int word;
};

struct NumberingCase
{
    const char *name;
    int columns;
    int rows;
    std::vector<Word> words;
    std::vector<Numbered> numbered; // every cell with a number; all other cells hold 0
    std::vector<Entry> across;
    std::vector<Entry> down;
};

class ClueNumberingTest : public RenderFixture
{
};

TEST_F(ClueNumberingTest, NumbersAndListsFollowTheGridNotThePlacementOrder)
{
    const std::vector<NumberingCase> cases = {
        {"single across word in the corner", 5, 5, {{"CAT", 2, 1, 1}}, {{1, 1, 1}}, {{1, 1}}, {}},
        {"down and across share a start cell; the next start gets the next number",
         6,
         6,
         {{"CAT", 2, 1, 1}, {"COW", 1, 1, 1}, {"TOE", 1, 3, 1}},
         {{1, 1, 1}, {3, 1, 2}},
         {{1, 1}},
         {{1, 2}, {2, 3}}},
        {"rows before columns, whatever the order of placement",
         6,
         6,
         {{"ON", 2, 1, 2}, {"AT", 2, 3, 1}},
         {{3, 1, 1}, {1, 2, 2}},
         {{1, 2}, {2, 1}},
         {}},
        {"a one-letter word is numbered like any other", 5, 5, {{"A", 1, 2, 2}}, {{2, 2, 1}}, {}, {{1, 1}}},
        {"three words in one cell get nothing and use no number",
         6,
         6,
         {{"AB", 2, 1, 1}, {"AC", 1, 1, 1}, {"AD", 2, 1, 1}, {"EF", 2, 1, 4}},
         {{1, 4, 1}},
         {{1, 4}},
         {}},
        {"a start cell that is empty or outside the grid gets nothing",
         4,
         4,
         {{"ABC", 2, 1, 1}, {"", 2, 1, 3}, {"XY", 2, 5, 1}},
         {{1, 1, 1}},
         {{1, 1}},
         {}},
        {"a direction that is neither down nor across gets nothing", 5, 5, {{"CAT", 7, 1, 1}}, {}, {}, {}},
        {"two across words in one cell: one number, one across entry for the later word",
         6,
         6,
         {{"AB", 2, 1, 1}, {"ABC", 2, 1, 1}},
         {{1, 1, 1}},
         {{1, 2}},
         {}},
    };

    for (int pass = 0; pass < 2; ++pass)
    for (const NumberingCase &c : cases) {
        SCOPED_TRACE(std::string(c.name) + (pass == 1 ? " (second grid)" : ""));
        maker::resetGlobals();
        grid(c.columns, c.rows);
        std::vector<int> index;
        for (const Word &w : c.words)
            index.push_back(place(QString::fromLatin1(w.text), w.dir, w.column, w.row));

        // The second grid, a copy of the crossword, is numbered by the same rule; the crossword
        // is cleared first so that the second walk can read nothing of it.
        const bool second = pass == 1;
        if (second) {
            Globals.fletter = Globals.letter;
            Globals.fxzone = Globals.xzone;
            Globals.fyzone = Globals.yzone;
            Globals.ftotalwords = Globals.totalwords;
            for (int k = 1; k <= Globals.totalwords; ++k) {
                Globals.flistx(k) = Globals.listx(k);
                Globals.flisty(k) = Globals.listy(k);
                Globals.flistd(k) = Globals.listd(k);
            }
            Globals.letter.fill(QString());
            grid(0, 0);
            Globals.totalwords = 0;
            maker::EditorRenderers::cluefnum(Globals);
        } else {
            maker::EditorRenderers::cluenum();
        }

        for (int x = 0; x <= 25; ++x) {
            for (int y = 0; y <= 20; ++y) {
                int expected = 0;
                for (const Numbered &n : c.numbered)
                    if (n.column == x && n.row == y)
                        expected = n.number;
                ASSERT_EQ(Globals.clnum(x, y), expected) << "cell " << x << "," << y;
            }
        }
        ASSERT_EQ(Globals.ac, static_cast<int>(c.across.size()));
        for (size_t k = 0; k < c.across.size(); ++k) {
            EXPECT_EQ(Globals.aq(static_cast<int>(k) + 1), c.across[k].number);
            EXPECT_EQ(Globals.acl(static_cast<int>(k) + 1), index[static_cast<size_t>(c.across[k].word - 1)]);
        }
        ASSERT_EQ(Globals.dc, static_cast<int>(c.down.size()));
        for (size_t k = 0; k < c.down.size(); ++k) {
            EXPECT_EQ(Globals.dq(static_cast<int>(k) + 1), c.down[k].number);
            EXPECT_EQ(Globals.dcl(static_cast<int>(k) + 1), index[static_cast<size_t>(c.down[k].word - 1)]);
        }
    }
}

TEST_F(ClueNumberingTest, ARunClearsTheWholeGridButKeepsListPositionsPastTheEnd)
{
    // What an earlier run on a larger grid left: a number far out and two across entries.
    Globals.clnum(18, 14) = 2;
    Globals.clnum(25, 20) = 9;
    Globals.aq(2) = 2;
    Globals.acl(2) = 2;
    grid(5, 5);
    place("AB", 2, 1, 1);
    Globals.letter(18, 14) = QStringLiteral("C");

    maker::EditorRenderers::cluenum();

    EXPECT_EQ(Globals.clnum(18, 14), 0);
    EXPECT_EQ(Globals.clnum(25, 20), 0);
    EXPECT_EQ(Globals.ac, 1);
    EXPECT_EQ(Globals.aq(2), 2);
    EXPECT_EQ(Globals.acl(2), 2);
}

TEST_F(ClueNumberingTest, NoPlacedWordsLeavesEmptyListsAndTouchesNoPosition)
{
    Globals.letter(2, 2) = QStringLiteral("A");
    Globals.clnum(2, 2) = 4;
    Globals.aq(1) = 7;
    Globals.dcl(1) = 3;
    maker::EditorRenderers::cluenum();
    EXPECT_EQ(Globals.clnum(2, 2), 0);
    EXPECT_EQ(Globals.ac, 0);
    EXPECT_EQ(Globals.dc, 0);
    EXPECT_EQ(Globals.aq(1), 7);
    EXPECT_EQ(Globals.dcl(1), 3);
}

TEST_F(ClueNumberingTest, TwoHundredAcrossStartsAllGetTheirEntries)
{
    // 200 one-letter across words, ten in each of 20 rows: every placed word starts a clue.
    grid(25, 20);
    for (int row = 1; row <= 20; ++row)
        for (int column = 1; column <= 19; column += 2)
            place(QStringLiteral("A"), 2, column, row);
    ASSERT_EQ(Globals.totalwords, 200);

    ASSERT_NO_THROW(maker::EditorRenderers::cluenum());
    ASSERT_EQ(Globals.ac, 200);
    EXPECT_EQ(Globals.dc, 0);
    for (int k = 1; k <= 200; ++k) {
        EXPECT_EQ(Globals.aq(k), k);
        EXPECT_EQ(Globals.acl(k), k);
    }
    EXPECT_EQ(Globals.clnum(19, 20), 200);
}

} // namespace
