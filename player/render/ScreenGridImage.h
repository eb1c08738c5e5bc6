#pragma once
// The image the solving window's grid canvas shows. Qt paints a widget only inside its paint
// event, so the grid is drawn here and the canvas shows the image; the single-cell drawings of
// the letter entry and the highlight draw here too.

#include "player/model/Globals.h"
#include "player/model/PlayerView.h"
#include "player/render/ScreenGrid.h"
#include "player/render/StretchedPicture.h"

#include <QImage>
#include <QSize>

namespace platform {
class GraphicsTrace;
} // namespace platform

namespace player {

class ScreenGridImage
{
public:
    // Draws the whole grid anew in an image of the canvas's size. The image starts transparent,
    // so the window shows through wherever the grid paints nothing and nothing of an earlier
    // drawing stays on show.
    void drawgrid(QSize canvas, GlobalsModule &G, PlayerView &view, const SolvingWindowState &window);

    // Paints one cell of the grid drawn last (paintCellInside); nothing before the first drawing.
    void paintCell(GlobalsModule &G, PlayerView &view, int column, int row, platform::Colour fill);

    const QImage &image() const { return image_; }

    // Every later drawing is recorded in the trace as well; null records nothing.
    void setTrace(platform::GraphicsTrace *trace) { trace_ = trace; }

private:
    QImage image_;
    StretchedPicture picture_;
    platform::GraphicsTrace *trace_ = nullptr;
};

} // namespace player
