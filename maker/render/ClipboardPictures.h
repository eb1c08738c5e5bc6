#pragma once
// The editor window's operations that draw the crossword as a picture for the clipboard: the
// puzzle as the solver receives it, or its small solution. MainWindow1 inherits them, so that
// MainWindow1::instance()->CrosswordClipPicture() reads as ever; they keep no state of their
// own, so the copy window and the tests run them without a window. Each takes the state it
// draws.

#include <QImage>
#include <QSize>

namespace platform {
class Graphics;
} // namespace platform

namespace maker {

struct GlobalsModule;

class ClipboardPictures
{
public:
    // The puzzle at size factor G.ScaleCrossClip, from the surface's top-left corner: the
    // picture behind the grid, every cell of the grid boxed in the chosen style, the clue
    // numbers, the letters given as hints and the hyphens. Paints no background. It numbers the
    // clues in G. x is not used.
    static void DrawCrosswordClip(GlobalsModule &G, platform::Graphics &surface, int x);
    // The small solution at size factor G.ScaleCrossClip: one box per cell with its letter,
    // grey boxes for empty cells. Paints no background. x is not used.
    static void DrawCrosswordClipSolSmall(const GlobalsModule &G, platform::Graphics &surface, int x);

    // The size of the picture copied: the small solution's while G.solution is not 0, else the
    // picture's room when the puzzle has a picture, else the grid's.
    static QSize CrosswordClipSize(const GlobalsModule &G);
    // A new white picture of that size with the solution (G.solution not 0) or the puzzle
    // drawn into it; a null image when the picture could not be made.
    static QImage CrosswordClipPicture(GlobalsModule &G);
    // The same picture of the shared state, for the copy window.
    static QImage CrosswordClipPicture();
};

} // namespace maker
