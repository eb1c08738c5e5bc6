#include "player/render/ScreenGridImage.h"

#include "platform/Graphics.h"

namespace player {

void ScreenGridImage::drawgrid(QSize canvas, GlobalsModule &G, PlayerView &view, const SolvingWindowState &window)
{
    if (image_.size() != canvas)
        image_ = canvas.isEmpty() ? QImage() : QImage(canvas, QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
    platform::Graphics g(image_);
    g.setTrace(trace_);
    drawScreenGrid(g, G, view, window, picture_);
}

void ScreenGridImage::paintCell(GlobalsModule &G, PlayerView &view, int column, int row, platform::Colour fill)
{
    if (image_.isNull())
        return;
    platform::Graphics g(image_);
    g.setTrace(trace_);
    paintCellInside(g, G, view, column, row, fill);
}

} // namespace player
