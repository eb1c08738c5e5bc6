// The no-peeky grid: every cell of the whole grid the same white framed box in the 500-unit
// band, with only the clue numbers, the hint letters and the hyphens, and the shared grid style
// left at blackouts.
#include "SheetFixture.h"

#include "maker/render/PageArea.h"

#include <algorithm>

using maker::CrosswordSheets;
using maker::Globals;
using platform::Colour;
using platform::GraphicsTrace;
using platform::GraphicsTraceItem;

namespace {

const Colour kWhite{255, 255, 255};
const Colour kBlack{0, 0, 0};

class NoPeekyCrosswordTest : public rendertest::SheetFixture
{
protected:
    // The body has reached line 100: the grid's top is 85.
    maker::PageArea page{100, 3, 568};

    GraphicsTrace drawGrid(int x = 56)
    {
        return draw([&](platform::Graphics &g) { CrosswordSheets::DrawCrosswordNoPeeky(Globals, page, g, x); });
    }

    // The 10-column grid of the fixture centred in the band from 56.
    static int boxX(int column) { return 56 + 10 * (25 - 10) + 20 * (column - 1); }
    static int boxY(int row) { return 85 + 20 * (row - 1); }

    static std::vector<GraphicsTraceItem> letters(const GraphicsTrace &trace)
    {
        std::vector<GraphicsTraceItem> found;
        for (const GraphicsTraceItem &item : trace.ofKind(GraphicsTraceItem::Text))
            if (item.fontName == Globals.puzzlefont)
                found.push_back(item);
        return found;
    }
};

TEST_F(NoPeekyCrosswordTest, EveryCellIsTheSameBoxCentredInTheBandWithAWhiteMargin)
{
    // 15 x 10 at x 50: the frames run from 150 to 450 and from 85 to 285, the white offset fills
    // reach 454 and 289; whatever the style was, the sheet looks the same and leaves blackouts.
    grid(15, 10);
    for (int style : {0, 1, 2}) {
        SCOPED_TRACE(style);
        Globals.blackouts = style;
        const GraphicsTrace trace = drawGrid(50);
        EXPECT_EQ(Globals.blackouts, 1);

        const auto frames = trace.ofKind(GraphicsTraceItem::Rect);
        ASSERT_EQ(frames.size(), 150u);
        double left = 1e9, top = 1e9, right = 0, bottom = 0;
        for (const GraphicsTraceItem &f : frames) {
            EXPECT_EQ(f.width, 21);
            EXPECT_EQ(f.height, 21);
            EXPECT_EQ(f.colour, kBlack);
            left = std::min(left, f.x);
            top = std::min(top, f.y);
            right = std::max(right, f.x + f.width - 1);
            bottom = std::max(bottom, f.y + f.height - 1);
        }
        EXPECT_EQ(left, 150);
        EXPECT_EQ(right, 450);
        EXPECT_EQ(top, 85);
        EXPECT_EQ(bottom, 285);

        const auto fills = trace.ofKind(GraphicsTraceItem::FillRect);
        EXPECT_EQ(fills.size(), 300u);
        double fillRight = 0, fillBottom = 0;
        for (const GraphicsTraceItem &f : fills) {
            EXPECT_EQ(f.colour, kWhite) << "no shadow and no block";
            fillRight = std::max(fillRight, f.x + f.width - 1);
            fillBottom = std::max(fillBottom, f.y + f.height - 1);
        }
        EXPECT_EQ(fillRight, 454);
        EXPECT_EQ(fillBottom, 289);
        // An empty cell is boxed like a lettered one, and the margin is white.
        EXPECT_EQ(pixel(150 + 20 * 9 + 10, 85 + 20 * 6 + 10), kWhite);
        EXPECT_EQ(pixel(150 + 20 * 9, 85 + 20 * 6 + 10), kBlack);
        EXPECT_EQ(pixel(452, 100), kWhite);
    }
}

TEST_F(NoPeekyCrosswordTest, WithoutPlacedWordsNothingIsDrawnYetTheCluesAreRenumbered)
{
    maker::resetGlobals();
    grid(10, 8);
    Globals.clnum(1, 1) = 7;
    Globals.blackouts = 0;
    const GraphicsTrace trace = drawGrid();
    EXPECT_TRUE(trace.items().empty());
    EXPECT_EQ(Globals.clnum(1, 1), 0);
    EXPECT_EQ(Globals.blackouts, 1);
    EXPECT_EQ(Globals.oldxzone, 10);
    EXPECT_EQ(Globals.scalecrossy, 1.0);
}

TEST_F(NoPeekyCrosswordTest, NumbersHintLettersAndHyphensStandInTheirBoxes)
{
    place(QStringLiteral("CO-OP"), 2, 1, 5);
    // Which letters each hint mode gives, drawn where, and how many hyphens (a hyphen passes as
    // a consonant and is drawn a second time at the same place).
    struct Given
    {
        const char *letter;
        int column;
        int row;
    };
    const struct
    {
        int hints;
        std::vector<Given> given;
    } cases[] = {
        {0, {{"-", 3, 5}}},
        {1, {{"C", 1, 1}, {"W", 1, 3}, {"C", 1, 5}, {"-", 3, 5}}},
        {2, {{"A", 2, 1}, {"O", 1, 2}, {"E", 2, 3}, {"O", 2, 5}, {"-", 3, 5}, {"O", 4, 5}}},
        {3, {{"T", 3, 1}, {"B", 3, 3}, {"-", 3, 5}, {"-", 3, 5}, {"P", 5, 5}}},
    };
    Measure measure(QStringLiteral("Arial"), 12);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hints);
        Globals.hints = c.hints;
        const GraphicsTrace trace = drawGrid();
        EXPECT_EQ(at(trace, GraphicsTraceItem::Text, boxX(1) + 3, boxY(1) + 8).size(), 1u) << "number 1";
        EXPECT_EQ(at(trace, GraphicsTraceItem::Text, boxX(1) + 3, boxY(3) + 8).size(), 1u) << "number 2";
        EXPECT_EQ(at(trace, GraphicsTraceItem::Text, boxX(1) + 3, boxY(5) + 8).size(), 1u) << "number 3";

