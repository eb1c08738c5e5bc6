#include "formats/PuzzleKind.h"

#include <gtest/gtest.h>

using formats::PuzzleKind;

TEST(PuzzleKind, EveryKindComesBackFromItsStoredNumberAndNoOtherNumberNamesOne)
{
    int previous = 0;
    for (PuzzleKind kind : formats::kAllPuzzleKinds) {
        const int number = formats::storedNumber(kind);
        EXPECT_GT(number, previous) << "kinds are listed in stored order, each once";
        previous = number;
        EXPECT_EQ(formats::kindFromStored(number), kind);
    }
    for (int number : {-1, 0, 15, 99})
        EXPECT_FALSE(formats::kindFromStored(number).has_value()) << number;
}

TEST(PuzzleKind, FilesHoldTheElevenKindsTheirLayoutsKnew)
{
    EXPECT_TRUE(formats::fileMayHold(PuzzleKind::Crossword));
    EXPECT_TRUE(formats::fileMayHold(PuzzleKind::CartoonJumble));
    EXPECT_FALSE(formats::fileMayHold(PuzzleKind::NoPeeky));
    EXPECT_FALSE(formats::fileMayHold(PuzzleKind::Communicative));
    EXPECT_FALSE(formats::fileMayHold(PuzzleKind::None));
}
