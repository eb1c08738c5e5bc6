// The printed grid: the grid styles against the hint letters, where cells, numbers and letters
// stand, and the picture over the cells kept free for it.
#include "PrintFixture.h"
#include "player/print/PrintPages.h"

#include <QSet>

using player::Globals;
using player::PrintPages;
using platform::Colour;
using platform::GraphicsTraceItem;
using namespace playertest;

namespace {

constexpr int kLeft = 100;
// A 5-wide grid is centred in the 500-unit band: it starts 200 units in.
constexpr int kGridLeft = kLeft + 200;

class PrintedGridTest : public PrintTest
{
protected:
    PrintedGridTest() { smallPuzzle(); }

    void draw()
    {
        auto page = sheets();
        PrintPages::Drawcrossword(*page, kLeft);
    }

    int fills(Colour colour) const
    {
        int count = 0;
        for (const GraphicsTraceItem &item : trace.ofKind(GraphicsTraceItem::FillRect))
            count += item.colour == colour && item.width == 21 ? 1 : 0;
        return count;
    }

    // The letters drawn in the cells (clue numbers left out).
    QSet<QString> letters() const
    {
        QSet<QString> found;
        for (const GraphicsTraceItem &item : trace.ofKind(GraphicsTraceItem::Text)) {
            if (item.fontName != QLatin1String("Times"))
                found << item.text;
        }
        return found;
    }
};

TEST_F(PrintedGridTest, GridStylesAndHintLettersBesideTheSolversLetters)
{
    // The solver has typed a right A into CAT and a wrong X into WEB.
    Globals.pletter(2, 1) = QStringLiteral("A");
    Globals.pletter(3, 3) = QStringLiteral("X");
    const Colour shadow{50, 50, 50};
    const Colour blackout{100, 100, 100};
    const Colour white{255, 255, 255};
    struct Case
    {
        int style;
        int hints;
        int shadows;
        int blackouts;
        QSet<QString> letters;
    };
    const Case cases[] = {
        {0, 0, 7, 0, {"A", "X"}},
        {1, 1, 0, 13, {"A", "X", "C", "W"}}, // first letters in the numbered cells
        {2, 2, 0, 0, {"A", "X", "O", "E"}},  // vowels where nothing is typed
        {0, 3, 7, 0, {"A", "X"}},            // no other hint is printed
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << ", hints " << c.hints);
        trace.clear();
        Globals.blackouts = c.style;
        Globals.phints = c.hints;
        draw();
        EXPECT_EQ(fills(shadow), c.shadows);
        EXPECT_EQ(fills(blackout), c.blackouts);
        EXPECT_EQ(fills(white), 7);
        EXPECT_EQ(letters(), c.letters);
        EXPECT_EQ(trace.ofKind(GraphicsTraceItem::Picture).size(), 0u);
    }
}

TEST_F(PrintedGridTest, CellsNumbersAndLettersStandInTheirPlaces)
{
    Globals.blackouts = 0;
    Globals.printpuzzcolour = true;
    Globals.pletter(2, 1) = QStringLiteral("A");
    draw();

    // The first cell: its shadow 4 units right and down, the white box and its outline in the
    // grid colour.
    const auto boxes = trace.ofKind(GraphicsTraceItem::Rect);
    ASSERT_EQ(boxes.size(), 7u);
    EXPECT_EQ(QRectF(boxes[0].x, boxes[0].y, boxes[0].width, boxes[0].height), QRectF(kGridLeft, 90, 21, 21));
    EXPECT_EQ(boxes[0].colour, Globals.PuzzleColour);
    const auto filled = trace.ofKind(GraphicsTraceItem::FillRect);
    EXPECT_EQ(QPointF(filled[0].x, filled[0].y), QPointF(kGridLeft + 4, 94));
    // WEB's first cell is two rows down.
    EXPECT_EQ(boxes[4].y, 130);

    const GraphicsTraceItem *one = trace.findText("1");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(QPointF(one->x, one->y), QPointF(kGridLeft + 3, 90 + 8));
    EXPECT_EQ(one->fontName, "Times");
    EXPECT_EQ(one->fontSize, 8);
    EXPECT_EQ(one->colour, Colour{});

    // The typed letter: 7 units into its cell by the window's measure, its baseline the
    // letter's height and 7 more below the cell's top, in the puzzle font.
    auto probe = platform::Graphics::traceSheets(576, 756);
    probe->TextFont("Arial");
    probe->TextSize(10);
    const int height = probe->StringHeight("A", 30);
    const GraphicsTraceItem *a = trace.findText("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(QPointF(a->x, a->y), QPointF(kGridLeft + 20 + 7, 90 + height + 7));
    EXPECT_EQ(a->fontName, "Arial");
    EXPECT_EQ(a->fontSize, 10);

    // In small letters the letter is lowered in case and raised one unit.
    trace.clear();
    view.plettercase = 0;
    draw();
    const GraphicsTraceItem *small = trace.findText("a");
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->y, 90 + height + 6);

    EXPECT_EQ(Globals.scalecrossx, 1.0);
    EXPECT_EQ(Globals.scalecrossy, 1.0);
}

