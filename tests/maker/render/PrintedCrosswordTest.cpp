// The printed crossword grid on a Letter sheet: the used part of the grid centred in the print
// area above the current line, the boxes of each style, blocks, numbers, the letters each hint
// mode gives, hyphens, shapes, colours and the picture.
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
const Colour kShadow{50, 50, 50};
const Colour kGreyBlock{100, 100, 100};

class PrintedCrosswordTest : public rendertest::SheetFixture
{
protected:
    // The print area of a Letter page with 0.25-inch offsets; the body has reached line 100.
    maker::PageArea page{100, 3, 568};

    GraphicsTrace drawGrid(int x = 56)
    {
        return draw([&](platform::Graphics &g) { CrosswordSheets::DrawCrossword(Globals, page, g, x); });
    }

    // The small crossword uses three columns and three rows: centred in the print area, its top
    // 15 above the current line.
    static int boxX(int column) { return 3 + (568 - 60) / 2 + 20 * (column - 1); }
    static int boxY(int row) { return 85 + 20 * (row - 1); }

    // The DrawString calls in the letter font (numbers are in "Times").
    static std::vector<GraphicsTraceItem> letters(const GraphicsTrace &trace)
    {
        std::vector<GraphicsTraceItem> found;
        for (const GraphicsTraceItem &item : trace.ofKind(GraphicsTraceItem::Text))
            if (item.fontName == Globals.puzzlefont)
                found.push_back(item);
        return found;
    }
};

TEST_F(PrintedCrosswordTest, EachBoxStyleDrawsItsBoxesShadowsAndBlocks)
{
    const struct
    {
        int blackouts;
        bool shadow;
        bool blocks;
    } cases[] = {{0, true, false}, {1, false, true}, {2, false, false}, {3, false, false}};

    const int lettered[][2] = {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.blackouts);
        Globals.blackouts = c.blackouts;
        const GraphicsTrace trace = drawGrid();

        for (const auto &cell : lettered) {
            const auto frames = at(trace, GraphicsTraceItem::Rect, boxX(cell[0]), boxY(cell[1]));
            ASSERT_EQ(frames.size(), 1u) << cell[0] << "," << cell[1];
            EXPECT_EQ(frames[0].width, 21);
            EXPECT_EQ(frames[0].height, 21);
            EXPECT_EQ(frames[0].colour, kBlack);
        }
        // The two empty cells inside the used area, and nothing outside it.
        EXPECT_EQ(trace.ofKind(GraphicsTraceItem::Rect).size(), c.blocks ? 9u : 7u);
        EXPECT_EQ(pixel(boxX(2) + 10, boxY(2) + 10), c.blocks ? kGreyBlock : kWhite);
        EXPECT_EQ(pixel(boxX(3) + 10, boxY(2) + 10), c.blocks ? kGreyBlock : kWhite);
        if (c.blocks) {
            EXPECT_EQ(at(trace, GraphicsTraceItem::Rect, boxX(2), boxY(2)).size(), 1u);
        }

        // The shadow shows 3 units right of and below a box where no later box covers it.
        EXPECT_EQ(pixel(boxX(3) + 22, boxY(1) + 10), c.shadow ? kShadow : kWhite);
        EXPECT_EQ(pixel(boxX(2) + 10, boxY(3) + 22), c.shadow ? kShadow : kWhite);
        EXPECT_EQ(pixel(boxX(2) + 10, boxY(1) + 10), kWhite);
        EXPECT_EQ(pixel(boxX(1), boxY(1)), kBlack);
    }
}

TEST_F(PrintedCrosswordTest, ClueNumbersStandInTheTopLeftOfTheirBoxes)
{
    const GraphicsTrace trace = drawGrid();
    const QStringList texts = trace.texts();
    EXPECT_EQ(texts, QStringList({"1", "2"}));

    const auto one = at(trace, GraphicsTraceItem::Text, boxX(1) + 3, boxY(1) + 8);
    const auto two = at(trace, GraphicsTraceItem::Text, boxX(1) + 3, boxY(3) + 8);
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(one[0].text, "1");
    EXPECT_EQ(two[0].text, "2");
    EXPECT_EQ(one[0].fontName, "Times");
    EXPECT_EQ(one[0].fontSize, 8);
    EXPECT_EQ(one[0].colour, kBlack);
}

