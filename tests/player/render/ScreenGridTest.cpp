// The on-screen grid, drawn into the canvas's image and traced: the empty start-up grid, a
// puzzle centred on the canvas, a puzzle over its picture, the letters shown in each state
// (letter case, answers shown, first letters, cells under the picture), the scales, a failure,
// and the image itself.
#include "player/model/Globals.h"
#include "player/model/PuzzleOps.h"
#include "player/render/ScreenGridImage.h"

#include "platform/Graphics.h"
#include "player/support/PlayerTest.h"
#include "player/support/RecordingPlayerView.h"

#include <QImage>

using player::Globals;
using platform::Colour;
using platform::GraphicsTraceItem;
using namespace playertest;

namespace {

const QSize kCanvas(455, 490);
const Colour kGrey{192, 192, 192};
const Colour kWhite{255, 255, 255};
const Colour kFrame{0, 82, 165};
const Colour kBlack{0, 0, 0};
const Colour kBlue{0, 0, 255};

// A measure of the window's font that makes every text 8 units wide: letters stand 5 units in.
constexpr int kLetterWidth = 8;

// The solving window as the grid reads it, with that measure.
class FixedWidthView : public RecordingPlayerView
{
public:
    FixedWidthView() { plettercase = 1; }
    double windowTextWidth(const QString &) const override { return kLetterWidth; }
};

class ScreenGridTest : public PlayerTest
{
protected:
    ScreenGridTest()
    {
        image.setTrace(&trace);
    }

    void draw()
    {
        trace.clear();
        image.drawgrid(kCanvas, Globals, view, state);
    }

    // What was drawn inside the cell whose top-left corner is (x, y), a 17 x 23 step, in order.
    std::vector<GraphicsTraceItem> cellItems(int x, int y) const
    {
        std::vector<GraphicsTraceItem> items;
        for (const GraphicsTraceItem &item : trace.items()) {
            if (item.x >= x && item.x < x + 17 && item.y >= y && item.y < y + 23)
                items.push_back(item);
        }
        return items;
    }

    // The texts drawn in the puzzle font in that cell: the letters, not the clue numbers.
    std::vector<GraphicsTraceItem> letterTexts(int x, int y) const
    {
        std::vector<GraphicsTraceItem> letters;
        for (const GraphicsTraceItem &item : cellItems(x, y)) {
            if (item.kind == GraphicsTraceItem::Text && item.fontName == Globals.puzzlefont)
                letters.push_back(item);
        }
        return letters;
    }

    FixedWidthView view;
    platform::GraphicsTrace trace;
    player::ScreenGridImage image;
    player::SolvingWindowState state;
};

// A 15 x 10 puzzle: CAT across and CAR, TOP down from the top-left corner, END across at the
// bottom right; numbered as the window numbers it.
void fifteenByTenPuzzle()
{
    auto &g = Globals;
    g.xzone = 15;
    g.yzone = 10;
    g.puzzlefont = "Arial";
    struct Answer
    {
        const char *word;
        int direction;
        int x;
        int y;
    };
    const Answer answers[] = {{"CAT", 2, 1, 1}, {"CAR", 1, 1, 1}, {"TOP", 1, 3, 1}, {"END", 2, 13, 10}};
    for (const Answer &a : answers) {
        ++g.totalwords;
        g.list(g.totalwords) = a.word;
        g.listd(g.totalwords) = a.direction;
        g.listx(g.totalwords) = a.x;
        g.listy(g.totalwords) = a.y;
        for (int k = 0; k < 3; ++k) {
            const QString letter = QString(QLatin1Char(a.word[k]));
            if (a.direction == 1)
                g.letter(a.x, a.y + k) = letter;
            else
                g.letter(a.x + k, a.y) = letter;
        }
    }
    player::PuzzleOps::pcluenum();
}

// Two halves, red and blue, so that a stretched copy shows where each lands.
QImage twoColourPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < height; ++y)
        for (int x = width / 2; x < width; ++x)
            picture.setPixelColor(x, y, Qt::blue);
    return picture;
}

