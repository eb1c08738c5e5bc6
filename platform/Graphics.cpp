#include "Graphics.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPicture>
#include <QPolygonF>
#include <QPagedPaintDevice>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace platform {

namespace {

constexpr double kDefaultTextSize = 12;

double cross(const QPointF &o, const QPointF &a, const QPointF &b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// The convex hull of a few points (monotone chain), for the area a rectangular pen sweeps.
QPolygonF convexHull(std::vector<QPointF> points)
{
    std::sort(points.begin(), points.end(),
              [](const QPointF &a, const QPointF &b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    std::vector<QPointF> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    hull.resize(k > 0 ? k - 1 : 0);
    return QPolygonF(QList<QPointF>(hull.begin(), hull.end()));
}

QPainterPath roundedRectPath(const QRectF &rect, double radiusX, double radiusY)
{
    QPainterPath path;
    if (radiusX > 0 && radiusY > 0)
        path.addRoundedRect(rect, radiusX, radiusY, Qt::AbsoluteSize);
    else
        path.addRect(rect);
    return path;
}

// The old font names whose metric twins this system has under other names. Qt's own matching
// may pick another look-alike for a name it does not know (Times in URW's cut, say), which
// measures differently from what the layouts were made for; a substitute is taken first.
void useMetricTwins()
{
    static const bool registered = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

std::vector<GraphicsTraceItem> GraphicsTrace::ofKind(GraphicsTraceItem::Kind kind) const
{
    std::vector<GraphicsTraceItem> found;
    for (const GraphicsTraceItem &item : items_) {
        if (item.kind == kind)
            found.push_back(item);
    }
    return found;
}

QStringList GraphicsTrace::texts() const
{
    QStringList found;
    for (const GraphicsTraceItem &item : items_) {
        if (item.kind == GraphicsTraceItem::Text)
            found << item.text;
    }
    return found;
}

const GraphicsTraceItem *GraphicsTrace::findText(const QString &text) const
{
    for (const GraphicsTraceItem &item : items_) {
        if (item.kind == GraphicsTraceItem::Text && item.text == text)
            return &item;
    }
    return nullptr;
}

std::vector<QStringList> GraphicsTrace::sentSheets() const
{
    std::vector<QStringList> sheets;
    QStringList current;
    for (const GraphicsTraceItem &item : items_) {
        switch (item.kind) {
        case GraphicsTraceItem::Text:
            current << item.text;
            break;
        case GraphicsTraceItem::Clear:
            if (item.wholeSheet)
                current.clear();
            break;
        case GraphicsTraceItem::SheetSent:
            sheets.push_back(current);
            break;
        case GraphicsTraceItem::PageBreak:
            current.clear();
            break;
        default:
            break;
        }
    }
    return sheets;
}

// The sheet being drawn is kept as its drawing steps in units, each holding shared copies of
// what it draws; sending the sheet replays them onto the printer, scaled to the printer's
// resolution, so the output stays sharp. Steps cost nothing to keep and replay, where a QPicture
// would encode every call, checksum the whole sheet twice and lay its texts out again.
struct Graphics::Sheets
{
    QPagedPaintDevice *device = nullptr; // none: the sheets exist only in the trace
    int resolution = 72;
    std::vector<std::function<void(QPainter &)>> steps;
    // Paints what callers paint through painter() themselves into a picture among the steps.
    QPainter directPainter;
    QPainter output;
};

bool Graphics::recordsSheets() const
{
    return sheets_ && sheets_->device;
}

template <typename Draw>
void Graphics::paint(Draw &&draw)
{
    if (recordsSheets()) {
        endDirectPainting();
        sheets_->steps.emplace_back(std::forward<Draw>(draw));
    } else {
        draw(*painter_);
    }
}

std::unique_ptr<Graphics> Graphics::pagedSheets(QPagedPaintDevice &device, int resolution, int width, int height,
                                                int firstPage, int lastPage)
{
    auto sheets = std::make_unique<Sheets>();
    sheets->device = &device;
    sheets->resolution = resolution;
    return std::unique_ptr<Graphics>(new Graphics(std::move(sheets), width, height, firstPage, lastPage));
}

std::unique_ptr<Graphics> Graphics::traceSheets(int width, int height, int firstPage, int lastPage)
{
    return std::unique_ptr<Graphics>(new Graphics(std::make_unique<Sheets>(), width, height, firstPage, lastPage));
}

Graphics::Graphics(std::unique_ptr<Sheets> sheets, int width, int height, int firstPage, int lastPage)
    : sheets_(std::move(sheets)), fixedWidth_(width), fixedHeight_(height), firstPage_(qMax(1, firstPage)),
      lastPage_(lastPage)
{
    if (sheets_->device) {
        scale_ = sheets_->resolution / 72.0;
        beginSheet();
    } else {
        // A painter that never paints: every call only reaches the trace.
        ownPainter_ = std::make_unique<QPainter>();
        painter_ = ownPainter_.get();
    }
    updateFont();
}

Graphics::Graphics(QPainter &painter, double unitScale)
    : painter_(&painter), device_(painter.device()), scale_(unitScale > 0 ? unitScale : 1.0)
{
    if (painter_->isActive()) {
        painter_->save();
        painter_->scale(scale_, scale_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
    }
    updateFont();
}

Graphics::Graphics(QImage &image) : ownPainter_(std::make_unique<QPainter>()), device_(&image)
{
    painter_ = ownPainter_.get();
    if (!image.isNull()) {
        painter_->begin(&image);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
    }
    updateFont();
}

Graphics::~Graphics()
{
    if (sheets_) {
        Release();
        return;
    }
    if (ownPainter_) {
        if (ownPainter_->isActive())
            ownPainter_->end();
    } else if (painter_->isActive()) {
        painter_->restore();
    }
}

void Graphics::TextFont(const QString &name)
{
    fontName_ = name;
    updateFont();
}

void Graphics::TextSize(double size)
{
    fontSize_ = size;
    updateFont();
}

void Graphics::Bold(bool on)
{
    bold_ = on;
    updateFont();
}

void Graphics::Italic(bool on)
{
    italic_ = on;
    updateFont();
}

void Graphics::Underline(bool on)
{
    underline_ = on;
    updateFont();
}

void Graphics::updateFont()
{
    const int pixelSize = qMax(1, qRound(fontSize_ > 0 ? fontSize_ : kDefaultTextSize));
    // A font made before is taken again: Qt resolves a font once for each QFont it is given,
    // and resolving costs more than measuring or drawing a short text.
    for (const MadeFont &made : madeFonts_) {
        if (made.pixelSize == pixelSize && made.bold == bold_ && made.italic == italic_
            && made.underline == underline_ && made.name == fontName_) {
            font_ = made.font;
            return;
        }
    }

    useMetricTwins();
    QString family = fontName_;
    if (family.isEmpty() || family.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0)
        family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    QFont font(family);
    // Pixel sizes are in the painter's units, so the unit scale scales text with everything else.
    font.setPixelSize(pixelSize);
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    // Unhinted outlines keep measured widths true at every scale: a page measured in units
    // prints at 300 dpi as it was laid out.
    font.setHintingPreference(QFont::PreferNoHinting);
    madeFonts_.push_back({fontName_, pixelSize, bold_, italic_, underline_, font});
    font_ = font;
}

double Graphics::StringWidth(const QString &text) const
{
    return QFontMetricsF(font_).horizontalAdvance(text);
}

int Graphics::StringHeight(const QString &text, double wrapWidth) const
{
    return static_cast<int>(std::ceil(layoutLines(text, wrapWidth).size() * TextHeight() - 1e-6));
}

double Graphics::TextHeight() const
{
    return QFontMetricsF(font_).lineSpacing();
}

double Graphics::TextAscent() const
{
    return QFontMetricsF(font_).ascent();
}

QStringList Graphics::layoutLines(const QString &text, double wrapWidth) const
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    if (wrapWidth <= 0) {
        // Most texts are one line: a letter, a number, a clue.
        if (!text.contains(u'\r') && !text.contains(u'\n'))
            return QStringList{text};
        return text.split(lineBreak);
    }

    const QFontMetricsF metrics(font_);
    const auto fits = [&](const QString &s) { return metrics.horizontalAdvance(s) <= wrapWidth; };

    QStringList lines;
    for (const QString &paragraph : text.split(lineBreak)) {
        // Most paragraphs fit whole, and every part of one that fits fits too: one measuring
        // instead of one for each word.
        if (fits(paragraph)) {
            lines << paragraph;
            continue;
        }
        QString line;
        bool started = false;
        // Starts a line with a word, first breaking off the parts of a word too wide for any line.
        const auto startLine = [&](QString word) {
            while (word.size() > 1 && !fits(word)) {
                qsizetype n = 1;
                while (n < word.size() && fits(word.left(n + 1)))
                    ++n;
                if (n < word.size() && word.at(n).isLowSurrogate())
                    ++n; // never split a character in two
                lines << word.left(n);
                word = word.mid(n);
            }
            line = word;
            started = true;
        };
        const QStringList words = paragraph.split(u' ');
        for (qsizetype i = 0; i < words.size(); ++i) {
            const QString &word = words.at(i);
            if (!started) {
                startLine(word);
                continue;
            }
            // Spaces in a row go with the word after them: when the line takes them all with
            // that word, it takes every shorter part of them as well.
            if (word.isEmpty()) {
                qsizetype last = i;
                QString run = line + u' ';
                while (last + 1 < words.size() && words.at(last).isEmpty())
                    run += u' ' + words.at(++last);
                if (last > i && fits(run)) {
                    line = run;
                    i = last;
                    continue;
                }
            }
            const QString candidate = line + u' ' + word;
            if (fits(candidate)) {
                line = candidate;
            } else {
                lines << line;
                startLine(word);
            }
        }
        lines << line;
    }
    return lines;
}

void Graphics::DrawString(const QString &text, double x, double y, double wrapWidth, bool condense)
{
    if (released_)
        return;
    GraphicsTraceItem item = traceItem(GraphicsTraceItem::Text, x, y, 0, 0);
    item.text = text;
    item.wrapWidth = wrapWidth;
    item.condense = condense;
    if (condense) {
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
        QString line = text;
        line.replace(lineBreak, QStringLiteral(" "));
        if (wrapWidth > 0 && StringWidth(line) > wrapWidth)
            line = QFontMetricsF(font_).elidedText(line, Qt::ElideRight, wrapWidth);
        item.lines = QStringList{line};
    } else {
        item.lines = layoutLines(text, wrapWidth);
    }
    record(item);
    if (!canDraw())
        return;

    // Giving the painter a font resolves it for the device again, which costs more than drawing
    // a letter: only a font it does not have yet is given.
    if (!paintedFont_.isCopyOf(font_)) {
        paint([font = font_](QPainter &painter) { painter.setFont(font); });
        paintedFont_ = font_;
    }
    paint([colour = colour_.toQColor(), lines = std::move(item.lines), x, y,
           lineHeight = TextHeight()](QPainter &painter) {
        painter.setPen(colour);
        for (qsizetype i = 0; i < lines.size(); ++i)
            painter.drawText(QPointF(x, y + i * lineHeight), lines.at(i));
    });
}

void Graphics::DrawLine(double x1, double y1, double x2, double y2)
{
    GraphicsTraceItem item = traceItem(GraphicsTraceItem::Line, x1, y1, 0, 0);
    item.x2 = x2;
    item.y2 = y2;
    record(item);
    if (!canDraw() || penWidth_ == 0 || penHeight_ == 0)
        return;

    const double pw = penWidth_;
    const double ph = penHeight_;
    QPainterPath path;
    path.addPolygon(convexHull({{x1, y1}, {x1 + pw, y1}, {x1 + pw, y1 + ph}, {x1, y1 + ph},
                                {x2, y2}, {x2 + pw, y2}, {x2 + pw, y2 + ph}, {x2, y2 + ph}}));
    path.closeSubpath();
    fill(path, colour_.toQColor());
}

void Graphics::DrawRect(double x, double y, double width, double height)
{
    record(traceItem(GraphicsTraceItem::Rect, x, y, width, height));
    if (!canDraw() || width <= 0 || height <= 0 || penWidth_ == 0 || penHeight_ == 0)
        return;

    const QColor colour = colour_.toQColor();
    if (width <= 2 * penWidth_ || height <= 2 * penHeight_) {
        paint([colour, rect = QRectF(x, y, width, height)](QPainter &painter) { painter.fillRect(rect, colour); });
        return;
    }
    // The four bands the pen leaves inside the bounds, as rectangles: a grid draws hundreds of
    // frames, and filling a path with a hole costs many times more.
    const double innerHeight = height - 2 * penHeight_;
    const std::array<QRectF, 4> bands{QRectF(x, y, width, penHeight_),
                                      QRectF(x, y + height - penHeight_, width, penHeight_),
                                      QRectF(x, y + penHeight_, penWidth_, innerHeight),
                                      QRectF(x + width - penWidth_, y + penHeight_, penWidth_, innerHeight)};
    if (recordsSheets()) {
        // A printer writes a fill's change of pen and brush before it and back after it: the
        // four bands share one change. Each stays a rectangle of its own, as renderers round
        // a lone rectangle's edges otherwise than a path's.
        paint([colour, bands](QPainter &painter) {
            const QPen pen = painter.pen();
            const QBrush brush = painter.brush();
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            for (const QRectF &band : bands)
                painter.drawRects(&band, 1);
            painter.setBrush(brush);
            painter.setPen(pen);
        });
        return;
    }
    for (const QRectF &band : bands)
        painter_->fillRect(band, colour);
}

void Graphics::FillRect(double x, double y, double width, double height)
{
    record(traceItem(GraphicsTraceItem::FillRect, x, y, width, height));
    if (!canDraw() || width <= 0 || height <= 0)
        return;
    paint([colour = colour_.toQColor(), rect = QRectF(x, y, width, height)](QPainter &painter) {
        painter.fillRect(rect, colour);
    });
}

void Graphics::DrawRoundRect(double x, double y, double width, double height, double ovalWidth, double ovalHeight)
{
    GraphicsTraceItem item = traceItem(GraphicsTraceItem::RoundRect, x, y, width, height);
    item.ovalWidth = ovalWidth;
    item.ovalHeight = ovalHeight;
    record(item);
    if (!canDraw() || width <= 0 || height <= 0 || penWidth_ == 0 || penHeight_ == 0)
        return;

    const double rx = ovalWidth / 2;
    const double ry = ovalHeight / 2;
    QPainterPath path = roundedRectPath(QRectF(x, y, width, height), rx, ry);
    if (width > 2 * penWidth_ && height > 2 * penHeight_) {
        path.addPath(roundedRectPath(QRectF(x + penWidth_, y + penHeight_, width - 2 * penWidth_,
                                            height - 2 * penHeight_),
                                     qMax(0.0, rx - penWidth_), qMax(0.0, ry - penHeight_)));
    }
    fill(path, colour_.toQColor());
}

void Graphics::FillRoundRect(double x, double y, double width, double height, double ovalWidth, double ovalHeight)
{
    GraphicsTraceItem item = traceItem(GraphicsTraceItem::FillRoundRect, x, y, width, height);
    item.ovalWidth = ovalWidth;
    item.ovalHeight = ovalHeight;
    record(item);
    if (!canDraw() || width <= 0 || height <= 0)
        return;
    fill(roundedRectPath(QRectF(x, y, width, height), ovalWidth / 2, ovalHeight / 2), colour_.toQColor());
}

void Graphics::DrawOval(double x, double y, double width, double height)
{
    record(traceItem(GraphicsTraceItem::Oval, x, y, width, height));
    if (!canDraw() || width <= 0 || height <= 0 || penWidth_ == 0 || penHeight_ == 0)
        return;

    QPainterPath path;
    path.addEllipse(QRectF(x, y, width, height));
    if (width > 2 * penWidth_ && height > 2 * penHeight_)
        path.addEllipse(QRectF(x + penWidth_, y + penHeight_, width - 2 * penWidth_, height - 2 * penHeight_));
    fill(path, colour_.toQColor());
}

void Graphics::FillOval(double x, double y, double width, double height)
{
    record(traceItem(GraphicsTraceItem::FillOval, x, y, width, height));
    if (!canDraw() || width <= 0 || height <= 0)
        return;
    QPainterPath path;
    path.addEllipse(QRectF(x, y, width, height));
    fill(path, colour_.toQColor());
}

void Graphics::DrawPicture(const QImage &picture, double x, double y)
{
    DrawPicture(picture, x, y, picture.width(), picture.height(), 0, 0, picture.width(), picture.height());
}

void Graphics::DrawPicture(const QImage &picture, double x, double y, double width, double height)
{
    DrawPicture(picture, x, y, width, height, 0, 0, picture.width(), picture.height());
}

void Graphics::DrawPicture(const QImage &picture, double x, double y, double width, double height, double srcX,
                           double srcY, double srcWidth, double srcHeight)
{
    GraphicsTraceItem item = traceItem(GraphicsTraceItem::Picture, x, y, width, height);
    item.srcX = srcX;
    item.srcY = srcY;
    item.srcWidth = srcWidth;
    item.srcHeight = srcHeight;
    record(item);
    if (!canDraw() || picture.isNull() || width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0)
        return;

    paint([picture, target = QRectF(x, y, width, height), source = QRectF(srcX, srcY, srcWidth, srcHeight)](
              QPainter &painter) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(target, picture, source);
        painter.restore();
    });
}

void Graphics::Pixel(double x, double y, Colour colour)
{
    GraphicsTraceItem item = traceItem(GraphicsTraceItem::Pixel, x, y, 1, 1);
    item.colour = colour;
    record(item);
    if (canDraw())
        paint([colour = colour.toQColor(), rect = QRectF(x, y, 1, 1)](QPainter &painter) {
            painter.fillRect(rect, colour);
        });
}

void Graphics::ClearRect(double x, double y, double width, double height)
{
    if (released_)
        return;
    GraphicsTraceItem item = traceItem(GraphicsTraceItem::Clear, x, y, width, height);
    item.wholeSheet = x <= 0 && y <= 0 && x + width >= Width() && y + height >= Height();
    record(item);
    if (item.wholeSheet && sheets_) {
        beginSheet();
        return;
    }
    if (canDraw() && width > 0 && height > 0)
        paint([rect = QRectF(x, y, width, height)](QPainter &painter) { painter.fillRect(rect, Qt::white); });
}

int Graphics::Width() const
{
    if (fixedWidth_ >= 0)
        return fixedWidth_;
    // The small allowance keeps a page of 612 units from coming out as 611.9999.
    return device_ ? static_cast<int>(std::floor(device_->width() / scale_ + 1e-6)) : 0;
}

int Graphics::Height() const
{
    if (fixedHeight_ >= 0)
        return fixedHeight_;
    return device_ ? static_cast<int>(std::floor(device_->height() / scale_ + 1e-6)) : 0;
}

void Graphics::NextPage()
{
    if (!sheets_ || released_)
        return;
    sendSheet();
    if (outputFailed_) {
        Release(false);
        return;
    }
    GraphicsTraceItem item;
    item.kind = GraphicsTraceItem::PageBreak;
    record(item);
    beginSheet();
}

void Graphics::Release(bool sendLastSheet)
{
    if (!sheets_ || released_)
        return;
    if (sendLastSheet)
        sendSheet();
    endDirectPainting();
    sheets_->steps.clear();
    // Ending the printer's painter completes the job's output (a PDF is written now).
    if (sheets_->output.isActive())
        sheets_->output.end();
    released_ = true;
}

void Graphics::beginSheet()
{
    Sheets &sheets = *sheets_;
    if (!sheets.device)
        return;
    endDirectPainting();
    sheets.steps.clear();
    // A new sheet's painter starts with its default font.
    paintedFont_ = QFont();
}

void Graphics::sendSheet()
{
    Sheets &sheets = *sheets_;
    if (sheets.device) {
        endDirectPainting();
        QPagedPaintDevice &printer = *sheets.device;
        // The printer is opened with the first sheet, so a job that sends nothing writes nothing.
        const bool opened = sheets.output.isActive() ? printer.newPage() : sheets.output.begin(&printer);
        if (!opened) {
            outputFailed_ = true;
            return;
        }
        QPainter &output = sheets.output;
        output.save();
        output.scale(scale_, scale_);
        output.setRenderHint(QPainter::Antialiasing, false);
        output.setRenderHint(QPainter::TextAntialiasing, true);
        for (const auto &step : sheets.steps)
            step(output);
        output.restore();
        sheets.steps.clear();
    }
    GraphicsTraceItem item;
    item.kind = GraphicsTraceItem::SheetSent;
    record(item);
    ++sheetsSent_;
}

QPainter &Graphics::painter()
{
    paintedFont_ = QFont();
    if (!recordsSheets())
        return *painter_;
    Sheets &sheets = *sheets_;
    if (!sheets.directPainter.isActive()) {
        auto picture = std::make_shared<QPicture>();
        sheets.directPainter.begin(picture.get());
        sheets.directPainter.setRenderHint(QPainter::Antialiasing, false);
        sheets.directPainter.setRenderHint(QPainter::TextAntialiasing, true);
        sheets.directPainter.setFont(font_);
        sheets.steps.emplace_back([picture](QPainter &painter) {
            // A picture plays at its own resolution against the device's; keep it in units.
            const QPaintDevice &device = *painter.device();
            painter.save();
            painter.scale(double(picture->logicalDpiX()) / device.logicalDpiX(),
                          double(picture->logicalDpiY()) / device.logicalDpiY());
            painter.drawPicture(0, 0, *picture);
            painter.restore();
        });
    }
    return sheets.directPainter;
}

void Graphics::endDirectPainting()
{
    if (sheets_ && sheets_->directPainter.isActive())
        sheets_->directPainter.end();
}

GraphicsTraceItem Graphics::traceItem(GraphicsTraceItem::Kind kind, double x, double y, double width,
                                      double height) const
{
    GraphicsTraceItem item;
    item.kind = kind;
    item.x = x;
    item.y = y;
    item.width = width;
    item.height = height;
    item.colour = colour_;
    item.fontName = fontName_;
    item.fontSize = fontSize_;
    item.bold = bold_;
    item.italic = italic_;
    item.underline = underline_;
    item.penWidth = penWidth_;
    item.penHeight = penHeight_;
    return item;
}

void Graphics::record(const GraphicsTraceItem &item)
{
    if (trace_ && !released_)
        trace_->record(item);
}

void Graphics::fill(const QPainterPath &path, const QColor &colour)
{
    paint([path, colour](QPainter &painter) { painter.fillPath(path, colour); });
}

} // namespace platform
