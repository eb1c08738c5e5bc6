// The cells under the puzzle picture: the block of the picture's position, which the puzzle
// maker keeps free of words. The screen grid never reveals an answer letter in these cells and
// the printed grid puts the picture over them.
#include "player/model/Globals.h"
#include "player/model/ModuleNames.h"
#include "player/model/PlayerView.h"
#include "player/model/PuzzleOps.h"

#include <QRect>

namespace player {

namespace {

// The picture's block for the positions 1 to 5, in columns and rows; it may reach past the
// grid, whose own cells are all that count. Empty for any other position.
QRect pictureBlock(const GlobalsModule &g, int position)
{
    const int c = (kMaxColumns - g.xzone) / 2;
    const int d = (kMaxRows - g.yzone) / 2;
    switch (position) {
    case 1:
        return QRect(QPoint(1, 1), QPoint(7, 8));
    case 2:
        return QRect(QPoint(g.xzone - 6, 1), QPoint(g.xzone, 8));
    case 3:
        return QRect(QPoint(10 - c, 7 - d), QPoint(16 - c, 14 - d));
    case 4:
        return QRect(QPoint(1, g.yzone - 7), QPoint(7, g.yzone));
    case 5:
        return QRect(QPoint(g.xzone - 6, g.yzone - 7), QPoint(g.xzone, g.yzone));
    default:
        return QRect();
    }
}

// The last column and row that are the puzzle's and inside the arrays.
int lastColumn(const GlobalsModule &g)
{
    return qMin(g.xzone, kMaxColumns);
}

int lastRow(const GlobalsModule &g)
{
    return qMin(g.yzone, kMaxRows);
}

// The position the maker chose when it was free to choose: the first of the blocks 1 to 5 in
// which no cell of the puzzle holds a letter (a "~" cut out by a shape is no letter). A block
// drawn at random could hide real answer cells; 0 when every block holds letters.
int freeBlock(const GlobalsModule &g)
{
    for (int position = 1; position <= 5; ++position) {
        const QRect block = pictureBlock(g, position);
        bool free = true;
        for (int row = qMax(1, block.top()); free && row <= qMin(block.bottom(), lastRow(g)); ++row) {
            for (int column = qMax(1, block.left()); free && column <= qMin(block.right(), lastColumn(g)); ++column) {
                const QString &letter = g.letter(column, row);
                free = letter.isEmpty() || letter == QLatin1String("~");
            }
        }
        if (free)
            return position;
    }
    return 0;
}

} // namespace

void PuzzleOps::SetGraphicLocation()
{
    GlobalsModule &g = Globals;
    g.rsModule = ModuleName::SetGraphicLocation();
    try {
        PlayerView &view = playerView();
        const int position = g.gposition == 6 ? freeBlock(g) : g.gposition;
        const QRect block = pictureBlock(g, position);
        // The puzzle's 20-unit cells centred in 500 x 400 units from (53, 90).
        const int a = (kMaxColumns - g.xzone) * 10;
        const int b = (kMaxRows - g.yzone) * 10;
        g.newbmp = 1;
        for (int row = 1; row <= lastRow(g); ++row) {
            for (int column = 1; column <= lastColumn(g); ++column) {
                view.pgridx(column, row) = 53 + a + 20 * (column - 1);
                view.pgridy(column, row) = 90 + b + 20 * (row - 1);
                // A position this program does not know leaves the marks as they are.
                if (position >= 0 && position <= 5)
                    view.playgrid(column, row) = block.contains(column, row) ? 1 : 0;
            }
        }
    } catch (...) {
        g.HandleMyError(std::current_exception());
    }
}

} // namespace player
