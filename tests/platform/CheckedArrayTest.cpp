#include "platform/CheckedArray.h"

#include <gtest/gtest.h>

using platform::Array;
using platform::Grid;
using platform::IndexError;

TEST(CheckedArray, BoundsAreInclusiveAndOutsideIndexesThrow)
{
    Array<QString> words(200);
    EXPECT_EQ(words.ubound(), 200);
    words(0) = "zero";
    words(200) = "last";
    EXPECT_EQ(words(200), "last");
    EXPECT_THROW(words(201), IndexError);
    EXPECT_THROW(words(-1), IndexError);
}

TEST(CheckedArray, GrowableArrayStartsEmptyAndKeepsEntriesWhenResized)
{
    Array<int> ranlist;
    EXPECT_EQ(ranlist.ubound(), -1);
    EXPECT_THROW(ranlist(0), IndexError);
    ranlist.append(7);
    ranlist.redim(3);
    EXPECT_EQ(ranlist(0), 7);
    EXPECT_EQ(ranlist(3), 0);
    ranlist.redim(-1);
    EXPECT_TRUE(ranlist.isEmpty());
}

TEST(CheckedArray, BoolArrayHandsOutReferences)
{
    Array<bool> flags(2);
    flags(1) = true;
    EXPECT_TRUE(flags(1));
    EXPECT_FALSE(flags(2));
}

TEST(CheckedGrid, ColumnRowBoundsAreCheckedSeparately)
{
    Grid<QString> letter(25, 20);
    letter(25, 20) = "Z";
    EXPECT_EQ(letter(25, 20), "Z");
    EXPECT_EQ(letter(0, 0), "");
    // Row 25 exists only as a column index: (20, 25) is outside a 26 x 21 grid.
    EXPECT_THROW(letter(20, 25), IndexError);
    EXPECT_THROW(letter(26, 0), IndexError);
    EXPECT_THROW(letter(0, 21), IndexError);
    EXPECT_THROW(letter(-1, 3), IndexError);
}

TEST(CheckedGrid, RedimEmptiesTheGrid)
{
    Grid<bool> selected(0, 0);
    selected.redim(20, 25);
    selected(20, 25) = true;
    selected.redim(20, 25);
    EXPECT_FALSE(selected(20, 25));
}
