// The crossword pictures for the clipboard: the picture's size by mode, factor and picture, the
// puzzle's boxes, shadows, numbers, hints and hyphens at a size factor, the grid styles and
// shapes, the alternating frame colours, and the small solution.
#include "SheetFixture.h"

#include "maker/render/ClipboardPictures.h"

#include <map>
#include <set>

using maker::ClipboardPictures;
using maker::Globals;
using platform::Colour;
using platform::GraphicsTrace;
using platform::GraphicsTraceItem;

namespace {

const Colour kWhite{255, 255, 255};
const Colour kBlack{0, 0, 0};
const Colour kShadow{50, 50, 50};
const Colour kGreyBlock{100, 100, 100};
const Colour kRed{255, 50, 50};
const Colour kFrameBlue{0, 0, 200};

class ClipboardPicturesTest : public rendertest::SheetFixture
{
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        Globals.ScaleCrossClip = 2;
        Globals.solution = 0;
        Globals.PuzzleColour = kFrameBlue;
        Globals.BoxfillColour = Colour{200, 200, 0};
    }

    GraphicsTrace drawPuzzle()
    {
        return draw([](platform::Graphics &g) { ClipboardPictures::DrawCrosswordClip(Globals, g, 0); });
    }

    // The box of cell (c, r) in the puzzle picture.
    static int boxLeft(int c) { return 5 + (c - 1) * (21 * Globals.ScaleCrossClip - 1); }
    static int boxTop(int r) { return 5 + (r - 1) * (21 * Globals.ScaleCrossClip - 1); }

    static std::vector<GraphicsTraceItem> inFont(const GraphicsTrace &trace, const QString &font)
    {
        std::vector<GraphicsTraceItem> found;
        for (const GraphicsTraceItem &item : trace.ofKind(GraphicsTraceItem::Text))
            if (item.fontName == font)
                found.push_back(item);
        return found;
    }

    static std::vector<GraphicsTraceItem> filledIn(const GraphicsTrace &trace, const Colour &colour)
    {
        std::vector<GraphicsTraceItem> found;
        for (const GraphicsTraceItem &item : trace.ofKind(GraphicsTraceItem::FillRect))
            if (item.colour == colour)
                found.push_back(item);
        return found;
    }

    static QImage somePicture()
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::green);
        return picture;
    }
};

// The seven lettered cells of the small crossword, in drawing order.
const int kLettered[][2] = {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}};

} // namespace

TEST_F(ClipboardPicturesTest, ThePictureSizeFollowsTheModeTheFactorAndThePicture)
{
    const struct
    {
        int solution;
        int newbmp;
        int columns;
        int rows;
        int factor;
        QSize size;
    } cases[] = {
        {0, 0, 25, 20, 1, {540, 435}},  {0, 0, 25, 20, 2, {1065, 855}}, {0, 0, 25, 20, 3, {1590, 1275}},
        {1, 0, 25, 20, 2, {515, 420}},  {1, 0, 25, 20, 3, {765, 620}},  {1, 0, 25, 20, 4, {1015, 820}},
        {0, 0, 15, 15, 2, {645, 645}},  {1, 0, 15, 15, 2, {515, 420}},
        // With a picture the picture's room, whatever the grid; a missing picture still counts.
        {0, 1, 10, 8, 1, {540, 435}},   {1, 1, 10, 8, 2, {515, 420}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.solution << " " << c.newbmp << " " << c.columns << "x" << c.rows
                                        << " x" << c.factor);
        Globals.solution = c.solution;
        Globals.newbmp = c.newbmp;
        grid(c.columns, c.rows);
        Globals.ScaleCrossClip = c.factor;
        const QImage picture = ClipboardPictures::CrosswordClipPicture();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), c.size);
        EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
        // White paper where nothing is drawn.
        EXPECT_EQ(picture.pixelColor(c.size.width() - 1, c.size.height() - 1), QColor(Qt::white));
    }
}

