// The editor canvas grid, painted into an image through the Graphics surface: where the cells
// lie at each scale, how each kind of cell is drawn, the letters in their cells, the picture
// and the selected word's frame at the end.
#include "RenderFixture.h"

#include "platform/Graphics.h"

#include <QImage>

using maker::Globals;
using platform::Colour;
using platform::GraphicsTrace;
using platform::GraphicsTraceItem;

namespace {

const Colour kWhite{255, 255, 255};
const Colour kEmptyFrame{190, 190, 190};
const Colour kLetterFrame{200, 200, 200};
const Colour kShapeCell{158, 238, 255};
const Colour kShadow{50, 50, 50};
const Colour kBlue{0, 0, 255};
const Colour kFrame{200, 0, 200};

class EditorGridTest : public rendertest::RenderFixture
{
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        Globals.showgrid = true;
        Globals.puzzlefont = QStringLiteral("Arial");
        // The canvas's design size.
        view.canvas = QSize(508, 433);
    }

    // One paint of the canvas into an image of its size.
    GraphicsTrace paint()
    {
        image = QImage(view.canvas, QImage::Format_ARGB32);
        image.fill(Qt::white);
        GraphicsTrace trace;
        platform::Graphics g(image);
        g.setTrace(&trace);
        maker::EditorRenderers::drawgrid3(g);
        return trace;
    }

    static std::vector<GraphicsTraceItem> itemsAt(const GraphicsTrace &trace, GraphicsTraceItem::Kind kind, double x,
                                                  double y)
    {
        std::vector<GraphicsTraceItem> found;
        for (const GraphicsTraceItem &item : trace.ofKind(kind))
            if (item.x == x && item.y == y)
                found.push_back(item);
        return found;
    }

    QImage image;
};

TEST_F(EditorGridTest, FirstPaintDrawsAtScaleOneAndCentresTheGrid)
{
    grid(15, 20);
    const GraphicsTrace trace = paint();

    EXPECT_EQ(Globals.scalex, 1.0);
    EXPECT_EQ(Globals.scaley, 1.0);
    EXPECT_EQ(Globals.xs, 104);
    EXPECT_EQ(Globals.gridx(1, 1), 104);
    EXPECT_EQ(Globals.gridy(1, 1), 16);
    EXPECT_EQ(Globals.gridx(15, 20), 104 + 14 * 20);
    EXPECT_EQ(Globals.gridy(15, 20), 16 + 19 * 20);

    // An empty grid: every cell a white box in a light grey frame, 20 x 20.
    const auto frames = trace.ofKind(GraphicsTraceItem::Rect);
    ASSERT_EQ(frames.size(), 300u);
    for (const GraphicsTraceItem &f : frames) {
        EXPECT_EQ(f.colour, kEmptyFrame);
        EXPECT_EQ(f.width, 20);
        EXPECT_EQ(f.height, 20);
    }
    EXPECT_EQ(trace.ofKind(GraphicsTraceItem::FillRect).size(), 300u);
    EXPECT_EQ(image.pixelColor(104, 16), QColor(190, 190, 190));
}

struct ScaleCase
{
    double scalex;
    double scaley;
    int xzone;
    double keptx;
    double kepty;
    int columnStep;
    int rowStep;
};

TEST_F(EditorGridTest, CellPitchIsTheWholePartOfTwentyTimesTheScale)
{
    const ScaleCase cases[] = {
        {0.9, 1.2, 10, 1.0, 1.0, 20, 20},   // not above 1 across: drawn at the design size
        {1.5, 0.8, 10, 1.5, 0.8, 30, 16},   // kept, the height below 1 included
        {1.15, 1.15, 12, 1.15, 1.15, 23, 23},
        {1.0449, 1.0449, 24, 1.0449, 1.0449, 20, 20},
    };
    for (const ScaleCase &c : cases) {
        SCOPED_TRACE(c.scalex);
        Globals.scalex = c.scalex;
        Globals.scaley = c.scaley;
        grid(c.xzone, 10);
        const GraphicsTrace trace = paint();

        EXPECT_EQ(Globals.scalex, c.keptx);
        EXPECT_EQ(Globals.scaley, c.kepty);
        const int top = static_cast<int>((433 - 10 * 20 * c.kepty) / 2);
        EXPECT_EQ(Globals.gridy(1, 1), top);
        EXPECT_EQ(Globals.gridx(c.xzone, 1) - Globals.xs, (c.xzone - 1) * c.columnStep);
        EXPECT_EQ(Globals.gridy(1, 10) - top, 9 * c.rowStep);
        // Exactly xzone columns of 10 rows, boxes the size of the pitch.
        const auto frames = trace.ofKind(GraphicsTraceItem::Rect);
        ASSERT_EQ(frames.size(), static_cast<size_t>(c.xzone * 10));
        EXPECT_EQ(frames.back().width, c.columnStep);
        EXPECT_EQ(frames.back().height, c.rowStep);
    }
}

