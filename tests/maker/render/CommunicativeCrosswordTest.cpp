// The communicative sheets: the trimmed grid centred in the print area with its top on the
// current line, the box styles, blocks, numbers, hyphens and picture every sheet shares, and
// the answers of one direction written in.
#include "SheetFixture.h"

#include "maker/render/PageArea.h"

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
const Colour kBeforePasses{200, 200, 200};

class CommunicativeCrosswordTest : public rendertest::SheetFixture
{
protected:
    maker::PageArea page{100, 3, 568};

    GraphicsTrace drawSheet(int sheetType, int x = 56)
    {
        return draw([&](platform::Graphics &g) {
            CrosswordSheets::DrawCrosswordCom(Globals, page, g, x, sheetType);
            colourLeft = g.ForeColor();
        });
    }

    // The used columns (three in the small crossword) centred in the print area, the first used
    // row on the current line.
    int usedColumns = 3;
    int boxX(int column) const { return 3 + (568 - 20 * usedColumns) / 2 + 20 * (column - 1); }
    static int boxY(int row) { return 100 + 20 * (row - 1); }

    static std::vector<GraphicsTraceItem> letters(const GraphicsTrace &trace)
    {
        std::vector<GraphicsTraceItem> found;
        for (const GraphicsTraceItem &item : trace.ofKind(GraphicsTraceItem::Text))
            if (item.fontName == Globals.puzzlefont)
                found.push_back(item);
        return found;
    }
    static QString lettersOf(const GraphicsTrace &trace)
    {
        QString text;
        for (const GraphicsTraceItem &item : letters(trace))
            text += item.text;
        return text;
    }

    Colour colourLeft;
};

TEST_F(CommunicativeCrosswordTest, EachSheetWritesInTheAnswersOfItsDirection)
{
    // CO-OP across in row 5: its hyphen is the grid's on every sheet, and on the across sheet
    // a letter of the written-in answer too.
    place(QStringLiteral("CO-OP"), 2, 1, 5);
    usedColumns = 5;
    const struct
    {
        int sheetType;
        const char *letters;
    } cases[] = {
        {1, "-CATWEBCO-OP"}, {3, "-CATWEBCO-OP"}, {2, "-COW"}, {4, "-COW"}, {0, "-"}, {5, "-"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sheetType);
        const GraphicsTrace trace = drawSheet(c.sheetType);
        EXPECT_EQ(lettersOf(trace), QString::fromLatin1(c.letters));
        // Every sheet numbers the words' first cells.
        for (const auto &[number, row] : {std::pair{"1", 1}, std::pair{"2", 3}, std::pair{"3", 5}}) {
            const auto drawn = at(trace, GraphicsTraceItem::Text, boxX(1) + 3, boxY(row) + 8);
            ASSERT_EQ(drawn.size(), 1u) << number;
            EXPECT_EQ(drawn[0].text, number);
            EXPECT_EQ(drawn[0].fontName, "Times");
        }
    }

    // Where the letters stand: centred in their boxes, 2 units higher than a hyphen.
    Measure measure(QStringLiteral("Arial"), 12);
    const auto centred = [&](const char *letter, int column) {
        return boxX(column) + static_cast<int>((20 - measure.g.StringWidth(QString::fromLatin1(letter))) / 2 + 1);
    };
    const auto baseline = [&](const char *letter, int row, int raise) {
        return boxY(row) + 8 + measure.g.StringHeight(QString::fromLatin1(letter), 30) - raise;
    };
    const auto across = letters(drawSheet(1));
    EXPECT_EQ(across[0].x, centred("-", 3));
    EXPECT_EQ(across[0].y, baseline("-", 5, 2));
    EXPECT_EQ(across[3].text, "T");
    EXPECT_EQ(across[3].x, centred("T", 3));
    EXPECT_EQ(across[3].y, baseline("T", 1, 4));
    const auto down = letters(drawSheet(2));
    EXPECT_EQ(down[3].text, "W");
    EXPECT_EQ(down[3].x, centred("W", 1));
    EXPECT_EQ(down[3].y, baseline("W", 3, 4));
}

