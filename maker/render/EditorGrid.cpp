// The editor canvas grid: the puzzle picture, every cell of the grid as a box, the placed
// words' letters in blue and, last, the selected word's frame. Each paint also records where
// every cell lies, for the click that places a word and for the frame.
#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "maker/render/EditorRenderers.h"

#include "platform/Graphics.h"

namespace maker {

namespace {

const platform::Colour kShapeCell{158, 238, 255};
const platform::Colour kWhite{255, 255, 255};
const platform::Colour kEmptyFrame{190, 190, 190};
const platform::Colour kLetterFrame{200, 200, 200};
const platform::Colour kShadow{50, 50, 50};
const platform::Colour kLetter{0, 0, 255};

// Real values become pixels by dropping their fraction, toward zero.
int trunc(double v)
{
    return static_cast<int>(v);
}

void fillRect(platform::Graphics &surface, platform::Colour colour, int x, int y, int w, int h)
{
    surface.ForeColor(colour);
    surface.FillRect(x, y, w, h);
}

void frameRect(platform::Graphics &surface, platform::Colour colour, int x, int y, int w, int h)
{
    surface.ForeColor(colour);
    surface.DrawRect(x, y, w, h);
}

void drawPicture(GlobalsModule &G, platform::Graphics &surface, int canvasW, int canvasH)
{
    const QImage &picture = G.Clipart;
    if (picture.isNull() || G.newbmp != 1)
        return;
    if (G.stretch) {
        surface.DrawPicture(picture, 0, 0, canvasW, canvasH - 5);
        return;
    }
    // The paint shows a copy fitted to the canvas; the puzzle keeps its own picture, so the
    // document never stores a picture shrunk to the window.
    // The fitted copy is kept for the next paints at the same size: smooth scaling on every
    // repaint would make resizing the window sluggish.
    static QImage fitted;
    static qint64 fittedFrom = 0;
    static QSize fittedFor;
    const QSize canvasSize(canvasW, canvasH);
    if (fitted.isNull() || fittedFrom != picture.cacheKey() || fittedFor != canvasSize) {
        fitted = G.resizepicture(picture, canvasW, canvasH);
        fittedFrom = picture.cacheKey();
        fittedFor = canvasSize;
    }
    if (fitted.isNull())
        return;
    surface.DrawPicture(fitted, trunc(canvasW / 2.0 - fitted.width() / 2.0),
                        trunc(canvasH / 2.0 - fitted.height() / 2.0));
}

} // namespace

void EditorRenderers::drawgrid3(GlobalsModule &G, platform::Graphics &surface)
{
    const int W = surface.Width();
    // The canvas control's own size; without a canvas the surface's.
    const QSize canvas = editorView().canvasSize();
    const int canvasW = canvas.isValid() ? canvas.width() : W;
    const int canvasH = canvas.isValid() ? canvas.height() : surface.Height();

    drawPicture(G, surface, canvasW, canvasH);

    // The grid never shrinks below its design size across; before the first resize the
    // scales are 0 and the grid is drawn at scale 1.
    if (G.scalex <= 1) {
        G.scalex = 1;
        G.scaley = 1;
    }
    const double sx = G.scalex;
    // A vertical scale that is not positive would stack every row on the first one.
    const double sy = G.scaley > 0 ? G.scaley : 1.0;

    const int xzone = qBound(0, G.xzone, 25);
    const int yzone = qBound(0, G.yzone, 20);
    const int columnStep = trunc(20 * sx);
    const int rowStep = trunc(20 * sy);

    G.xs = trunc((W - 500 * sx) / 2 + ((25 - xzone) * 20 * sx) / 2);
    const int top = trunc((canvasH - yzone * 20 * sy) / 2);

    for (int i = 1; i <= yzone; ++i) {
        for (int j = 1; j <= xzone; ++j) {
            const int px = G.xs + (j - 1) * columnStep;
            const int py = top + (i - 1) * rowStep;
            G.gridx(j, i) = px;
            G.gridy(j, i) = py;

            const QString &text = G.letter(j, i);
            const int state = G.grid(j, i);
            if (G.totalwords <= 0) {
                if (G.newbmp == 0) {
                    fillRect(surface, state == 2 ? kShapeCell : kWhite, px, py, columnStep, rowStep);
                    frameRect(surface, kEmptyFrame, px, py, columnStep, rowStep);
                }
            } else if (!text.isEmpty()) {
                if (G.newbmp != 0)
                    fillRect(surface, kShadow, px + 4, py + 4, columnStep, rowStep);
                if (G.newbmp == 1)
                    fillRect(surface, kWhite, px, py, columnStep, rowStep);
                else if (G.newbmp == 0)
                    fillRect(surface, kWhite, px + 4, py + 4, columnStep, rowStep);
                frameRect(surface, kLetterFrame, px, py, columnStep, rowStep);
                if (state == 0 || state == 2) {
                    surface.ForeColor(kLetter);
                    surface.TextSize(12 * sx);
                    surface.TextFont(G.puzzlefont);
                    const int left = px + trunc((20 * sx - surface.StringWidth(text)) / 2);
                    surface.DrawString(text, left, trunc(py + 16 * sy));
                }
            } else if (G.showgrid && G.newbmp == 0) {
                fillRect(surface, state == 2 ? kShapeCell : kWhite, px, py, columnStep, rowStep);
                frameRect(surface, kEmptyFrame, px, py, columnStep, rowStep);
            }
        }
    }

    if (G.search == 0)
        highlightword(G, surface);
}

void EditorRenderers::drawgrid3(platform::Graphics &surface)
{
    drawgrid3(Globals, surface);
}

} // namespace maker