TEST_F(EditorGridTest, LettersStandInTheirCellsInBlue)
{
    // CAT across and COW down from the same cell, TOE down from the T.
    place("CAT", 2, 2, 3);
    place("COW", 1, 2, 3);
    place("TOE", 1, 4, 3);
    maker::EditorRenderers::cluenum();
    const GraphicsTrace trace = paint();

    int letters = 0;
    for (int column = 1; column <= Globals.xzone; ++column) {
        for (int row = 1; row <= Globals.yzone; ++row) {
            const QString letter = Globals.letter(column, row);
            if (letter.isEmpty())
                continue;
            ++letters;
            SCOPED_TRACE(letter.toStdString() + " at " + std::to_string(column) + "," + std::to_string(row));
            const int px = Globals.gridx(column, row);
            const int py = Globals.gridy(column, row);
            bool drawn = false;
            for (const GraphicsTraceItem &t : trace.ofKind(GraphicsTraceItem::Text)) {
                if (t.text == letter && t.y == py + 16 && t.x >= px && t.x < px + 20) {
                    drawn = true;
                    EXPECT_EQ(t.colour, kBlue);
                    EXPECT_EQ(t.fontName, QStringLiteral("Arial"));
                    EXPECT_EQ(t.fontSize, 12);
                }
            }
            EXPECT_TRUE(drawn);
            // The letter's ink really is blue and inside the cell.
            bool blueInk = false;
            for (int x = px; x < px + 20 && !blueInk; ++x)
                for (int y = py; y < py + 20 && !blueInk; ++y)
                    blueInk = image.pixelColor(x, y).blue() > 200 && image.pixelColor(x, y).red() < 100;
            EXPECT_TRUE(blueInk);
        }
    }
    EXPECT_EQ(letters, 7);
    EXPECT_EQ(trace.ofKind(GraphicsTraceItem::Text).size(), 7u);

    // The clue numbers belong to the start cells whose letters were drawn there: the canvas
    // shows letters only, the numbering names the same cells.
    EXPECT_EQ(Globals.clnum(2, 3), 1);
    EXPECT_EQ(Globals.clnum(4, 3), 2);
    EXPECT_EQ(trace.findText(QStringLiteral("1")), nullptr);
}