int countFills(const platform::GraphicsTrace &trace, Colour colour)
{
    int n = 0;
    for (const GraphicsTraceItem &item : trace.ofKind(GraphicsTraceItem::FillRect))
        n += item.colour == colour ? 1 : 0;
    return n;
}

TEST_F(ScreenGridTest, TheEmptyStartUpGridFillsTheFrameWithGreyCells)
{
    Globals.xzone = 25;
    Globals.yzone = 20;
    Globals.pscalex = 0; // no scale set yet: the design size
    draw();

    EXPECT_EQ(Globals.pscalex, 1.0);
    EXPECT_EQ(Globals.pscaley, 1.0);
    EXPECT_TRUE(dialogs.messages().empty());
    const auto fills = trace.ofKind(GraphicsTraceItem::FillRect);
    const auto frames = trace.ofKind(GraphicsTraceItem::Rect);
    ASSERT_EQ(fills.size(), 500u);
    ASSERT_EQ(frames.size(), 500u);
    EXPECT_EQ(countFills(trace, kGrey), 500);
    EXPECT_TRUE(trace.texts().isEmpty());
    EXPECT_TRUE(trace.ofKind(GraphicsTraceItem::Picture).empty());
    // The first and the last cell, each one unit wider and higher than the step.
    EXPECT_EQ(QRectF(fills.front().x, fills.front().y, fills.front().width, fills.front().height), QRectF(15, 15, 18, 24));
    EXPECT_EQ(QRectF(frames.back().x, frames.back().y, frames.back().width, frames.back().height),
              QRectF(15 + 24 * 17, 15 + 19 * 23, 18, 24));
    EXPECT_EQ(frames.back().colour, kFrame);
    EXPECT_EQ(QPoint(view.pgridx(1, 1), view.pgridy(1, 1)), QPoint(15, 15));
    EXPECT_EQ(QPoint(view.pgridx(25, 20), view.pgridy(25, 20)), QPoint(15 + 24 * 17, 15 + 19 * 23));

    // In the image: the frame on the cell's edge, grey inside, nothing in the margins.
    const QImage &shown = image.image();
    ASSERT_EQ(shown.size(), kCanvas);
    EXPECT_EQ(shown.pixelColor(15, 15), QColor(0, 82, 165));
    EXPECT_EQ(shown.pixelColor(16, 16), QColor(192, 192, 192));
    EXPECT_EQ(shown.pixelColor(5, 5).alpha(), 0);
    EXPECT_EQ(shown.pixelColor(445, 480).alpha(), 0);
}

