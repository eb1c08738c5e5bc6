// The print engine's row of each puzzle kind. What the rows draw is tested through the
// dispatcher (DispatcherTest) and the report body (ReportBodyTest).
#include "formats/KindTable.h"
#include "maker/print/SheetTable.h"

#include <gtest/gtest.h>

TEST(SheetTable, EveryKindHasExactlyOneRow)
{
    EXPECT_EQ(formats::kindWithoutOneRow(maker::sheetTable()), std::nullopt);
    EXPECT_TRUE(formats::hasOneRowPerKind(maker::sheetTable()));
    EXPECT_EQ(maker::sheetsOfKind(formats::PuzzleKind::None), nullptr);
}