        const auto drawn = letters(trace);
        ASSERT_EQ(drawn.size(), c.given.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            const QString letter = QString::fromLatin1(c.given[i].letter);
            EXPECT_EQ(drawn[i].text, letter);
            EXPECT_EQ(drawn[i].colour, kBlack);
            EXPECT_EQ(drawn[i].x,
                      boxX(c.given[i].column) + static_cast<int>((20 - measure.g.StringWidth(letter)) / 2 + 1));
            EXPECT_EQ(drawn[i].y, boxY(c.given[i].row) + 8 + measure.g.StringHeight(letter, 30) - 2);
        }
    }
}

TEST_F(NoPeekyCrosswordTest, LetterBaselinesFollowThePreviewAndTheLetterCase)
{
    // The drop below the box's top, beyond the letter's height, of a first letter (C, hints 1)
    // and of a vowel (A, hints 2).
    const struct
    {
        int preview;
        int lettercase;
        int firstDrop;
        int otherDrop;
    } cases[] = {{1, 1, 6, 5}, {1, 0, 7, 7}, {0, 1, 8, 8}, {0, 0, 7, 7}};
    Globals.scaletofit = 0;
    Measure measure(QStringLiteral("Arial"), 10);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.preview << " " << c.lettercase);
        Globals.preview = c.preview;
        Globals.lettercase = c.lettercase;
        Globals.hints = 1;
        const auto first = letters(drawGrid());
        Globals.hints = 2;
        const auto vowel = letters(drawGrid());
        ASSERT_FALSE(first.empty());
        ASSERT_FALSE(vowel.empty());
        EXPECT_EQ(first[0].text, c.lettercase == 1 ? "C" : "c");
        EXPECT_EQ(first[0].fontSize, 10);
        // Lower case is centred by the stored letter's width.
        EXPECT_EQ(first[0].x, boxX(1) + static_cast<int>((20 - measure.g.StringWidth("C")) / 2 + 1));
        EXPECT_EQ(first[0].y - boxY(1) - (measure.g.StringHeight("C", 30) - 1), c.firstDrop);
        EXPECT_EQ(vowel[0].y - boxY(1) - (measure.g.StringHeight("A", 30) - 1), c.otherDrop);
    }
}

TEST_F(NoPeekyCrosswordTest, CutOutCellsShapesAndPicturesChangeNothingAndOnlyFramesTakeTheColour)
{
    // A shape cut out of column 2's empty cells, a picture, colour printing with hints on.
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 10; ++c)
            Globals.grid(c, r) = 2;
    Globals.grid(3, 2) = 1;
    Globals.letter(3, 2) = QStringLiteral("~");
    Globals.applyshape = 1;
    Globals.newbmp = 1;
    Globals.Clipart = QImage(20, 20, QImage::Format_RGB32);
    Globals.printpuzzcolour = true;
    Globals.PuzzleColour = Colour{0, 0, 200};
    Globals.BoxfillColour = Colour{200, 0, 0};
    Globals.hints = 3;

    const GraphicsTrace trace = drawGrid();
    EXPECT_TRUE(trace.ofKind(GraphicsTraceItem::Picture).empty());
    EXPECT_EQ(trace.ofKind(GraphicsTraceItem::Rect).size(), 80u);
    for (const GraphicsTraceItem &frame : trace.ofKind(GraphicsTraceItem::Rect))
        EXPECT_EQ(frame.colour, Globals.PuzzleColour);
    for (const GraphicsTraceItem &fill : trace.ofKind(GraphicsTraceItem::FillRect))
        EXPECT_EQ(fill.colour, kWhite);
    for (const GraphicsTraceItem &text : trace.ofKind(GraphicsTraceItem::Text))
        EXPECT_EQ(text.colour, kBlack) << text.text.toStdString();
    EXPECT_FALSE(trace.texts().contains("~"));
    EXPECT_EQ(pixel(boxX(3) + 10, boxY(2) + 10), kWhite);
}

} // namespace
