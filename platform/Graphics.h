#pragma once
// The one drawing surface of windows, canvases, off-screen pictures and printer pages.
//
// Coordinates and sizes are logical units of 72 per inch, the scale the drawing code's
// constants were made for; the unit scale maps them to the device (1 for screen pixels, the
// printer's resolution / 72 for a page). Shapes are drawn as the old framework drew them:
// without antialiasing, outlines inside their bounds with a rectangular pen that hangs below
// and to the right of the point it is drawn at, so a 1-unit DrawRect at (x, y, w, h) covers
// x..x+w-1 and y..y+h-1, and a line covers both of its end points.
//
// An attached GraphicsTrace records every drawing call as it was asked, in units, so tests can
// check what a window or a printed sheet drew without comparing pixels.

#include "platform/Colour.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace platform {

struct GraphicsTraceItem
{
    enum Kind { Text, Line, Rect, FillRect, RoundRect, FillRoundRect, Oval, FillOval, Picture, Pixel };

    Kind kind = Text;
    // Text: the string asked for, the lines it was laid out in, and the wrap width (0: none).
    QString text;
    QStringList lines;
    double wrapWidth = 0;
    // Text: x and the baseline y. Line: from (x, y) to (x2, y2). Shapes and pictures: the
    // bounds. Pixel: x and y.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double x2 = 0;
    double y2 = 0;
    // Round rectangles: the corner ovals' width and height.
    double ovalWidth = 0;
    double ovalHeight = 0;
    // Pictures: the part of the picture drawn.
    double srcX = 0;
    double srcY = 0;
    double srcWidth = 0;
    double srcHeight = 0;
    // The state the call was drawn with.
    Colour colour;
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int penWidth = 1;
    int penHeight = 1;
};

class GraphicsTrace
{
public:
    void record(GraphicsTraceItem item) { items_.push_back(std::move(item)); }
    void clear() { items_.clear(); }

    const std::vector<GraphicsTraceItem> &items() const { return items_; }
    std::vector<GraphicsTraceItem> ofKind(GraphicsTraceItem::Kind kind) const;
    // The strings of the DrawString calls, in order.
    QStringList texts() const;
    // The first DrawString of exactly that string, or null.
    const GraphicsTraceItem *findText(const QString &text) const;

private:
    std::vector<GraphicsTraceItem> items_;
};

class Graphics
{
public:
    // Draws through a painter that is already painting (a paint event, a printer page). The
    // painter's state is restored when the Graphics goes.
    explicit Graphics(QPainter &painter, double unitScale = 1.0);
    // Draws on an image, 1 unit = 1 pixel. The image must outlive the Graphics.
    explicit Graphics(QImage &image);
    ~Graphics();
    Graphics(const Graphics &) = delete;
    Graphics &operator=(const Graphics &) = delete;

    void setTrace(GraphicsTrace *trace) { trace_ = trace; }
    GraphicsTrace *trace() const { return trace_; }
    double unitScale() const { return scale_; }

    void ForeColor(Colour colour) { colour_ = colour; }
    Colour ForeColor() const { return colour_; }
    // A font missing on this system falls back to a similar one. "System" (and an empty name)
    // is the desktop's general font.
    void TextFont(const QString &name);
    QString TextFont() const { return fontName_; }
    // The text size in units; 0 means the default, 12. Sizes are whole units.
    void TextSize(double size);
    double TextSize() const { return fontSize_; }
    void Bold(bool on);
    bool Bold() const { return bold_; }
    void Italic(bool on);
    bool Italic() const { return italic_; }
    void Underline(bool on);
    bool Underline() const { return underline_; }
    void PenWidth(int width) { penWidth_ = qMax(0, width); }
    int PenWidth() const { return penWidth_; }
    void PenHeight(int height) { penHeight_ = qMax(0, height); }
    int PenHeight() const { return penHeight_; }

    // y is the baseline. With a wrap width above 0 the text is broken at spaces (and at its
    // own line breaks) into lines no wider than the wrap width, a word too long for a line
    // being broken between characters; each line is drawn one TextHeight below the one before.
    void DrawString(const QString &text, double x, double y, double wrapWidth = 0);
    double StringWidth(const QString &text) const;
    // The height of the text laid out as DrawString lays it out with that wrap width: its
    // lines times TextHeight, rounded up to whole units so that a box of that height holds it.
    int StringHeight(const QString &text, double wrapWidth) const;
    // The line height (ascent, descent and leading) and the ascent of the current font.
    double TextHeight() const;
    double TextAscent() const;

    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawRect(double x, double y, double width, double height);
    void FillRect(double x, double y, double width, double height);
    void DrawRoundRect(double x, double y, double width, double height, double ovalWidth, double ovalHeight);
    void FillRoundRect(double x, double y, double width, double height, double ovalWidth, double ovalHeight);
    void DrawOval(double x, double y, double width, double height);
    void FillOval(double x, double y, double width, double height);

    // The picture at its own size, scaled to width x height, or the part srcX, srcY, srcWidth,
    // srcHeight of it scaled to width x height.
    void DrawPicture(const QImage &picture, double x, double y);
    void DrawPicture(const QImage &picture, double x, double y, double width, double height);
    void DrawPicture(const QImage &picture, double x, double y, double width, double height, double srcX, double srcY,
                     double srcWidth, double srcHeight);

    // Sets the one-unit square at (x, y) to the colour.
    void Pixel(double x, double y, Colour colour);

    // The old framework's choice of renderer. Kept for the drawing code that sets it; Qt has
    // one renderer, so it changes nothing drawn.
    void UseOldRenderer(bool on) { useOldRenderer_ = on; }
    bool UseOldRenderer() const { return useOldRenderer_; }

    // The surface's size in whole units.
    int Width() const;
    int Height() const;

    // For the few callers that need Qt directly; it paints in units.
    QPainter &painter() { return *painter_; }

private:
    void updateFont();
    QStringList layoutLines(const QString &text, double wrapWidth) const;
    GraphicsTraceItem traceItem(GraphicsTraceItem::Kind kind, double x, double y, double width, double height) const;
    void record(const GraphicsTraceItem &item);
    bool canDraw() const { return painter_->isActive(); }
    void fill(const QPainterPath &path, const QColor &colour);

    std::unique_ptr<QPainter> ownPainter_;
    QPainter *painter_ = nullptr;
    const QPaintDevice *device_ = nullptr;
    double scale_ = 1.0;
    GraphicsTrace *trace_ = nullptr;

    Colour colour_;
    QString fontName_ = QStringLiteral("System");
    double fontSize_ = 12;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    int penWidth_ = 1;
    int penHeight_ = 1;
    bool useOldRenderer_ = false;
    QFont font_;
};

} // namespace platform