TEST_F(PrintedGridTest, ThePictureStandsOverTheCellsKeptFreeForIt)
{
    Globals.newbmp = 1;
    struct Case
    {
        const char *name;
        int columns;
        int rows;
        int position;
        QRect marked; // columns and rows marked under the picture
        int style;
        bool picture;
        int totalwords;
        QRectF expected;
        int whiteBoxes;
    };
    const Case cases[] = {
        // A block of 7 x 8 cells at the bottom right of a 15 x 15 grid: Q = 100.
        {"bottom right", 15, 15, 5, QRect(9, 8, 7, 8), 0, true, 3, QRectF(kLeft + 100 + 160, 90 + 140, 139, 159), 7},
        // Clipped by a 5 x 4 grid, over the cells it covers, which are not drawn.
        {"clipped", 5, 4, 1, QRect(1, 1, 5, 4), 2, true, 3, QRectF(kGridLeft, 90, 99, 79), 0},
        // Behind the whole grid.
        {"behind", 5, 4, 0, QRect(), 0, true, 3, QRectF(kGridLeft, 90, 100, 85), 7},
        // No block was free for it: it is left out.
        {"no block", 5, 4, 6, QRect(), 0, true, 3, QRectF(), 7},
        // Blackouts never print it.
        {"blackouts", 5, 4, 1, QRect(1, 1, 5, 4), 1, true, 3, QRectF(), 0},
        // A picture flag without a picture.
        {"missing", 5, 4, 0, QRect(), 0, false, 3, QRectF(), 7},
        // No answers: no cells, and the picture all the same.
        {"no answers", 5, 4, 0, QRect(), 0, true, 0, QRectF(kGridLeft, 90, 100, 85), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        Globals.xzone = c.columns;
        Globals.yzone = c.rows;
        Globals.gposition = c.position;
        Globals.blackouts = c.style;
        Globals.totalwords = c.totalwords;
        Globals.Clipart = c.picture ? QImage(40, 30, QImage::Format_RGB32) : QImage();
        view.playgrid.fill(0);
        for (int column = c.marked.left(); column <= c.marked.right(); ++column)
            for (int row = c.marked.top(); row <= c.marked.bottom(); ++row)
                view.playgrid(column, row) = 1;
        const int gridLeft = kLeft + (500 - 20 * c.columns) / 2;

        draw();
        const auto pictures = trace.ofKind(GraphicsTraceItem::Picture);
        if (c.expected.isNull()) {
            EXPECT_TRUE(pictures.empty());
        } else {
            ASSERT_EQ(pictures.size(), 1u);
            EXPECT_EQ(QRectF(pictures[0].x, pictures[0].y, pictures[0].width, pictures[0].height), c.expected);
            // Drawn before the cells, which stand over it.
            EXPECT_EQ(trace.items().front().kind, GraphicsTraceItem::Picture);
        }
        EXPECT_EQ(trace.ofKind(GraphicsTraceItem::Rect).size(),
                  static_cast<size_t>(c.whiteBoxes + (c.style == 1 ? c.columns * c.rows - 7 : 0)));
        if (c.whiteBoxes > 0) {
            EXPECT_EQ(trace.ofKind(GraphicsTraceItem::Rect)[0].x, gridLeft);
        }
    }
}

} // namespace
