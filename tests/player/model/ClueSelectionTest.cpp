// Clue selection in the model: a row makes its answer the current one with a fresh entry
// position, and the clue field shows its clue.
#include "player/model/ClueSelection.h"

#include "ModelTest.h"
#include "player/support/SmallPuzzle.h"

using player::ClueList;
using player::Globals;
using player::selectClueRow;
using namespace playertest;

namespace {

class ClueSelectionTest : public ModelTest
{
protected:
    ClueSelectionTest() { smallPuzzle(); }
};

TEST_F(ClueSelectionTest, ARowMakesItsAnswerCurrentWithAFreshEntry)
{
    struct Case
    {
        ClueList list;
        int row;
        int answer;
        int direction;
        int length;
        const char *clue;
    };
    const Case cases[] = {
        {ClueList::Across, 1, 1, 2, 3, "Pet that purrs"},
        {ClueList::Down, 1, 2, 1, 3, "Farm animal"},
        {ClueList::Across, 2, 3, 2, 3, "Spider's home"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clue);
        Globals.playwords(c.answer) = "XY";
        Globals.pletter(1, 1) = "X";
        view.letterlength = view.currentletter = 2;
        view.highlightShown = false;

        EXPECT_TRUE(selectClueRow(Globals, view, c.list, c.row));
        EXPECT_EQ(view.playpick, c.answer);
        EXPECT_EQ(view.playdir, c.direction);
        EXPECT_EQ(view.answerlength, c.length);
        EXPECT_EQ(view.letterlength, 0);
        EXPECT_EQ(view.currentletter, 0);
        EXPECT_EQ(view.clue, c.clue);
        EXPECT_EQ(view.oldplaypick, c.answer);
        EXPECT_TRUE(view.highlightShown);
        // The typed letters of the answer are forgotten; its cells keep theirs.
        EXPECT_EQ(Globals.playwords(c.answer), "");
        EXPECT_EQ(Globals.pletter(1, 1), "X");
    }
}

TEST_F(ClueSelectionTest, AnAnswerWithoutAClueIsSelectedAllTheSame)
{
    Globals.clist(3).clear();
    selectClueRow(Globals, view, ClueList::Down, 1);
    view.clue = "left over";

    EXPECT_TRUE(selectClueRow(Globals, view, ClueList::Across, 2));
    EXPECT_EQ(view.playpick, 3);
    EXPECT_EQ(view.playdir, 2);
    EXPECT_EQ(view.clue, "");
}

TEST_F(ClueSelectionTest, NoRowOrNoPuzzleLeavesTheCurrentAnswer)
{
    selectClueRow(Globals, view, ClueList::Across, 1);
    view.letterlength = view.currentletter = 1;
    Globals.playwords(1) = "C";

    // No selected row: only the clue field is emptied.
    view.clue = "left over";
    EXPECT_FALSE(selectClueRow(Globals, view, ClueList::Down, 0));
    EXPECT_EQ(view.clue, "");
    EXPECT_EQ(view.playpick, 1);
    EXPECT_EQ(view.letterlength, 1);
    EXPECT_EQ(Globals.playwords(1), "C");

    // Without a puzzle the clue shows, and nothing becomes current.
    Globals.totalwords = 0;
    view.highlightShown = false;
    EXPECT_FALSE(selectClueRow(Globals, view, ClueList::Down, 1));
    EXPECT_EQ(view.clue, "Farm animal");
    EXPECT_EQ(view.playpick, 1);
    EXPECT_EQ(view.playdir, 2);
    EXPECT_FALSE(view.highlightShown);
}

} // namespace
