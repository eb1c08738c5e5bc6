#include "player/model/Clearing.h"

#include "player/model/Globals.h"
#include "player/model/PlayerView.h"

namespace player {

namespace {

// Empties a cell; answers whether it held a letter.
bool eraseCell(GlobalsModule &g, int column, int row)
{
    QString &cell = g.pletter(column, row);
    if (cell.isEmpty())
        return false;
    cell.clear();
    return true;
}

} // namespace

void clearAnswer(GlobalsModule &g, int playpick, int playdir)
{
    const int length = g.list(playpick).size();
    g.playwords(playpick).clear();
    const int x = g.listx(playpick);
    const int y = g.listy(playpick);
    bool erased = false;
    // An answer never runs past the grid's arrays; the bounds keep a damaged one inside them.
    for (int k = 0; k < length; ++k) {
        if (playdir == 1 && y + k <= kMaxRows)
            erased = eraseCell(g, x, y + k) || erased;
        else if (playdir == 2 && x + k <= kMaxColumns)
            erased = eraseCell(g, x + k, y) || erased;
    }
    if (erased)
        g.LettersChanged();
    playerView().gridChanged();
}

void clearAllAnswers(GlobalsModule &g)
{
    bool erased = false;
    for (int column = 1; column <= kMaxColumns; ++column)
        for (int row = 1; row <= kMaxRows; ++row)
            erased = eraseCell(g, column, row) || erased;
    for (int i = 1; i <= g.totalwords; ++i)
        g.playwords(i).clear();
    if (erased)
        g.LettersChanged();
    playerView().gridChanged();
}

} // namespace player
