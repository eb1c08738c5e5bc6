#pragma once
// The part of the sheet being printed that the grid renderers read: where the page body's
// current line stands and the printable area across the sheet, in units of the page's surface.
// The print engine's Page derives from it, so the renderers depend on nothing of the engine.

namespace maker {

struct PageArea
{
    // The line of the page body where the next block is drawn; the grids read it and leave it.
    int CurrentLine = 0;
    int PrintAreaLeft = 0;
    int PrintAreaWidth = 0;
};

} // namespace maker
