// The model's row of each puzzle kind. What the rows say is tested where it shows: titles and
// instructions (TitlesTest), the player file's kind (PlayerFileTest), the size tool (ToolbarTest).
#include "formats/KindTable.h"
#include "maker/model/PuzzleKinds.h"

#include <gtest/gtest.h>

TEST(PuzzleKindRows, EveryKindHasExactlyOneRow)
{
    EXPECT_EQ(formats::kindWithoutOneRow(maker::puzzleKindRows()), std::nullopt);
    EXPECT_TRUE(formats::hasOneRowPerKind(maker::puzzleKindRows()));
}