TEST_F(PrintedCrosswordTest, EachHintModeGivesItsLettersCentredInTheirBoxes)
{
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
        {0, {}},
        {1, {{"C", 1, 1}, {"W", 1, 3}}},                 // the first letters, in the numbered cells
        {2, {{"A", 2, 1}, {"O", 1, 2}, {"E", 2, 3}}},    // the vowels of the other cells
        {3, {{"T", 3, 1}, {"B", 3, 3}}},                 // their consonants
        {4, {}},
    };

    Measure measure(QStringLiteral("Arial"), 12);
    const int height = measure.g.StringHeight(QStringLiteral("C"), 30) - 2;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hints);
        Globals.hints = c.hints;
        const auto drawn = letters(drawGrid());
        ASSERT_EQ(drawn.size(), c.given.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            const Given &g = c.given[i];
            const QString letter = QString::fromLatin1(g.letter);
            EXPECT_EQ(drawn[i].text, letter);
            EXPECT_EQ(drawn[i].fontSize, 12);
            EXPECT_EQ(drawn[i].colour, kBlack);
            EXPECT_EQ(drawn[i].x, boxX(g.column) + static_cast<int>((20 - measure.g.StringWidth(letter)) / 2 + 1));
            EXPECT_EQ(drawn[i].y, boxY(g.row) + 7 + height);
        }
    }
}

TEST_F(PrintedCrosswordTest, LetterBaselinesFollowThePreviewAndTheLetterCase)
{
    // How far below the box's top the baseline of a first letter (C) and of a vowel (A) lies,
    // beyond the letter's own height.
    const struct
    {
        int preview;
        int lettercase;
        int scaletofit;
        int firstDrop;
        int otherDrop;
    } cases[] = {
        {1, 1, 1, 6, 5}, // previewing capitals, a first letter sits one lower
        {1, 0, 1, 7, 7},
        {0, 1, 1, 7, 7},
        {0, 0, 1, 6, 6},
        {0, 1, 0, 7, 7}, // at 10 points
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.preview << " " << c.lettercase << " " << c.scaletofit);
        Globals.preview = c.preview;
        Globals.lettercase = c.lettercase;
        Globals.scaletofit = c.scaletofit;
        const int size = c.scaletofit ? 12 : 10;
        Measure measure(QStringLiteral("Arial"), size);
        const auto heightOf = [&](const char *letter) {
            return measure.g.StringHeight(QString::fromLatin1(letter), 30) - (c.scaletofit ? 2 : 1);
        };

        Globals.hints = 1;
        const auto first = letters(drawGrid());
        Globals.hints = 2;
        const auto vowel = letters(drawGrid());
        ASSERT_FALSE(first.empty());
        ASSERT_FALSE(vowel.empty());

        // Lower case is drawn but measured as stored.
        EXPECT_EQ(first[0].text, c.lettercase == 1 ? "C" : "c");
        EXPECT_EQ(first[0].fontSize, size);
        EXPECT_EQ(first[0].x, boxX(1) + static_cast<int>((20 - measure.g.StringWidth("C")) / 2 + 1));
        EXPECT_EQ(first[0].y - boxY(1) - heightOf("C"), c.firstDrop);
        EXPECT_EQ(vowel[0].text, c.lettercase == 1 ? "A" : "a");
        EXPECT_EQ(vowel[0].y - boxY(1) - heightOf("A"), c.otherDrop);
    }
}

