// The print-options row of each puzzle kind. What the rows open is tested through File > Print
// and the print tool (PrintCommandsTest) and the crossword's window (PrintWndTest).
#include "formats/KindTable.h"
#include "maker/printoptions/PrintOptionsTable.h"

#include <gtest/gtest.h>

TEST(PrintOptionsTable, EveryKindHasExactlyOneRow)
{
    EXPECT_EQ(formats::kindWithoutOneRow(maker::printOptionsTable()), std::nullopt);
    EXPECT_TRUE(formats::hasOneRowPerKind(maker::printOptionsTable()));
}

TEST(PrintOptionsTable, AKindWithoutAWindowShowsNothing)
{
    EXPECT_FALSE(maker::showPrintOptions(formats::PuzzleKind::None, nullptr));
    for (const maker::PrintOptionsRow &row : maker::printOptionsTable()) {
        if (!row.show) {
            EXPECT_FALSE(maker::showPrintOptions(row.kind, nullptr)) << formats::storedNumber(row.kind);
        }
    }
}