TEST_F(ScreenGridTest, APuzzleIsCentredWithWhiteLetterCellsAndTheirNumbers)
{
    fifteenByTenPuzzle();
    Globals.pletter(2, 1) = "A";
    draw();

    EXPECT_EQ(QPoint(view.pgridx(1, 1), view.pgridy(1, 1)), QPoint(100, 130));
    EXPECT_EQ(QPoint(view.pgridx(15, 10), view.pgridy(15, 10)), QPoint(100 + 14 * 17, 130 + 9 * 23));

    // A numbered letter cell: white, a white band 4 units right and down, the frame, the number.
    const auto first = cellItems(100, 130);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0].kind, GraphicsTraceItem::FillRect);
    EXPECT_EQ(first[0].colour, kWhite);
    EXPECT_EQ(QRectF(first[0].x, first[0].y, first[0].width, first[0].height), QRectF(100, 130, 18, 24));
    EXPECT_EQ(first[1].colour, kWhite);
    EXPECT_EQ(QRectF(first[1].x, first[1].y, first[1].width, first[1].height), QRectF(104, 134, 18, 24));
    EXPECT_EQ(first[2].kind, GraphicsTraceItem::Rect);
    EXPECT_EQ(first[2].colour, kFrame);
    EXPECT_EQ(first[3].text, "1");
    EXPECT_EQ(QPointF(first[3].x, first[3].y), QPointF(103, 139));
    EXPECT_EQ(first[3].fontName, "Times");
    EXPECT_EQ(first[3].fontSize, 10);
    EXPECT_FALSE(first[3].bold);
    EXPECT_EQ(first[3].colour, kBlack);

    // The student's letter, centred by the window's measure, on the base line y + 20.
    const auto typed = letterTexts(117, 130);
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0].text, "A");
    EXPECT_EQ(QPointF(typed[0].x, typed[0].y), QPointF(117 + 5, 150));
    EXPECT_EQ(typed[0].fontName, "Arial");
    EXPECT_EQ(typed[0].fontSize, 12);
    EXPECT_EQ(typed[0].colour, kBlue);

    // An empty cell is grey and framed; the last answer is numbered in its own cell.
    const auto empty = cellItems(117, 153);
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_EQ(empty[0].colour, kGrey);
    EXPECT_EQ(empty[1].colour, kFrame);
    const GraphicsTraceItem *three = trace.findText("3");
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(QPointF(three->x, three->y), QPointF(100 + 12 * 17 + 3, 130 + 9 * 23 + 9));

    // Every cell painted once: 10 letter cells with a band, 140 grey ones.
    EXPECT_EQ(countFills(trace, kWhite), 2 * 10);
    EXPECT_EQ(countFills(trace, kGrey), 150 - 10);
}

TEST_F(ScreenGridTest, OverAPictureOnlyTheLetterCellsArePaintedWithAShadow)
{
    fifteenByTenPuzzle();
    Globals.Clipart = twoColourPicture(60, 40);
    Globals.newbmp = 1;
    draw();

    // The picture first, stretched over the whole canvas.
    ASSERT_FALSE(trace.items().empty());
    const GraphicsTraceItem &picture = trace.items().front();
    EXPECT_EQ(picture.kind, GraphicsTraceItem::Picture);
    EXPECT_EQ(QRectF(picture.x, picture.y, picture.width, picture.height), QRectF(0, 0, 455, 490));
    // No empty cell painted: only the 10 letter cells are framed.
    EXPECT_EQ(countFills(trace, kGrey), 0);
    EXPECT_EQ(trace.ofKind(GraphicsTraceItem::Rect).size(), 10u);
    EXPECT_EQ(countFills(trace, kWhite), 10);

    // The black shadow at +4, +4 one step in size, then the white cell and its frame.
    const auto first = cellItems(100, 130);
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(first[0].colour, kBlack);
    EXPECT_EQ(QRectF(first[0].x, first[0].y, first[0].width, first[0].height), QRectF(104, 134, 17, 23));
    EXPECT_EQ(first[1].colour, kWhite);
    EXPECT_EQ(QRectF(first[1].x, first[1].y, first[1].width, first[1].height), QRectF(100, 130, 18, 24));
    EXPECT_EQ(first[2].kind, GraphicsTraceItem::Rect);
    EXPECT_EQ(view.pgridx(15, 10), 100 + 14 * 17);

    // In the image: the picture's halves at the canvas's edges, the shadow right of T (3, 1)
    // where no cell covers it.
    const QImage &shown = image.image();
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(450, 485), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(134 + 19, 140), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(134 + 14, 150), QColor(Qt::white));
}

TEST_F(ScreenGridTest, APictureWithoutAnswersOrAFlagWithoutAPicture)
{
    // The picture and no answers: only the picture, but every cell is still laid out.
    Globals.xzone = 15;
    Globals.yzone = 10;
    Globals.Clipart = twoColourPicture(30, 30);
    Globals.newbmp = 1;
    draw();
    ASSERT_EQ(trace.items().size(), 1u);
    EXPECT_EQ(trace.items().front().kind, GraphicsTraceItem::Picture);
    EXPECT_EQ(QPoint(view.pgridx(15, 10), view.pgridy(15, 10)), QPoint(100 + 14 * 17, 130 + 9 * 23));

    // The flag without a picture: nothing behind the grid, and nothing in its empty cells.
    fifteenByTenPuzzle();
    Globals.Clipart = QImage();
    draw();
    EXPECT_TRUE(trace.ofKind(GraphicsTraceItem::Picture).empty());
    EXPECT_EQ(countFills(trace, kGrey), 0);
    EXPECT_EQ(image.image().pixelColor(200, 300).alpha(), 0);
}