TEST_F(PrintedCrosswordTest, AHyphenIsAlwaysDrawnAndTwiceWhenConsonantsAreGiven)
{
    place(QStringLiteral("CO-OP"), 2, 1, 5);
    // Five used columns now: the grid starts 40 further left.
    const int x = 3 + (568 - 100) / 2 + 40;
    const int y = 85 + 80;
    for (int hints : {0, 2, 3}) {
        SCOPED_TRACE(hints);
        Globals.hints = hints;
        const GraphicsTrace trace = drawGrid();
        int hyphens = 0;
        for (const GraphicsTraceItem &item : trace.ofKind(GraphicsTraceItem::Text)) {
            if (item.text != "-")
                continue;
            ++hyphens;
            EXPECT_EQ(item.fontName, "Arial");
            EXPECT_GT(item.x, x);
            EXPECT_LT(item.x, x + 20);
            EXPECT_GT(item.y, y);
            EXPECT_LT(item.y, y + 21);
        }
        EXPECT_EQ(hyphens, hints == 3 ? 2 : 1);
        EXPECT_EQ(at(trace, GraphicsTraceItem::Rect, x, y).size(), 1u);
    }
}

TEST_F(PrintedCrosswordTest, OnlyTheUsedRowsAndColumnsTakeRoomAndBecomeBlocks)
{
    // A 20 x 15 grid whose letters lie in columns 2..16 and rows 3..12.
    maker::resetGlobals();
    grid(20, 15);
    place(QStringLiteral("ABCDEFGHIJKLMNO"), 2, 2, 3);
    place(QStringLiteral("AXXXXXXXXX"), 1, 2, 3);
    Globals.blackouts = 1;
    const GraphicsTrace trace = drawGrid();

    // 15 used columns centred in the print area: 300 units from 137.
    const int left = 3 + (568 - 300) / 2;
    ASSERT_EQ(at(trace, GraphicsTraceItem::Rect, left, 85).size(), 1u);
    double right = 0;
    for (const GraphicsTraceItem &item : trace.items()) {
        EXPECT_GE(item.x, left);
        EXPECT_GE(item.y, 85);
    }
    // The frames of the last used column reach the unit column left + 300.
    for (const GraphicsTraceItem &item : trace.ofKind(GraphicsTraceItem::Rect))
        right = std::max(right, item.x + item.width - 1);
    EXPECT_EQ(right, left + 300);
    // Every other cell of the used 15 x 10 is a block.
    int blocks = 0;
    for (const GraphicsTraceItem &item : trace.ofKind(GraphicsTraceItem::FillRect))
        blocks += item.colour == kGreyBlock ? 1 : 0;
    EXPECT_EQ(blocks, 150 - 24);
    EXPECT_EQ(Globals.xblankcntop, 2);
    EXPECT_EQ(Globals.yblankcntop, 1);
}

TEST_F(PrintedCrosswordTest, InColourFramesAndBlocksTakeThePreferenceColours)
{
    const Colour frame{0, 0, 200};
    const Colour fill{200, 0, 0};
    Globals.printpuzzcolour = true;
    Globals.PuzzleColour = frame;
    Globals.BoxfillColour = fill;
    Globals.hints = 1;

    for (int blackouts : {0, 1}) {
        SCOPED_TRACE(blackouts);
        Globals.blackouts = blackouts;
        const GraphicsTrace trace = drawGrid();
        for (const GraphicsTraceItem &item : trace.ofKind(GraphicsTraceItem::Rect))
            EXPECT_EQ(item.colour, frame);
        for (const GraphicsTraceItem &item : trace.ofKind(GraphicsTraceItem::Text))
            EXPECT_EQ(item.colour, kBlack) << item.text.toStdString();
        if (blackouts == 0)
            EXPECT_EQ(pixel(boxX(3) + 22, boxY(1) + 10), kShadow);
        else
            EXPECT_EQ(pixel(boxX(2) + 10, boxY(2) + 10), fill);
    }
}