TEST_F(ClipboardPicturesTest, APictureTooLargeToDrawIsNotMade)
{
    Globals.ScaleCrossClip = 1000;
    EXPECT_TRUE(ClipboardPictures::CrosswordClipPicture().isNull());
    Globals.solution = 1;
    EXPECT_TRUE(ClipboardPictures::CrosswordClipPicture().isNull());
}

TEST_F(ClipboardPicturesTest, BoxesShadowsAndNumbersGrowWithTheFactorButNotTheirInsets)
{
    Globals.xzone = 7;
    Globals.yzone = 6;
    const GraphicsTrace trace = drawPuzzle();
    EXPECT_EQ(Globals.oldxzone, 7);
    EXPECT_EQ(Globals.oldyzone, 6);

    const auto frames = trace.ofKind(GraphicsTraceItem::Rect);
    const auto shadows = filledIn(trace, kShadow);
    ASSERT_EQ(frames.size(), std::size(kLettered));
    ASSERT_EQ(shadows.size(), std::size(kLettered));
    for (size_t i = 0; i < frames.size(); ++i) {
        const int left = boxLeft(kLettered[i][0]);
        const int top = boxTop(kLettered[i][1]);
        // Pitch 41 at x2: boxes of 42 share their edge lines.
        EXPECT_EQ(frames[i].x, left);
        EXPECT_EQ(frames[i].y, top);
        EXPECT_EQ(frames[i].width, 42);
        EXPECT_EQ(frames[i].height, 42);
        EXPECT_EQ(frames[i].colour, kBlack);
        EXPECT_EQ(shadows[i].x, left + 4);
        EXPECT_EQ(shadows[i].y, top + 4);
        EXPECT_EQ(shadows[i].width, 42);
    }

    // Numbers in Times at the number size times the factor, 3 in from the box's left.
    const auto numbers = inFont(trace, QStringLiteral("Times"));
    ASSERT_EQ(numbers.size(), 2u);
    Measure times(QStringLiteral("Times"), 16);
    EXPECT_EQ(numbers[0].text, "1");
    EXPECT_EQ(numbers[0].fontSize, 16);
    EXPECT_EQ(numbers[0].x, boxLeft(1) + 3);
    EXPECT_EQ(numbers[0].y, static_cast<int>(boxTop(1) + times.g.TextHeight() - 2));
    EXPECT_EQ(numbers[1].text, "2");
    EXPECT_EQ(numbers[1].y, static_cast<int>(boxTop(3) + times.g.TextHeight() - 2));
}

TEST_F(ClipboardPicturesTest, EachHintModeGivesItsLettersAndAHyphenAlwaysShows)
{
    place(QStringLiteral("NO-GO"), 2, 1, 6);
    Globals.letter(6, 1) = QStringLiteral("~");
    const struct
    {
        int hints;
        std::set<QString> given;
        int hyphens;
    } cases[] = {
        {0, {}, 1},
        {1, {"C", "W", "N"}, 1},           // the numbered cells
        {2, {"A", "O", "E"}, 1},           // the vowels of the others
        {3, {"T", "B", "G"}, 2},           // their consonants: the hyphen counts as one
        {4, {}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hints);
        Globals.hints = c.hints;
        std::set<QString> given;
        int hyphens = 0;
        for (const GraphicsTraceItem &item : inFont(drawPuzzle(), Globals.puzzlefont)) {
            if (item.text == QLatin1String("-"))
                ++hyphens;
            else
                given.insert(item.text);
        }
        EXPECT_EQ(given, c.given);
        EXPECT_EQ(hyphens, c.hyphens);
    }
}