TEST_F(ScreenGridTest, TheLettersShownInEachStateOfTheWindow)
{
    // Cell (1, 1) of the 15 x 10 puzzle is numbered and holds C; (2, 1) holds A, unnumbered.
    struct Shown
    {
        QString text;
        int baseline; // below the cell's top
    };
    struct Case
    {
        const char *name;
        QPoint cell;
        QString typed;
        int plettercase;
        int showsolution;
        int hints;
        bool covered;
        std::vector<Shown> shown;
    };
    const Case cases[] = {
        {"typed, as stored", {1, 1}, "k", 1, 0, 0, false, {{"k", 20}}},
        {"typed, lower case", {1, 1}, "K", 0, 0, 0, false, {{"k", 18}}},
        {"nothing typed", {1, 1}, "", 1, 0, 0, false, {}},
        {"answers shown", {1, 1}, "K", 1, 1, 0, false, {{"C", 20}}},
        {"answers shown, lower case", {1, 1}, "K", 0, 1, 0, false, {{"c", 20}}},
        {"answers shown, nothing typed", {2, 1}, "", 1, 1, 0, false, {{"A", 20}}},
        {"answers shown under the picture", {1, 1}, "K", 1, 1, 0, true, {{"K", 20}}},
        {"answers shown under the picture, lower case", {1, 1}, "K", 0, 1, 0, true, {{"k", 18}}},
        {"first letters, numbered cell", {1, 1}, "K", 1, 0, 1, false, {{"K", 20}, {"C", 20}}},
        {"first letters, lower case", {1, 1}, "K", 0, 0, 1, false, {{"k", 20}, {"c", 20}}},
        {"first letters, unnumbered cell", {2, 1}, "K", 1, 0, 1, false, {{"K", 20}}},
        {"first letters under the picture", {1, 1}, "K", 1, 0, 1, true, {{"K", 20}}},
        {"first letters and answers", {1, 1}, "", 1, 1, 1, false, {{"C", 20}, {"C", 20}}},
        {"other hints show nothing more", {1, 1}, "K", 0, 0, 2, false, {{"k", 18}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        player::resetGlobals();
        fifteenByTenPuzzle();
        view.playgrid.fill(0);
        view.playgrid(c.cell.x(), c.cell.y()) = c.covered ? 1 : 0;
        Globals.pletter(c.cell.x(), c.cell.y()) = c.typed;
        Globals.hints = c.hints;
        view.plettercase = c.plettercase;
        state.showsolution = c.showsolution;
        draw();

        const int x = 100 + 17 * (c.cell.x() - 1);
        const auto letters = letterTexts(x, 130);
        ASSERT_EQ(letters.size(), c.shown.size());
        for (std::size_t k = 0; k < letters.size(); ++k) {
            EXPECT_EQ(letters[k].text, c.shown[k].text);
            EXPECT_EQ(QPointF(letters[k].x, letters[k].y), QPointF(x + 5, 130 + c.shown[k].baseline));
            EXPECT_EQ(letters[k].colour, kBlue);
        }
    }
}

TEST_F(ScreenGridTest, ACellCutOutByAShapeIsALetterCell)
{
    fifteenByTenPuzzle();
    Globals.letter(8, 5) = "~";
    state.showsolution = 1;
    draw();
    const int x = 100 + 7 * 17;
    const int y = 130 + 4 * 23;
    const auto items = cellItems(x, y);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0].colour, kWhite);
    const auto letters = letterTexts(x, y);
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters[0].text, "~");
}

