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
//
// A paged surface (the sheets of a print job) draws one sheet at a time. Each sheet is recorded
// and reaches the printer only when it is sent: by NextPage, or by Release for the last one.
// Until then it can still be cleared, so sheets before the page range the user chose never
// print. Once released, a paged surface draws nothing more: every drawing call and NextPage
// does nothing, so code that still holds the surface cannot touch a finished job.

#include "platform/Colour.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <limits>
#include <memory>
#include <vector>

class QPagedPaintDevice;

namespace platform {

struct GraphicsTraceItem
{
    // Clear: ClearRect (wholeSheet when it covered the whole surface). SheetSent: the sheet drawn
    // so far went to the printer. PageBreak: NextPage began a blank sheet.
    enum Kind { Text, Line, Rect, FillRect, RoundRect, FillRoundRect, Oval, FillOval, Picture, Pixel, Clear,
                SheetSent, PageBreak };

    Kind kind = Text;
    // Text: the string asked for, the lines it was laid out in, and the wrap width (0: none).
    QString text;
    QStringList lines;
    double wrapWidth = 0;
    // Text: kept on one line and shortened to the wrap width.
    bool condense = false;
    // Clear: the whole surface was cleared.
    bool wholeSheet = false;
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
    // The strings drawn on each sheet that was sent, in order: what a paged surface printed.
    // A sheet's strings are those drawn since its page break or since it was last cleared.
    std::vector<QStringList> sentSheets() const;

private:
    std::vector<GraphicsTraceItem> items_;
};

class Graphics
{
public:
    // The last page of a job printed in full: beyond any sheet a job reaches.
    static constexpr int kAllPages = std::numeric_limits<int>::max();

    // Draws through a painter that is already painting (a paint event, a printer page). The
    // painter's state is restored when the Graphics goes.
    explicit Graphics(QPainter &painter, double unitScale = 1.0);
    // Draws on an image, 1 unit = 1 pixel. The image must outlive the Graphics.
    explicit Graphics(QImage &image);
    // The sheets of a print job on a paged device (a printer: platform::printerSheets), at the
    // device's resolution in dots per inch, with the printable area in units and the page range
    // to send. The device must outlive the surface; nothing reaches it before the first sheet is
    // sent, and its output is complete when the surface is released.
    static std::unique_ptr<Graphics> pagedSheets(QPagedPaintDevice &device, int resolution, int width, int height,
                                                 int firstPage, int lastPage);
    // Paged like pagedSheets, but drawing nothing: only the trace records. For tests of
    // printed sheets, with the size of the printable area in units and the chosen range.
    static std::unique_ptr<Graphics> traceSheets(int width, int height, int firstPage = 1,
                                                 int lastPage = kAllPages);
    // A paged surface that was not released sends its last sheet as it goes.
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

    // y is the baseline. The text's own line breaks (CR, LF, CR LF) start new lines; with a
    // wrap width above 0 the text is also broken at spaces into lines no wider than the wrap
    // width, a word too long for a line being broken between characters. Each line is drawn
    // one TextHeight below the one before. Condensed, the text stays on one line and is
    // shortened to the wrap width when it is wider.
    void DrawString(const QString &text, double x, double y, double wrapWidth = 0, bool condense = false);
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
    // Clears the rectangle to the paper's white. Clearing a whole sheet of a paged surface
    // throws the sheet away, so that nothing of it is sent.
    void ClearRect(double x, double y, double width, double height);

    // The old framework's choice of renderer. Kept for the drawing code that sets it; Qt has
    // one renderer, so it changes nothing drawn.
    void UseOldRenderer(bool on) { useOldRenderer_ = on; }
    bool UseOldRenderer() const { return useOldRenderer_; }

    // The surface's size in whole units.
    int Width() const;
    int Height() const;

    // Paged surfaces. NextPage sends the sheet drawn so far and begins a blank one; Release
    // sends the last sheet (unless told not to) and ends the job's output. On other surfaces
    // NextPage and Release do nothing.
    void NextPage();
    void Release(bool sendLastSheet = true);
    bool Released() const { return released_; }
    // The first and last page of the range chosen for the job (every page: 1 to kAllPages).
    int FirstPage() const { return firstPage_; }
    int LastPage() const { return lastPage_; }
    // Sheets sent so far; and whether the printer refused the output (nothing more is drawn).
    int SheetsSent() const { return sheetsSent_; }
    bool OutputFailed() const { return outputFailed_; }

    // For the few callers that need Qt directly; it paints in units. The next text is drawn in
    // the surface's font whatever font they leave on the painter. On a paged surface what it
    // paints takes its place on the sheet up to the surface's next drawing call; the painter
    // is good until then.
    QPainter &painter();

private:
    struct Sheets;
    Graphics(std::unique_ptr<Sheets> sheets, int width, int height, int firstPage, int lastPage);

    void updateFont();
    QStringList layoutLines(const QString &text, double wrapWidth) const;
    void sendSheet();
    void beginSheet();
    GraphicsTraceItem traceItem(GraphicsTraceItem::Kind kind, double x, double y, double width, double height) const;
    void record(const GraphicsTraceItem &item);
    // A paged surface on a device keeps its sheet as drawing steps (Sheets).
    bool recordsSheets() const;
    bool canDraw() const { return !released_ && (recordsSheets() || painter_->isActive()); }
    // Draws now on the painter, or adds the drawing to the sheet being recorded.
    template <typename Draw>
    void paint(Draw &&draw);
    void endDirectPainting();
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
    // The fonts made for this surface so far, by what they were made from.
    struct MadeFont
    {
        QString name;
        int pixelSize = 0;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        QFont font;
    };
    std::vector<MadeFont> madeFonts_;
    // The font last given to the painter.
    QFont paintedFont_;

    // Paged surfaces: the sheet recorder and the printer it sends to (none for a trace), the
    // fixed size, the chosen range and how far the job got.
    std::unique_ptr<Sheets> sheets_;
    int fixedWidth_ = -1;
    int fixedHeight_ = -1;
    int firstPage_ = 1;
    int lastPage_ = kAllPages;
    int sheetsSent_ = 0;
    bool released_ = false;
    bool outputFailed_ = false;
};

} // namespace platform