TEST_F(ClipboardPicturesTest, LettersAreCentredByTheStoredLetterOnTheirBaselines)
{
    const struct
    {
        int preview;
        int lettercase;
        int scaletofit;
        int hintDrop;
        int hyphenDrop;
    } cases[] = {
        {1, 1, 1, 6, 5}, {1, 0, 1, 7, 7}, {0, 1, 1, 8, 8}, {0, 0, 1, 7, 7}, {0, 1, 0, 8, 8},
    };
    place(QStringLiteral("X-Y"), 2, 5, 5);
    Globals.hints = 1;
    const int S = Globals.ScaleCrossClip;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.preview << " " << c.lettercase << " " << c.scaletofit);
        Globals.preview = c.preview;
        Globals.lettercase = c.lettercase;
        Globals.scaletofit = c.scaletofit;
        const int size = (c.scaletofit ? 12 : 10) * S;
        Measure measure(Globals.puzzlefont, size);
        // The baseline is placed at the plain size and moves with the factor.
        Measure plain(Globals.puzzlefont, size / S);
        const auto height = [&](const QString &letter) {
            return plain.g.StringHeight(letter, 30) - (c.scaletofit ? 2 : 1);
        };
        const auto dx = [&](const QString &letter) {
            return static_cast<int>((20 * S - measure.g.StringWidth(letter)) / 2 + 1);
        };

        const auto drawn = inFont(drawPuzzle(), Globals.puzzlefont);
        ASSERT_EQ(drawn.size(), 4u); // C, W, X and the hyphen
        const GraphicsTraceItem &first = drawn[0];
        EXPECT_EQ(first.text, c.lettercase == 1 ? "C" : "c");
        EXPECT_EQ(first.fontSize, size);
        EXPECT_EQ(first.x, boxLeft(1) + dx("C"));
        EXPECT_EQ(first.y, boxTop(1) + (c.hintDrop + height("C")) * S);
        const GraphicsTraceItem &hyphen = drawn[3];
        EXPECT_EQ(hyphen.text, "-");
        EXPECT_EQ(hyphen.x, boxLeft(6) + dx("-"));
        EXPECT_EQ(hyphen.y, boxTop(5) + (c.hyphenDrop + height("-")) * S);
    }
}

TEST_F(ClipboardPicturesTest, GivenLettersAndHyphensStayInsideTheirBoxesAtEverySize)
{
    place(QStringLiteral("X-Y"), 2, 5, 5);
    Globals.hints = 1;
    // The cell of each letter drawn: C and W given in the numbered cells, X too, and the hyphen.
    const std::map<QString, std::pair<int, int>> cells{{"C", {1, 1}}, {"W", {1, 3}}, {"X", {5, 5}}, {"-", {6, 5}}};
    for (const int S : {1, 2, 3}) {
        for (const int scaletofit : {0, 1}) {
            for (const int preview : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "x" << S << " large " << scaletofit << " preview " << preview);
                Globals.ScaleCrossClip = S;
                Globals.scaletofit = scaletofit;
                Globals.preview = preview;
                const auto drawn = inFont(drawPuzzle(), Globals.puzzlefont);
                ASSERT_EQ(drawn.size(), cells.size());
                for (const GraphicsTraceItem &item : drawn) {
                    SCOPED_TRACE(item.text.toStdString());
                    const auto [c, r] = cells.at(item.text);
                    const int box = 21 * S;
                    Measure measure(item.fontName, item.fontSize);
                    // A letter ends on its baseline: it stays above the bottom edge, and its
                    // ascent below the top edge.
                    EXPECT_LE(item.y, boxTop(r) + box - 1);
                    EXPECT_GE(item.y - measure.g.TextAscent(), boxTop(r) + 1);
                    EXPECT_GT(item.x, boxLeft(c));
                    EXPECT_LT(item.x + measure.g.StringWidth(item.text), boxLeft(c) + box - 1);
                }
            }
        }
    }
}