TEST_F(ScreenGridTest, ScalesAboveOneScaleTheCellsAndTheirTexts)
{
    struct Case
    {
        double pscalex;
        double pscaley;
        double sx; // the scales drawn with
        double sy;
        QPoint origin;
        int step; // across and down
        int cell;
    };
    const Case cases[] = {
        {0, 0, 1, 1, {100, 130}, 0, 0},
        // A vertical scale counts only while the horizontal one is above 1.
        {1, 3, 1, 1, {100, 130}, 0, 0},
        // Int((455 - 850) / 2 + 170) and Int((490 - 690) / 2 + 172.5); steps Int(34) and Int(34.5).
        {2, 1.5, 2, 1.5, {-27, 72}, 34, 36},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pscalex << " x " << c.pscaley);
        player::resetGlobals();
        fifteenByTenPuzzle();
        Globals.pletter(1, 1) = "K";
        Globals.pscalex = c.pscalex;
        Globals.pscaley = c.pscaley;
        draw();

        EXPECT_EQ(Globals.pscalex, c.sx);
        EXPECT_EQ(Globals.pscaley, c.sy);
        EXPECT_EQ(QPoint(view.pgridx(1, 1), view.pgridy(1, 1)), c.origin);
        if (c.step == 0)
            continue;
        EXPECT_EQ(QPoint(view.pgridx(2, 2), view.pgridy(2, 2)), c.origin + QPoint(c.step, c.step));
        const GraphicsTraceItem *number = trace.findText("1");
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->fontSize, 20);
        EXPECT_EQ(QPointF(number->x, number->y), QPointF(c.origin.x() + 3, c.origin.y() + 13));
        const GraphicsTraceItem *letter = trace.findText("K");
        ASSERT_NE(letter, nullptr);
        EXPECT_EQ(letter->fontSize, 18);
        // Int((18 - 8) / 2 x 2) in, 20 x 1.5 down.
        EXPECT_EQ(QPointF(letter->x, letter->y), QPointF(c.origin.x() + 10, c.origin.y() + 30));
        const auto frames = trace.ofKind(GraphicsTraceItem::Rect);
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(QSizeF(frames.front().width, frames.front().height), QSizeF(c.cell, c.cell));
    }
}

TEST_F(ScreenGridTest, AGridWiderThanTheArraysIsReportedAndStopsAtItsEdge)
{
    // The report names the routine that asked for the drawing.
    Globals.rsModule = "Newkv";
    Globals.xzone = 26;
    Globals.yzone = 2;
    draw();

    const auto messages = shownMessages(dialogs);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("Type: Out Of Bounds Exception"));
    EXPECT_TRUE(messages[0].contains("Module: Newkv"));
    // The first row's 25 cells were painted before the failing one.
    EXPECT_EQ(countFills(trace, kGrey), 25);
}

TEST_F(ScreenGridTest, EachDrawingStartsFromATransparentImage)
{
    // A puzzle over its picture, then the empty grid without one: no trace of the picture stays.
    fifteenByTenPuzzle();
    Globals.Clipart = twoColourPicture(2000, 1500);
    Globals.newbmp = 1;
    draw();
    ASSERT_EQ(image.image().pixelColor(5, 5), QColor(Qt::red));

    player::resetGlobals();
    Globals.xzone = 25;
    Globals.yzone = 20;
    draw();
    EXPECT_EQ(image.image().pixelColor(5, 5).alpha(), 0);
    EXPECT_EQ(image.image().pixelColor(16, 16), QColor(192, 192, 192));

    // Another picture of the same size is shown, not the first one's stretched copy.
    fifteenByTenPuzzle();
    QImage green(2000, 1500, QImage::Format_RGB32);
    green.fill(Qt::green);
    Globals.Clipart = green;
    Globals.newbmp = 1;
    draw();
    EXPECT_EQ(image.image().pixelColor(5, 5), QColor(Qt::green));
}

} // namespace
