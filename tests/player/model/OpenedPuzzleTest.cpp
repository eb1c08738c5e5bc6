// A puzzle opened on either road starts with no current answer: what was picked and typed in
// the puzzle before it reaches neither typing nor Clear Word in the opened one.
#include "player/model/Clearing.h"
#include "player/model/ClueSelection.h"
#include "player/model/LetterEntry.h"

#include "ModelTest.h"

using player::ClueList;
using player::Globals;
using namespace playertest;

namespace {

class OpenedPuzzleTest : public ModelTest
{
protected:
    // The solver's letters of the grid's cells, row by row, "." for an empty cell.
    static QString typedCells()
    {
        QString cells;
        for (int row = 1; row <= Globals.yzone; ++row)
            for (int column = 1; column <= Globals.xzone; ++column)
                cells += Globals.pletter(column, row).isEmpty() ? QStringLiteral(".") : Globals.pletter(column, row);
        return cells;
    }
};

TEST_F(OpenedPuzzleTest, NoAnswerIsCurrentSoTypingAndClearWordChangeNothing)
{
    // The fixture's 4 x 3 puzzle holds the solver's letters; CAT runs across from (1, 1).
    const QString path = file(QStringLiteral("Solved.qzp"), readBytes(fixture("solved-4x3.qzp")));
    for (bool fileOpen : {false, true}) {
        SCOPED_TRACE(fileOpen ? "File > Open" : "handed over");
        player::resetGlobals();
        handOver(path);
        const QString restored = typedCells();
        ASSERT_TRUE(player::selectClueRow(Globals, view, ClueList::Across, 1));
        ASSERT_TRUE(player::typeKey(Globals, view, QStringLiteral("x")));
        ASSERT_NE(typedCells(), restored);

        if (fileOpen)
            openCommand(path);
        else
            handOver(path);
        ASSERT_TRUE(dialogs.messages().empty());
        EXPECT_EQ(typedCells(), restored);
        EXPECT_EQ(view.playpick, 0);
        EXPECT_EQ(view.playdir, 0);
        EXPECT_EQ(view.answerlength, 0);
        EXPECT_EQ(view.letterlength, 0);
        EXPECT_EQ(view.currentletter, 0);
        EXPECT_FALSE(view.highlightShown);

        const int beeps = dialogs.beeps();
        EXPECT_FALSE(player::typeKey(Globals, view, QStringLiteral("z")));
        EXPECT_EQ(dialogs.beeps(), beeps + 1);
        EXPECT_FALSE(player::typeKey(Globals, view, QStringLiteral("\b")));
        // Clear Word as the window runs it, on its current answer.
        player::clearAnswer(Globals, view.playpick, view.playdir);
        EXPECT_EQ(typedCells(), restored);
    }
}

} // namespace
