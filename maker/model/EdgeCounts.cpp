// The blank rows and columns round the used part of the grid, which printed sheets leave out.
#include "maker/model/Globals.h"

namespace maker {

namespace {

// With a shape applied, the shape's outline decides (cells outside it are blank); without
// one, any letter, "~" included, makes a cell not blank.
bool isBlank(const GlobalsModule &g, int column, int row)
{
    if (g.applyshape != 0)
        return g.grid(column, row) == 1;
    return g.letter(column, row).isEmpty();
}

bool rowIsBlank(const GlobalsModule &g, int row, int width)
{
    for (int c = 1; c <= width; ++c)
        if (!isBlank(g, c, row))
            return false;
    return true;
}

bool columnIsBlank(const GlobalsModule &g, int column, int height)
{
    for (int r = 1; r <= height; ++r)
        if (!isBlank(g, column, r))
            return false;
    return true;
}

} // namespace

void GlobalsModule::CalculateRows(const platform::Graphics * /*surface*/)
{
    const int X = xzone;
    const int Y = yzone;
    xblankcntop = 0;
    xblankcntbottom = 0;
    yblankcntop = 0;
    yblankcntbottom = 0;

    while (xblankcntop < Y && rowIsBlank(*this, xblankcntop + 1, X))
        ++xblankcntop;
    // An all-blank grid counts every row above; none is left to count below.
    if (xblankcntop < Y)
        while (rowIsBlank(*this, Y - xblankcntbottom, X))
            ++xblankcntbottom;

    while (yblankcntop < X && columnIsBlank(*this, yblankcntop + 1, Y))
        ++yblankcntop;
    if (yblankcntop < X)
        while (columnIsBlank(*this, X - yblankcntbottom, Y))
            ++yblankcntbottom;
}

} // namespace maker
