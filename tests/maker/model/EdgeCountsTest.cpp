// The blank rows and columns round the used part of the grid.
#include "maker/model/Globals.h"

#include <gtest/gtest.h>

#include <functional>

using maker::Globals;

namespace {

struct Counts
{
    int rowsAbove, rowsBelow, columnsLeft, columnsRight;
    bool operator==(const Counts &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Counts &c)
{
    return out << "{" << c.rowsAbove << ", " << c.rowsBelow << ", " << c.columnsLeft << ", " << c.columnsRight << "}";
}

void across(int column, int row, const QString &word)
{
    for (int i = 0; i < word.size(); ++i)
        Globals.letter(column + i, row) = word.at(i);
}

void down(int column, int row, const QString &word)
{
    for (int i = 0; i < word.size(); ++i)
        Globals.letter(column, row + i) = word.at(i);
}

struct EdgeCase
{
    const char *name;
    int width, height;
    std::function<void()> fill;
    Counts expected;
};

} // namespace

TEST(CalculateRows, CountsTheBlankEdges)
{
    const EdgeCase cases[] = {
        {"empty grid", 25, 20, [] {}, {20, 0, 25, 0}},
        {"one across word", 25, 20, [] { across(3, 5, "ABCDEFG"); }, {4, 15, 2, 16}},
        {"touches every edge", 10, 8,
         [] {
             across(1, 1, "ABCDEFGHIJ");
             down(1, 1, "ABCDEFGH");
         },
         {0, 0, 0, 0}},
        // The blank rows and columns between the two words count in neither total.
        {"two groups", 25, 20,
         [] {
             across(2, 3, "CAT");
             across(20, 15, "DOG");
         },
         {2, 5, 1, 3}},
        {"a tilde counts as a letter", 5, 5, [] { Globals.letter(5, 5) = "~"; }, {4, 0, 4, 0}},
        {"cells outside the grid are not looked at", 5, 5, [] { Globals.letter(6, 6) = "X"; }, {5, 0, 5, 0}},
    };
    for (const EdgeCase &c : cases) {
        maker::resetGlobals();
        Globals.xzone = c.width;
        Globals.yzone = c.height;
        c.fill();
        Globals.CalculateRows();
        EXPECT_EQ((Counts{Globals.xblankcntop, Globals.xblankcntbottom, Globals.yblankcntop, Globals.yblankcntbottom}),
                  c.expected)
            << c.name;
    }
    maker::resetGlobals();
}

TEST(CalculateRows, WithAShapeTheOutlineDecides)
{
    maker::resetGlobals();
    Globals.xzone = 10;
    Globals.yzone = 8;
    Globals.applyshape = 1;
    // A shape covering columns 3..8 of rows 2..6; everything else lies outside it (state 1).
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 10; ++c)
            Globals.grid(c, r) = (c >= 3 && c <= 8 && r >= 2 && r <= 6) ? 2 : 1;
    // Letters outside the shape do not count; an empty row inside it does.
    Globals.letter(1, 1) = "A";
    Globals.CalculateRows();
    EXPECT_EQ((Counts{Globals.xblankcntop, Globals.xblankcntbottom, Globals.yblankcntop, Globals.yblankcntbottom}),
              (Counts{1, 2, 2, 2}));

    // A shape that leaves no full row or column outside it.
    Globals.grid.fill(2);
    Globals.CalculateRows();
    EXPECT_EQ((Counts{Globals.xblankcntop, Globals.xblankcntbottom, Globals.yblankcntop, Globals.yblankcntbottom}),
              (Counts{0, 0, 0, 0}));
    maker::resetGlobals();
}
