#pragma once
// Where the cells of the on-screen grid stand on the solving window's canvas: the puzzle's
// columns and rows centred in a frame of 25 x 20 cells, the frame centred on the canvas.

#include <QSize>

namespace player {

struct ScreenGridLayout
{
    // The top-left corner of column 1, row 1.
    int left = 0;
    int top = 0;
    // The distance from one cell to the next.
    int columnStep = 0;
    int rowStep = 0;
    // A cell's box, one unit more than the step, so that neighbours share their frame lines.
    int cellWidth = 0;
    int cellHeight = 0;
};

// The layout of a puzzle of xzone x yzone cells of 17 x 23 units at the scales sx and sy, on a
// canvas of that size. Every position drops its fraction.
ScreenGridLayout screenGridLayout(QSize canvas, int xzone, int yzone, double sx, double sy);

} // namespace player
