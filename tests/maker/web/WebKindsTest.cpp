// The web writers' row of each puzzle kind.
#include "formats/KindTable.h"
#include "maker/web/WebKinds.h"

#include <gtest/gtest.h>

using formats::PuzzleKind;

TEST(WebKinds, EveryKindHasOneRowAndOnlyTheStandardCrosswordWritesPages)
{
    EXPECT_EQ(formats::kindWithoutOneRow(maker::web::webKindRows()), std::nullopt);
    EXPECT_TRUE(formats::hasOneRowPerKind(maker::web::webKindRows()));
    EXPECT_TRUE(maker::web::writesWebPages(PuzzleKind::Crossword));
    EXPECT_FALSE(maker::web::writesWebPages(PuzzleKind::NoPeeky)); // a crossword's look, not its pages
    EXPECT_FALSE(maker::web::writesWebPages(PuzzleKind::None));
}