TEST_F(ClipboardPicturesTest, GridStylesDecideUnderlayShadowBlocksAndPicture)
{
    Globals.newbmp = 1;
    Globals.Clipart = somePicture();
    const int blanks = 10 * 8 - 7;
    const struct
    {
        int blackouts;
        size_t underlays; // white fills 4 right of and below a box
        size_t shadows;
        size_t blocks;
        bool picture;
    } cases[] = {{0, 7, 7, 0, true}, {1, 7, 0, static_cast<size_t>(blanks), false}, {2, 0, 0, 0, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.blackouts);
        Globals.blackouts = c.blackouts;
        const GraphicsTrace trace = drawPuzzle();
        size_t underlays = 0;
        for (const GraphicsTraceItem &fill : filledIn(trace, kWhite))
            underlays += (static_cast<int>(fill.x) - 5) % 41 == 4 ? 1 : 0;
        EXPECT_EQ(underlays, c.underlays);
        EXPECT_EQ(filledIn(trace, kShadow).size(), c.shadows);
        EXPECT_EQ(filledIn(trace, kGreyBlock).size(), c.blocks);
        EXPECT_EQ(trace.ofKind(GraphicsTraceItem::Rect).size(), 7 + c.blocks);

        const auto pictures = trace.ofKind(GraphicsTraceItem::Picture);
        ASSERT_EQ(pictures.size(), c.picture ? 1u : 0u);
        if (c.picture) {
            // Stretched over the whole grid and its margin, from the corner.
            EXPECT_EQ(pictures[0].x, 0);
            EXPECT_EQ(pictures[0].y, 0);
            EXPECT_EQ(pictures[0].width, (21 * 10 + 5) * 2);
            EXPECT_EQ(pictures[0].height, (21 * 8 + 5) * 2);
            EXPECT_EQ(pictures[0].srcWidth, 40);
            EXPECT_EQ(pictures[0].srcHeight, 30);
        }
    }

    // A picture flag without a picture draws the grid alone.
    Globals.blackouts = 0;
    Globals.Clipart = QImage();
    const GraphicsTrace trace = drawPuzzle();
    EXPECT_TRUE(trace.ofKind(GraphicsTraceItem::Picture).empty());
    EXPECT_EQ(trace.ofKind(GraphicsTraceItem::Rect).size(), 7u);
}

TEST_F(ClipboardPicturesTest, InColourTheFramesAlternateInDrawingOrder)
{
    Globals.printpuzzcolour = true;
    Globals.blackouts = 1;
    const GraphicsTrace trace = drawPuzzle();
    // Blocks are framed in the puzzle colour and filled in the box fill, and leave the turn
    // alone: the lettered cells go blue, red, blue, red across the row end.
    std::vector<Colour> lettered;
    for (const GraphicsTraceItem &rect : trace.ofKind(GraphicsTraceItem::Rect)) {
        const int c = (static_cast<int>(rect.x) - 5) / 41 + 1;
        const int r = (static_cast<int>(rect.y) - 5) / 41 + 1;
        if (!Globals.letter(c, r).isEmpty())
            lettered.push_back(rect.colour);
        else
            EXPECT_EQ(rect.colour, Globals.PuzzleColour);
    }
    const std::vector<Colour> expected = {kFrameBlue, kRed, kFrameBlue, kRed, kFrameBlue, kRed, kFrameBlue};
    EXPECT_EQ(lettered, expected);
    EXPECT_EQ(filledIn(trace, Globals.BoxfillColour).size(), static_cast<size_t>(10 * 8 - 7));

    // On the picture: where two frames share a line the later one shows.
    Globals.blackouts = 0;
    Globals.ScaleCrossClip = 1;
    const QImage picture = ClipboardPictures::CrosswordClipPicture();
    const auto at = [&picture](int x, int y) { return Colour::fromQColor(picture.pixelColor(x, y)); };
    EXPECT_EQ(at(5, 15), kFrameBlue);        // C's left edge
    EXPECT_EQ(at(25, 15), kRed);             // A's left edge over C's right
    EXPECT_EQ(at(30, 5), kRed);              // A's top edge
    EXPECT_EQ(at(15, 25), kRed);             // O, first of the second row, over C's bottom
    // The shadow shows beyond the last box of the row, where no cell covers it.
    EXPECT_EQ(at(5 + 40 + 21 + 1, 15), kShadow);
    EXPECT_EQ(at(5 + 40 + 10, 15), kWhite);
}

