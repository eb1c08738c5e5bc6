#pragma once
// The on-screen puzzle grid of the solving window: the puzzle picture stretched over the canvas,
// every cell with its frame, the clue numbers, the solver's letters and, while they are switched
// on, the answers or the first letters. Cells under the picture never show an answer letter.
// Each drawing also records where every cell stands (the view's pgridx and pgridy), for the
// highlight of the current answer, which is painted into its cell afterwards. It draws no
// highlight.

#include "player/model/Globals.h"
#include "player/model/PlayerView.h"

#include "platform/Colour.h"

#include <QString>


namespace platform {
class Graphics;
} // namespace platform

namespace player {

class StretchedPicture;

// What the grid reads of the solving window besides the shared state and the view.
struct SolvingWindowState
{
    int showsolution = 0; // 1 while the answers are shown
};

// Draws the whole grid on g, whose size is the canvas's, from the state. A failure is reported
// under the module name stored last and not passed on; the cells drawn until then stay.
void drawScreenGrid(platform::Graphics &g, GlobalsModule &G, PlayerView &view, const SolvingWindowState &window,
                    StretchedPicture &picture);

// Paints the inside of the cell (column, row) in the colour, leaving its frame, and draws its
// clue number and the solver's letter over it as the whole grid draws them, where the last
// drawing laid the cell out. A revealed answer is never painted here: the cell shows what the
// solver typed.
void paintCellInside(platform::Graphics &g, GlobalsModule &G, PlayerView &view, int column, int row,
                     platform::Colour fill);

} // namespace player
