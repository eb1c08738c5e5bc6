// The frame round the selected placed word (pick): an outline inside each of its cells
// in RGB(200, 0, 200). Every paint of the canvas starts from an erased surface and ends by
// drawing the frame, so moving the frame is remembering the new word and repainting: the old
// frame goes with the repaint, and nothing has to be painted over in white.
#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "maker/render/EditorRenderers.h"

#include "platform/Graphics.h"

namespace maker {

namespace {

const platform::Colour kFrame{200, 0, 200};

// The frame's memory: the word framed last, with its direction and length at that time.
void rememberFramedWord(GlobalsModule &G)
{
    G.regen = 0;
    G.oldpick = G.pick;
    G.Oldir = G.listd(G.pick);
    G.OldL = static_cast<int>(G.list(G.pick).length());
}

bool pickIsAWordEntry(const GlobalsModule &G)
{
    return G.pick >= 0 && G.pick <= G.list.ubound();
}

} // namespace

void EditorRenderers::highlightword(GlobalsModule &G)
{
    if (G.totalwords <= 0 || !pickIsAWordEntry(G))
        return;
    rememberFramedWord(G);
    editorView().gridChanged();
}

void EditorRenderers::highlightword()
{
    highlightword(Globals);
}

void EditorRenderers::highlightword(GlobalsModule &G, platform::Graphics &surface)
{
    if (G.totalwords <= 0 || !pickIsAWordEntry(G))
        return;

    const int pick = G.pick;
    const int length = static_cast<int>(G.list(pick).length());
    const int dir = G.listd(pick);
    const int column = G.listx(pick);
    const int row = G.listy(pick);
    // A start cell outside the cell position table has no place on the canvas.
    const bool placed = column >= 0 && column <= G.gridx.ubound1() && row >= 0 && row <= G.gridx.ubound2();

    if ((dir == 1 || dir == 2) && placed && length > 0) {
        const double sx = G.scalex > 0 ? G.scalex : 1.0;
        const double sy = G.scaley > 0 ? G.scaley : 1.0;
        // At the design size a thin frame inside the cell; on a larger window a heavier one.
        const bool designSize = G.scalex == 1;
        const int pen = designSize ? 1 : 2;
        const int width = designSize ? 18 : static_cast<int>(19 * sx);
        const int height = designSize ? static_cast<int>(18 * sy) : static_cast<int>(19 * sy);
        // The cell pitch of the grid drawing, so that each outline sits 1 pixel inside its cell.
        const int step = static_cast<int>(20 * (dir == 1 ? sy : sx));

        const int x0 = G.gridx(column, row);
        const int y0 = G.gridy(column, row);
        surface.ForeColor(kFrame);
        surface.PenWidth(pen);
        surface.PenHeight(pen);
        // One outline per letter: the frame ends at the word's last cell whatever the scale.
        for (int k = 0; k < length; ++k) {
            const int x = dir == 2 ? x0 + k * step : x0;
            const int y = dir == 1 ? y0 + k * step : y0;
            surface.DrawRect(x + 1, y + 1, width, height);
        }
        surface.PenWidth(1);
        surface.PenHeight(1);
    }

    rememberFramedWord(G);
}

} // namespace maker