TEST_F(ClipboardPicturesTest, WithAShapeOnlyTheShapesCellsAreFramedAndNothingIsFilled)
{
    Globals.applyshape = 1;
    Globals.printpuzzcolour = true;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 8; ++r)
            Globals.grid(c, r) = 2;
    Globals.grid(1, 1) = 1; // C lies outside the shape: no frame, but its turn of colour passes
    Globals.grid(10, 8) = 1;
    const GraphicsTrace trace = drawPuzzle();

    EXPECT_TRUE(filledIn(trace, kWhite).empty());
    EXPECT_TRUE(filledIn(trace, kShadow).empty());
    // The shape's empty cells are blocks; the one outside is not.
    EXPECT_EQ(filledIn(trace, Globals.BoxfillColour).size(), static_cast<size_t>(10 * 8 - 7 - 1));
    std::vector<Colour> lettered;
    for (const GraphicsTraceItem &rect : trace.ofKind(GraphicsTraceItem::Rect)) {
        const int c = (static_cast<int>(rect.x) - 5) / 41 + 1;
        const int r = (static_cast<int>(rect.y) - 5) / 41 + 1;
        if (!Globals.letter(c, r).isEmpty())
            lettered.push_back(rect.colour);
    }
    const std::vector<Colour> expected = {kRed, kFrameBlue, kRed, kFrameBlue, kRed, kFrameBlue};
    EXPECT_EQ(lettered, expected);
}

TEST_F(ClipboardPicturesTest, WithoutPlacedWordsOnlyThePictureIsDrawn)
{
    Globals.totalwords = 0;
    Globals.newbmp = 1;
    Globals.Clipart = somePicture();
    GraphicsTrace trace = drawPuzzle();
    ASSERT_EQ(trace.items().size(), 1u);
    EXPECT_EQ(trace.items()[0].kind, GraphicsTraceItem::Picture);

    trace = draw([](platform::Graphics &g) { ClipboardPictures::DrawCrosswordClipSolSmall(Globals, g, 0); });
    EXPECT_TRUE(trace.items().empty());
}

TEST_F(ClipboardPicturesTest, TheSmallSolutionBoxesEveryCellButTheCutOutOnes)
{
    Globals.ScaleCrossClip = 3;
    Globals.lettercase = 0;
    Globals.printpuzzcolour = true; // no colours in the solution
    Globals.letter(10, 8) = QStringLiteral("~");
    const GraphicsTrace trace =
        draw([](platform::Graphics &g) { ClipboardPictures::DrawCrosswordClipSolSmall(Globals, g, 0); });

    const auto frames = trace.ofKind(GraphicsTraceItem::Rect);
    EXPECT_EQ(frames.size(), static_cast<size_t>(10 * 8 - 1));
    for (const GraphicsTraceItem &frame : frames) {
        EXPECT_EQ(frame.colour, kBlack);
        EXPECT_EQ(frame.width, 33);
        EXPECT_EQ((static_cast<int>(frame.x) - 5) % 30, 0);
        EXPECT_EQ((static_cast<int>(frame.y) - 10) % 30, 0);
    }
    EXPECT_EQ(filledIn(trace, kWhite).size(), 7u);
    EXPECT_EQ(filledIn(trace, kGreyBlock).size(), static_cast<size_t>(10 * 8 - 8));
    EXPECT_TRUE(inFont(trace, Globals.puzzlefont).empty());

    // Letters in Times at 6 times the factor, drawn in lower case but centred as stored.
    const auto letters = inFont(trace, QStringLiteral("Times"));
    ASSERT_EQ(letters.size(), 7u);
    Measure times(QStringLiteral("Times"), 18);
    EXPECT_EQ(letters[0].text, "c");
    EXPECT_EQ(letters[0].fontSize, 18);
    EXPECT_EQ(letters[0].x, 5 + static_cast<int>((30 - times.g.StringWidth("C")) / 2));
    EXPECT_EQ(letters[0].y, 10 + static_cast<int>(30 - times.g.TextHeight() / 2 + 1));
    EXPECT_EQ(letters[6].text, "b");
    EXPECT_EQ(letters[6].y, 10 + 60 + static_cast<int>(30 - times.g.TextHeight() / 2 + 1));
}
