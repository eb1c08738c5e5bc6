#include "player/render/ScreenGridLayout.h"

#include "player/model/Globals.h"

namespace player {

namespace {

constexpr double kCellWidth = 17;
constexpr double kCellHeight = 23;

int trunc(double v)
{
    return static_cast<int>(v);
}

} // namespace

ScreenGridLayout screenGridLayout(QSize canvas, int xzone, int yzone, double sx, double sy)
{
    ScreenGridLayout layout;
    // The full frame only fixes the centring; a grid of an odd width in cells lies half a cell
    // to the left.
    layout.left = trunc((canvas.width() - kCellWidth * sx * kMaxColumns) / 2
                        + (kMaxColumns - xzone) * kCellWidth * sx / 2);
    layout.top = trunc((canvas.height() - kCellHeight * sy * kMaxRows) / 2
                       + (kMaxRows - yzone) * kCellHeight * sy / 2);
    layout.columnStep = trunc(kCellWidth * sx);
    layout.rowStep = trunc(kCellHeight * sy);
    layout.cellWidth = trunc((kCellWidth + 1) * sx);
    layout.cellHeight = trunc((kCellHeight + 1) * sy);
    return layout;
}

} // namespace player