TEST_F(CommunicativeCrosswordTest, BaselinesFollowThePreviewAndTheLetterCase)
{
    // The drop below the box's top, beyond the letter's height, of an across letter (A of
    // CAT), a down letter (O of COW) and a hyphen. The preview raises hyphens and down
    // capitals by 3; across letters keep their place.
    place(QStringLiteral("CO-OP"), 2, 1, 5);
    usedColumns = 5;
    const struct
    {
        int preview;
        int lettercase;
        int acrossDrop;
        int downDrop;
        int hyphenDrop;
    } cases[] = {{1, 1, 8, 5, 5}, {0, 1, 8, 8, 8}, {1, 0, 7, 7, 7}, {0, 0, 7, 7, 7}};
    Globals.scaletofit = 0;
    Measure measure(QStringLiteral("Arial"), 10);
    const auto height = [&](const char *letter) { return measure.g.StringHeight(QString::fromLatin1(letter), 30); };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.preview << " " << c.lettercase);
        Globals.preview = c.preview;
        Globals.lettercase = c.lettercase;
        const auto across = letters(drawSheet(1));
        const auto down = letters(drawSheet(2));
        ASSERT_EQ(across.size(), 12u);
        ASSERT_EQ(down.size(), 4u);
        EXPECT_EQ(across[2].text, c.lettercase == 1 ? "A" : "a");
        EXPECT_EQ(across[2].fontSize, 10);
        EXPECT_EQ(across[2].y - boxY(1) - (height("A") - 3), c.acrossDrop);
        EXPECT_EQ(down[2].text, c.lettercase == 1 ? "O" : "o");
        EXPECT_EQ(down[2].y - boxY(2) - (height("O") - 3), c.downDrop);
        EXPECT_EQ(down[0].y - boxY(5) - (height("-") - 1), c.hyphenDrop);
    }
}

TEST_F(CommunicativeCrosswordTest, EachBoxStyleDrawsItsBoxesShadowsAndBlocksInTheTrimmedGrid)
{
    const struct
    {
        int blackouts;
        bool colour;
        bool shadow;
        bool blocks;
    } cases[] = {{0, false, true, false}, {1, false, false, true}, {2, false, false, false}, {1, true, false, true}};
    const Colour ink{0, 0, 200};
    const Colour fill{200, 0, 0};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.blackouts << " colour " << c.colour);
        Globals.blackouts = c.blackouts;
        Globals.printpuzzcolour = c.colour;
        Globals.PuzzleColour = ink;
        Globals.BoxfillColour = fill;
        const GraphicsTrace trace = drawSheet(1);

        // Seven lettered cells, and the two empty cells of the used 3 x 3 as blocks; nothing
        // for the empty cells of the blank edge rows and columns.
        const auto frames = trace.ofKind(GraphicsTraceItem::Rect);
        EXPECT_EQ(frames.size(), c.blocks ? 9u : 7u);
        for (const GraphicsTraceItem &frame : frames) {
            EXPECT_EQ(frame.width, 21);
            EXPECT_EQ(frame.colour, c.colour ? ink : kBlack);
            EXPECT_LT(frame.x, boxX(4));
            EXPECT_LT(frame.y, boxY(4));
        }
        EXPECT_EQ(pixel(boxX(2) + 10, boxY(2) + 10), c.blocks ? (c.colour ? fill : kGreyBlock) : kWhite);
        // A shadow shows 4 units right of and below a box where no later box covers it.
        EXPECT_EQ(pixel(boxX(3) + 23, boxY(1) + 10), c.shadow ? kShadow : kWhite);
        EXPECT_EQ(at(trace, GraphicsTraceItem::FillRect, boxX(3) + 4, boxY(1) + 4).size(), c.shadow ? 1u : 0u);
        for (const GraphicsTraceItem &letter : letters(trace))
            EXPECT_EQ(letter.colour, letter.text == "-" ? kBlack : (c.colour ? ink : kBlack));
        for (const GraphicsTraceItem &number : trace.ofKind(GraphicsTraceItem::Text)) {
            if (number.fontName == "Times") {
                EXPECT_EQ(number.colour, kBlack);
            }
        }
        EXPECT_EQ(colourLeft, c.colour ? ink : kBlack);
    }
}

