#pragma once
// The printed crossword sheets drawn on a white Letter sheet (612 x 792 units) through a traced
// Graphics, with the small crossword of RenderFixture placed, and a second surface for measuring
// text as the sheets measure it.
#include "RenderFixture.h"

#include "maker/render/CrosswordSheets.h"
#include "platform/Graphics.h"

#include <QImage>

#include <functional>
#include <vector>

namespace rendertest {

class SheetFixture : public RenderFixture
{
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        smallCrossword();
        maker::GlobalsModule &G = maker::Globals;
        G.numbersize = 8;
        G.puzzlefont = QStringLiteral("Arial");
        G.lettercase = 1;
        G.scaletofit = 1;
    }

    // Draws on a fresh white sheet; the sheet stays in `sheet` and the surface's old-renderer
    // switch as the drawing left it in `oldRenderer`.
    platform::GraphicsTrace draw(const std::function<void(platform::Graphics &)> &paint)
    {
        sheet = QImage(612, 792, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        platform::GraphicsTrace trace;
        platform::Graphics g(sheet);
        g.setTrace(&trace);
        paint(g);
        oldRenderer = g.UseOldRenderer();
        return trace;
    }

    // A surface set to the font and size, for measuring text as the sheets do.
    struct Measure
    {
        Measure(const QString &font, double size) : image(8, 8, QImage::Format_RGB32), g(image)
        {
            g.TextFont(font);
            g.TextSize(size);
        }
        QImage image;
        platform::Graphics g;
    };

    static std::vector<platform::GraphicsTraceItem> at(const platform::GraphicsTrace &trace,
                                                       platform::GraphicsTraceItem::Kind kind, double x, double y)
    {
        std::vector<platform::GraphicsTraceItem> found;
        for (const platform::GraphicsTraceItem &item : trace.ofKind(kind))
            if (item.x == x && item.y == y)
                found.push_back(item);
        return found;
    }

    platform::Colour pixel(int x, int y) const { return platform::Colour::fromQColor(sheet.pixelColor(x, y)); }

    QImage sheet;
    bool oldRenderer = false;
};

} // namespace rendertest