TEST_F(PrintedCrosswordTest, WithAShapeOnlyTheShapeIsFramedAndItsEmptyCellsAreBlocks)
{
    // The shape covers columns 1..3 of rows 1..3 but (2, 2), which is cut out, as is column 4.
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 8; ++r)
            Globals.grid(c, r) = c <= 3 && r <= 3 ? 2 : 1;
    Globals.grid(2, 2) = 1;
    Globals.letter(2, 2) = QStringLiteral("~");
    for (int r = 1; r <= 8; ++r)
        Globals.letter(4, r) = QStringLiteral("~");
    Globals.applyshape = 1;
    Globals.hints = 3;

    for (int blackouts : {0, 2}) {
        SCOPED_TRACE(blackouts);
        Globals.blackouts = blackouts;
        const GraphicsTrace trace = drawGrid();
        // Seven framed letters and one block (3, 2); no box is filled, and nothing at all is
        // drawn for a cut-out cell.
        EXPECT_EQ(trace.ofKind(GraphicsTraceItem::Rect).size(), 8u);
        const auto fills = trace.ofKind(GraphicsTraceItem::FillRect);
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0].x, boxX(3));
        EXPECT_EQ(fills[0].y, boxY(2));
        EXPECT_EQ(fills[0].colour, kGreyBlock);
        EXPECT_TRUE(at(trace, GraphicsTraceItem::Rect, boxX(2), boxY(2)).empty());
        EXPECT_TRUE(at(trace, GraphicsTraceItem::Rect, boxX(4), boxY(1)).empty());
        EXPECT_FALSE(trace.texts().contains("~"));
    }
}

TEST_F(PrintedCrosswordTest, ThePictureIsStretchedOverTheUsedGridUnlessBlackedOutOrMissing)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const struct
    {
        const char *name;
        int blackouts;
        bool hasPicture;
        bool words;
        bool drawn;
    } cases[] = {
        {"drop shadow", 0, true, true, true},
        {"plain grid", 2, true, true, true},
        {"blackouts draw no picture", 1, true, true, false},
        {"a missing picture draws as none, without a frame", 0, false, true, false},
        {"no placed words: the picture alone", 0, true, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        maker::resetGlobals();
        grid(10, 8);
        if (c.words)
            smallCrossword();
        Globals.newbmp = 1;
        Globals.Clipart = c.hasPicture ? picture : QImage();
        Globals.blackouts = c.blackouts;

        GraphicsTrace trace;
        ASSERT_NO_THROW(trace = drawGrid());
        const auto pictures = trace.ofKind(GraphicsTraceItem::Picture);
        const int used = c.words ? 3 : 0;
        const int left = 3 + (568 - 20 * used) / 2;
        if (!c.drawn) {
            EXPECT_TRUE(pictures.empty());
            EXPECT_TRUE(at(trace, GraphicsTraceItem::Rect, left - 1, 85).empty());
            continue;
        }
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].x, left);
        EXPECT_EQ(pictures[0].y, 85);
        EXPECT_EQ(pictures[0].width, 20 * used + 5);
        EXPECT_EQ(pictures[0].height, 20 * used + 5);
        EXPECT_EQ(pictures[0].srcWidth, 40);
        EXPECT_EQ(pictures[0].srcHeight, 30);
        const auto frame = at(trace, GraphicsTraceItem::Rect, left - 1, 85);
        ASSERT_EQ(frame.size(), 1u);
        EXPECT_EQ(frame[0].width, 20 * used + 6);
        EXPECT_EQ(frame[0].colour, kBlack);
        // The picture comes first; the boxes are drawn over it.
        EXPECT_EQ(trace.items().front().kind, GraphicsTraceItem::Picture);
        EXPECT_EQ(trace.ofKind(GraphicsTraceItem::Rect).size(), c.words ? 8u : 1u);
    }
}

TEST_F(PrintedCrosswordTest, TheGridRecordsItsScaleAndSizeAndIgnoresX)
{
    const GraphicsTrace a = drawGrid(0);
    EXPECT_EQ(Globals.oldxzone, 10);
    EXPECT_EQ(Globals.oldyzone, 8);
    EXPECT_EQ(Globals.scalecrossx, 1.0);
    EXPECT_EQ(Globals.scalecrossy, 1.0);
    EXPECT_EQ(Globals.clnum(1, 3), 2);
    EXPECT_EQ(Globals.xblankcntbottom, 5);

    const GraphicsTrace b = drawGrid(300);
    ASSERT_EQ(a.items().size(), b.items().size());
    for (size_t i = 0; i < a.items().size(); ++i) {
        EXPECT_EQ(a.items()[i].x, b.items()[i].x);
        EXPECT_EQ(a.items()[i].y, b.items()[i].y);
    }
}

} // namespace
