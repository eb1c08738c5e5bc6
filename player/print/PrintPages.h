#pragma once
// The solving window's operations that belong to printing: the print job, the puzzle page, the
// printed grid, the clue columns under it and the head of a continuation page. PlayerWnd
// inherits them, so that PlayerWnd::instance()->PrintGPage() reads as ever; they keep no state
// of their own, so the print windows and the tests run them without a window. Every page is
// drawn in units of 72 per inch from its top-left corner; W and H are the surface's size.

class QWidget;

namespace platform {
class Graphics;
} // namespace platform

namespace player {

class PrintPages
{
public:
    // The print job of the print commands: the page setup when none was chosen in this run,
    // the print dialog (attached to the parent), then the puzzle page. A cancelled print dialog
    // prints nothing and says nothing; either way the screen's first-letter hints are switched
    // off and the puzzle kind is the crossword again.
    static void PrintGPage(QWidget *dialogParent = nullptr);
    // The puzzle page on g: the border, title and name line, the grid and the clue columns, as
    // the print options left them. Leaves the border off and the solution flag 0 for the next
    // print, and "Name: " before the instructions.
    static void drawPuzzlePage(platform::Graphics &g);

    // The puzzle's grid in the 500-unit band that starts at left: its picture, the cells in the
    // grid style, clue numbers, the solver's letters and the hint letters asked for.
    static void Drawcrossword(platform::Graphics &g, int left);
    // The Across and then the Down clues in columns under the printed grid, going on to as many
    // further pages as the clues need.
    static void printcrossclues3(platform::Graphics &g);
    // The head of continuation page n: the border when asked for, the title, and the
    // instructions with the page number. Leaves "Times" 12 in the clue colour for what follows.
    static void Printborder2(platform::Graphics &g, int n);
};

} // namespace player
