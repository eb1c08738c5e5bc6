#pragma once
// The editor window's operations that belong to the renderers: clue numbering, the editor
// grid and the selected word's frame. MainWindow1 inherits them, so that
// MainWindow1::instance()->cluenum() reads as ever; they keep no state of their own (the canvas
// they paint for is asked of editorView()), so the renderers and their tests run without a
// window.

namespace platform {
class Graphics;
} // namespace platform

namespace maker {

class EditorRenderers
{
public:
    // Numbers the clues into Globals.clnum and the across and down lists.
    static void cluenum();
    // The same numbering of the second grid (Globals.fletter and its placed words) into the same
    // outputs, which then describe the second grid until the crossword is numbered again.
    static void cluefnum();
    // Paints the editor grid on the canvas and records each cell's position.
    static void drawgrid3(platform::Graphics &g);
    // Frames the selected word Globals.pick: remembers it as the framed word and repaints the
    // canvas, whose paint draws the frame.
    static void highlightword();
    // Draws the selected word's frame; the end of every canvas paint.
    static void highlightword(platform::Graphics &g);
};

} // namespace maker