TEST_F(EditorGridTest, EachKindOfCellIsDrawnAsItsStateAsks)
{
    place("AB", 2, 1, 1);
    Globals.letter(3, 1) = QStringLiteral("~"); // cut out by a shape
    Globals.grid(3, 1) = 1;
    Globals.grid(1, 2) = 2; // an empty cell inside the shape

    GraphicsTrace trace = paint();
    const int ax = Globals.gridx(1, 1), ay = Globals.gridy(1, 1);
    // A lettered cell without a picture: the white box 4 pixels in, no shadow, a grey frame.
    auto fills = itemsAt(trace, GraphicsTraceItem::FillRect, ax + 4, ay + 4);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].colour, kWhite);
    auto frames = itemsAt(trace, GraphicsTraceItem::Rect, ax, ay);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].colour, kLetterFrame);
    // The cut-out cell gets its box but no text.
    EXPECT_EQ(itemsAt(trace, GraphicsTraceItem::Rect, Globals.gridx(3, 1), Globals.gridy(3, 1)).size(), 1u);
    EXPECT_EQ(trace.findText(QStringLiteral("~")), nullptr);
    // The empty shape cell is light blue.
    fills = itemsAt(trace, GraphicsTraceItem::FillRect, Globals.gridx(1, 2), Globals.gridy(1, 2));
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].colour, kShapeCell);

    // Grid switched off: empty cells are not drawn at all.
    Globals.showgrid = false;
    trace = paint();
    EXPECT_TRUE(itemsAt(trace, GraphicsTraceItem::FillRect, Globals.gridx(1, 2), Globals.gridy(1, 2)).empty());
    EXPECT_TRUE(itemsAt(trace, GraphicsTraceItem::Rect, Globals.gridx(5, 5), Globals.gridy(5, 5)).empty());

    // Over a picture (even a missing one): the shadow 4 pixels out, the white box on the cell.
    Globals.newbmp = 1;
    trace = paint();
    fills = itemsAt(trace, GraphicsTraceItem::FillRect, ax + 4, ay + 4);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].colour, kShadow);
    fills = itemsAt(trace, GraphicsTraceItem::FillRect, ax, ay);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].colour, kWhite);
    EXPECT_TRUE(trace.ofKind(GraphicsTraceItem::Picture).empty());
}

TEST_F(EditorGridTest, AnEmptyGridWithAShapeIgnoresTheGridSetting)
{
    Globals.showgrid = false;
    Globals.grid(2, 2) = 2;
    const GraphicsTrace trace = paint();
    const auto fills = trace.ofKind(GraphicsTraceItem::FillRect);
    ASSERT_EQ(fills.size(), 80u);
    EXPECT_EQ(itemsAt(trace, GraphicsTraceItem::FillRect, Globals.gridx(2, 2), Globals.gridy(2, 2))[0].colour,
              kShapeCell);
    EXPECT_EQ(itemsAt(trace, GraphicsTraceItem::FillRect, Globals.gridx(3, 2), Globals.gridy(3, 2))[0].colour, kWhite);
}

TEST_F(EditorGridTest, APictureIsDrawnFittedOrStretchedAndThePuzzleKeepsItsOwn)
{
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 10));
    Globals.Clipart = picture;
    Globals.newbmp = 1;

    // In proportion: fitted to the canvas's width and centred.
    GraphicsTrace trace = paint();
    auto pictures = trace.ofKind(GraphicsTraceItem::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].x, 0);
    EXPECT_EQ(pictures[0].y, 89); // trunc(433 / 2 - 254 / 2)
    EXPECT_EQ(pictures[0].width, 508);
    EXPECT_EQ(pictures[0].height, 254);
    EXPECT_EQ(Globals.Clipart.size(), QSize(100, 50));
    EXPECT_EQ(image.pixelColor(250, 120), QColor(10, 200, 10));
    // Only the picture: no cell of an empty grid is drawn over it.
    EXPECT_TRUE(trace.ofKind(GraphicsTraceItem::Rect).empty());
    EXPECT_EQ(Globals.gridx(1, 1), Globals.xs);

    // Stretched: over the canvas's width and all but its bottom 5 pixels.
    Globals.stretch = true;
    trace = paint();
    pictures = trace.ofKind(GraphicsTraceItem::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].x, 0);
    EXPECT_EQ(pictures[0].y, 0);
    EXPECT_EQ(pictures[0].width, 508);
    EXPECT_EQ(pictures[0].height, 428);
    EXPECT_EQ(Globals.Clipart.size(), QSize(100, 50));
}

TEST_F(EditorGridTest, ThePaintEndsWithTheFrameUnlessAWordIsBeingRelocated)
{
    place("CAT", 2, 2, 3);
    Globals.pick = 1;
    GraphicsTrace trace = paint();
    ASSERT_FALSE(trace.items().empty());
    EXPECT_EQ(trace.items().back().colour, kFrame);
    EXPECT_EQ(trace.items().back().kind, GraphicsTraceItem::Rect);

    Globals.search = 1;
    trace = paint();
    for (const GraphicsTraceItem &item : trace.items())
        EXPECT_NE(item.colour, kFrame);
}

} // namespace