TEST_F(CommunicativeCrosswordTest, WithAShapeLetteredCellsAreFramedInsideItAndItsEmptyCellsAreBlocks)
{
    // The shape covers columns 1..4 of rows 1..3 but (2, 2), which is cut out.
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 8; ++r)
            Globals.grid(c, r) = c <= 4 && r <= 3 ? 2 : 1;
    Globals.grid(2, 2) = 1;
    Globals.letter(2, 2) = QStringLiteral("~");
    Globals.applyshape = 1;
    for (int blackouts : {0, 2}) {
        SCOPED_TRACE(blackouts);
        Globals.blackouts = blackouts;
        const GraphicsTrace trace = drawSheet(2);
        // Seven framed letters and the blocks (3, 2), (4, 1), (4, 2), (4, 3); the cut-out cell
        // draws nothing, and no lettered cell gets a box or a shadow.
        EXPECT_EQ(trace.ofKind(GraphicsTraceItem::Rect).size(), 11u);
        const auto fills = trace.ofKind(GraphicsTraceItem::FillRect);
        EXPECT_EQ(fills.size(), 4u);
        for (const GraphicsTraceItem &f : fills)
            EXPECT_EQ(f.colour, kGreyBlock);
        EXPECT_TRUE(at(trace, GraphicsTraceItem::Rect, boxX(2), boxY(2)).empty());
        EXPECT_FALSE(trace.texts().contains("~"));
    }
}

TEST_F(CommunicativeCrosswordTest, ThePictureIsStretchedOverTheUsedGridUnlessBlackedOutOrMissing)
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
        {"a missing picture draws as none", 0, false, true, false},
        {"no placed words: the picture alone", 2, true, false, true},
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
        ASSERT_NO_THROW(trace = drawSheet(1));
        const auto pictures = trace.ofKind(GraphicsTraceItem::Picture);
        if (!c.drawn) {
            EXPECT_TRUE(pictures.empty());
            continue;
        }
        const int used = c.words ? 3 : 0;
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].x, 3 + (568 - 20 * used) / 2);
        EXPECT_EQ(pictures[0].y, 100);
        EXPECT_EQ(pictures[0].width, 20 * used + 5);
        EXPECT_EQ(pictures[0].height, 20 * used + 5);
        EXPECT_EQ(pictures[0].srcWidth, 40);
        EXPECT_EQ(pictures[0].srcHeight, 30);
        EXPECT_EQ(trace.items().front().kind, GraphicsTraceItem::Picture);
        if (!c.words) {
            EXPECT_EQ(trace.items().size(), 1u);
            EXPECT_EQ(colourLeft, kBeforePasses);
        }
    }
}

TEST_F(CommunicativeCrosswordTest, TheFirstUsedCellStandsAtTheTrimmedGridsCornerWhateverX)
{
    // Words in columns 4..6 and rows 3..5 of the 10 x 8 grid.
    maker::resetGlobals();
    grid(10, 8);
    place(QStringLiteral("DOG"), 2, 4, 3);
    place(QStringLiteral("DEN"), 1, 4, 3);
    const int left = 3 + (568 - 60) / 2;

    const GraphicsTrace a = drawSheet(1, 0);
    EXPECT_EQ(at(a, GraphicsTraceItem::Rect, left, 100).size(), 1u);
    EXPECT_EQ(Globals.yblankcntop, 3);
    EXPECT_EQ(Globals.xblankcntop, 2);
    EXPECT_EQ(Globals.oldxzone, 10);
    EXPECT_EQ(Globals.scalecrossy, 1.0);
    EXPECT_EQ(Globals.clnum(4, 3), 1);

    const GraphicsTrace b = drawSheet(1, 300);
    ASSERT_EQ(a.items().size(), b.items().size());
    for (size_t i = 0; i < a.items().size(); ++i) {
        EXPECT_EQ(a.items()[i].x, b.items()[i].x);
        EXPECT_EQ(a.items()[i].y, b.items()[i].y);
    }
}

} // namespace
