#pragma once
// The editor window's operations that belong to the renderers: clue numbering, the editor
// grid and the selected word's frame. MainWindow1 inherits them, so that
// MainWindow1::instance()->cluenum() reads as ever; they keep no state of their own (the canvas
// they paint for is asked of editorView()), so the renderers and their tests run without a
// window. Each takes the state it numbers or paints; the forms without one work on the shared
// state, for the windows.

namespace platform {
class Graphics;
} // namespace platform

namespace maker {

struct GlobalsModule;

class EditorRenderers
{
public:
    // Numbers the clues into G.clnum and the across and down lists.
    static void cluenum(GlobalsModule &G);
    static void cluenum();
    // The same numbering of the second grid (G.fletter and its placed words) into the same
    // outputs, which then describe the second grid until the crossword is numbered again.
    static void cluefnum(GlobalsModule &G);
    // Paints the editor grid on the canvas and records each cell's position.
    static void drawgrid3(GlobalsModule &G, platform::Graphics &surface);
    static void drawgrid3(platform::Graphics &surface);
    // Frames the selected word G.pick: remembers it as the framed word and repaints the canvas,
    // whose paint draws the frame.
    static void highlightword(GlobalsModule &G);
    static void highlightword();
    // Draws the selected word's frame; the end of every canvas paint.
    static void highlightword(GlobalsModule &G, platform::Graphics &surface);
};

} // namespace maker
