#pragma once
// What the printed crossword grids share about the letters in their boxes: which letters a
// sheet gives as hints, how far below a box's top a letter's baseline lies, and how a letter
// or hyphen is centred in its box.

#include "maker/model/Globals.h"

#include <QString>

namespace platform {
class Graphics;
} // namespace platform

namespace maker {
struct PageArea;
} // namespace maker

namespace maker::gridletters {

// The cell pitch of the printed grids; boxes are one unit larger so that neighbours share
// their edge lines.
constexpr int kPitch = 20;

// Whether a sheet gives a lettered cell's letter under G.hints: the first letters (in the
// numbered cells), the vowels or the consonants of the other cells (a hyphen counting as one).
bool givesLetter(const GlobalsModule &G, const QString &letter, bool numbered);

// The baseline's distance below the box's top, before the letter's own height is added. In
// the preview a capital given as a first letter sits one unit lower than the others; printed,
// capitals drop by printedDrop and lower case one unit less.
int letterDrop(const GlobalsModule &G, bool firstLetter, int printedDrop);

// Draws a letter or hyphen in the puzzle font (12 units with scale-to-fit, else 10), centred
// across the box at x and moved one unit right, with its baseline at baseY plus its height
// less raise (1 at 10 units, 2 at 12) and less extraRaise. It is measured as stored and drawn
// in lower case unless G.lettercase is 1. The colour is the caller's.
void drawCellLetter(platform::Graphics &g, const GlobalsModule &G, const QString &letter, int x, int baseY,
                    int extraRaise = 0);

// The used part of the grid (the rows and columns between its blank edges), centred across the
// print area: its size in cells and its left edge.
struct TrimmedGrid
{
    int usedColumns = 0;
    int usedRows = 0;
    int left = 0;
};

// Readies a printed grid of the used part at scale 1: the blank edges counted, the grid size
// remembered, the clues numbered.
TrimmedGrid startTrimmedGrid(const PageArea &page, platform::Graphics &g, GlobalsModule &G);

// Whether the puzzle's picture stands behind its grid: a picture is set and present (a flag
// without a picture draws as no picture), and the grid style is not blackouts.
bool showsPicture(const GlobalsModule &G);

// The puzzle's picture stretched over (x, y, width, height).
void drawPicture(platform::Graphics &g, const GlobalsModule &G, int x, int y, int width, int height);

// Fills a lettered cell's box at (x, y) in the grid style G.blackouts: white, over a white
// fill offset right and down by `shadow` (a margin along the grid's right and bottom edges)
// except for plain grids, and over a dark shadow there for drop-shadow grids.
void fillLetterBox(platform::Graphics &g, const GlobalsModule &G, int x, int y, int width, int height, int shadow,
                   platform::Colour shadowColour = platform::Colour{50, 50, 50});

} // namespace maker::gridletters
