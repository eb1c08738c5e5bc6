// The circle find-a-word's sheets: where the ring letters stand, what the answer sheet shows,
// the colours of both sheets, and where the word list below the circle starts.
#include "CirclePage.h"

#include "maker/model/Globals.h"
#include "maker/wordgames/CircleSheet.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/Graphics.h"

#include "support/MakerTest.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <functional>
#include <vector>

using maker::Globals;
using maker::WordGameSheets;
using platform::Colour;
using platform::GraphicsTrace;
using platform::GraphicsTraceItem;

namespace {

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kGrey{220, 220, 220};
constexpr Colour kEntry9{200, 200, 200};

class CircleSheetTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        Globals.puzzlefont = QStringLiteral("Arial");
        Globals.ColourPit(0) = Colour{250, 250, 240};
        Globals.ColourPit(1) = Colour{169, 9, 56};
        Globals.ColourPit(2) = Colour{100, 50, 0};
        for (int n = 3; n <= 8; ++n)
            Globals.ColourPit(n) = Colour{10, 20, 30};
        Globals.ColourPit(9) = kEntry9;
        // Every ring reads A to T from the top, clockwise.
        for (int ring = 1; ring <= 8; ++ring)
            Globals.circlet(ring) = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
        page.CurrentLine = 100;
    }

    enum class Sheet { Puzzle, Answer };

    GraphicsTrace draw(Sheet sheet, int x = 38)
    {
        QImage image(612, 792, QImage::Format_RGB32);
        image.fill(Qt::white);
        GraphicsTrace trace;
        platform::Graphics surface(image);
        surface.setTrace(&trace);
        surface.Bold(true);
        if (sheet == Sheet::Puzzle)
            WordGameSheets::DrawPCircle(Globals, page, surface, x);
        else
            WordGameSheets::DrawPCircleSol(Globals, page, surface, x);
        penAfter = surface.PenWidth();
        return trace;
    }
    static std::vector<Colour> colours(const std::vector<GraphicsTraceItem> &items)
    {
        std::vector<Colour> found;
        for (const GraphicsTraceItem &item : items)
            found.push_back(item.colour);
        return found;
    }

    circletest::CirclePage page;
    int penAfter = 0;
};

} // namespace

TEST_F(CircleSheetTest, RingLettersStandEighteenDegreesApartOnRadii190To50)
{
    const GraphicsTrace trace = draw(Sheet::Puzzle);
    // The page's print area runs from 18 to 594 and the sheet first moves one line on, so the
    // letters turn about (302, 310).
    EXPECT_EQ(page.CurrentLine, 115) << "the circle does not move the line past itself";
    const double cx = 302;
    const double cy = 310;
    const std::vector<GraphicsTraceItem> letters = trace.ofKind(GraphicsTraceItem::Text);
    ASSERT_EQ(letters.size(), 160u);
    for (int ring = 1; ring <= 8; ++ring) {
        const double radius = 210 - 20 * ring;
        for (int position = 1; position <= 20; ++position) {
            SCOPED_TRACE(::testing::Message() << "ring " << ring << " position " << position);
            const GraphicsTraceItem &letter = letters[(ring - 1) * 20 + position - 1];
            EXPECT_EQ(letter.text, QString(QChar('A' + position - 1)));
            const double degrees = 18.0 * (position - 1) * M_PI / 180;
            // Each letter is drawn one unit left of its point on the ring.
            EXPECT_NEAR(letter.x + 1, cx + radius * std::sin(degrees), 1.0);
            EXPECT_NEAR(letter.y, cy - radius * std::cos(degrees), 1.0);
            EXPECT_EQ(letter.colour, kBlack);
            EXPECT_EQ(letter.fontName, QStringLiteral("Arial"));
            EXPECT_EQ(letter.fontSize, 12);
            EXPECT_FALSE(letter.bold);
        }
        EXPECT_EQ(letters[(ring - 1) * 20].x, cx - 1) << "position 1 at the top";
        EXPECT_EQ(letters[(ring - 1) * 20].y, cy - radius);
    }
    EXPECT_EQ(penAfter, 2);
}

TEST_F(CircleSheetTest, TheCircleCentresOnThePrintAreaWhateverXIs)
{
    for (const Sheet sheet : {Sheet::Puzzle, Sheet::Answer}) {
        page.CurrentLine = 100;
        const GraphicsTrace at38 = draw(sheet, 38);
        page.CurrentLine = 100;
        const GraphicsTrace at250 = draw(sheet, 250);
        page.CurrentLine = 100;
        page.left = 68;
        const GraphicsTrace movedArea = draw(sheet, 38);
        page.left = 18;
        ASSERT_EQ(at38.items().size(), at250.items().size());
        ASSERT_EQ(at38.items().size(), movedArea.items().size());
        for (std::size_t i = 0; i < at38.items().size(); ++i) {
            EXPECT_EQ(at250.items()[i].x, at38.items()[i].x);
            EXPECT_EQ(movedArea.items()[i].x, at38.items()[i].x + 50);
            EXPECT_EQ(movedArea.items()[i].y, at38.items()[i].y);
        }
        // The outer circle is 400 across, its centre the print area's middle.
        const GraphicsTraceItem outer = at38.ofKind(GraphicsTraceItem::Oval).back();
        EXPECT_EQ(outer.x + outer.width / 2, 18 + 576 / 2);
        EXPECT_EQ(outer.width, 400);
    }
}

TEST_F(CircleSheetTest, TheAnswerSheetShowsOnlyTheWordLettersAtTheirPuzzlePositions)
{
    // SUN round ring 1 from position 19 (its N in the grid beyond position 20 is not read),
    // STAR across rings 5 to 8 at position 7.
    Globals.fletter(19, 1) = QStringLiteral("S");
    Globals.fletter(20, 1) = QStringLiteral("U");
    Globals.fletter(21, 1) = QStringLiteral("N");
    const QString star = QStringLiteral("STAR");
    for (int i = 0; i < 4; ++i)
        Globals.fletter(7, 5 + i) = star.mid(i, 1);
    Globals.flettercase = 1;
    WordGameSheets::Setcircle(Globals);

    // The answer sheet's circle stands at y0 = 100, where the puzzle sheet's stands after its
    // one-line advance from 85.
    page.CurrentLine = 85;
    const std::vector<GraphicsTraceItem> puzzle = draw(Sheet::Puzzle).ofKind(GraphicsTraceItem::Text);
    page.CurrentLine = 333;
    const std::vector<GraphicsTraceItem> answer = draw(Sheet::Answer).ofKind(GraphicsTraceItem::Text);
    EXPECT_EQ(page.CurrentLine, 333) << "the answer sheet leaves the line alone";

    ASSERT_EQ(puzzle.size(), 160u);
    std::vector<const GraphicsTraceItem *> wordLetters;
    for (const int index : {18, 19, 4 * 20 + 6, 5 * 20 + 6, 6 * 20 + 6, 7 * 20 + 6})
        wordLetters.push_back(&puzzle[index]);
    ASSERT_EQ(answer.size(), wordLetters.size());
    QString shown;
    for (std::size_t i = 0; i < answer.size(); ++i) {
        shown += answer[i].text;
        EXPECT_EQ(answer[i].text, wordLetters[i]->text);
        EXPECT_EQ(answer[i].x, wordLetters[i]->x);
        EXPECT_EQ(answer[i].y, wordLetters[i]->y);
    }
    EXPECT_EQ(shown, QStringLiteral("SUSTAR"));
}

TEST_F(CircleSheetTest, ColoursFollowTheSheetAndTheColourSwitch)
{
    const std::vector<Colour> lightened{{255, 14, 89}, {160, 80, 0}, {16, 32, 48}, {16, 32, 48}, {16, 32, 48},
                                        {16, 32, 48},  {16, 32, 48}, {16, 32, 48}, kWhite};
    const std::vector<Colour> white(9, kWhite);
    struct Case
    {
        Sheet sheet;
        bool printcolour;
        std::vector<Colour> discs;
        Colour centre;
        std::vector<Colour> outlines; // the discs' outlines, then the centre's and the outer circle's
        Colour spokes;
    };
    const std::vector<Colour> entry9Outlines(11, kEntry9);
    const std::vector<Colour> greyOutlines(11, kGrey);
    const Case cases[] = {
        {Sheet::Puzzle, true, lightened, Colour{250, 250, 240}, {kEntry9, kEntry9}, kGrey},
        {Sheet::Puzzle, false, white, kWhite, entry9Outlines, kBlack},
        {Sheet::Answer, true, white, kWhite, greyOutlines, kGrey},
        {Sheet::Answer, false, white, kWhite, greyOutlines, kBlack},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.sheet == Sheet::Puzzle ? "puzzle" : "answer") << " colour "
                                          << c.printcolour);
        Globals.printcolour = c.printcolour;
        page.CurrentLine = 100;
        const GraphicsTrace trace = draw(c.sheet);
        std::vector<Colour> fills = colours(trace.ofKind(GraphicsTraceItem::FillOval));
        ASSERT_EQ(fills.size(), 10u);
        EXPECT_EQ(fills.back(), c.centre);
        fills.pop_back();
        EXPECT_EQ(fills, c.discs);
        const std::vector<GraphicsTraceItem> outlines = trace.ofKind(GraphicsTraceItem::Oval);
        EXPECT_EQ(colours(outlines), c.outlines);
        ASSERT_GE(outlines.size(), 2u);
        EXPECT_EQ(outlines[outlines.size() - 2].penWidth, 2);
        EXPECT_EQ(outlines.back().penWidth, 2);
        if (outlines.size() > 2) {
            EXPECT_EQ(outlines.front().penWidth, 1) << "the rings' outlines in the pen the sheet found";
        }
        const std::vector<Colour> spokes = colours(trace.ofKind(GraphicsTraceItem::Line));
        EXPECT_EQ(spokes, std::vector<Colour>(20, c.spokes));
    }
}

TEST_F(CircleSheetTest, LightenedColoursAreKeptWithin255)
{
    EXPECT_EQ(maker::lightenedRingColour(Colour{169, 9, 56}), (Colour{255, 14, 89}));
    EXPECT_EQ(maker::lightenedRingColour(Colour{159, 160, 255}), (Colour{254, 255, 255}));
    EXPECT_EQ(maker::lightenedRingColour(Colour{0, 0, 0}), kBlack);
}

TEST_F(CircleSheetTest, APuzzleSheetPastTheBodyDrawsTheCircleOnTheNextSheet)
{
    page.CurrentLine = 695;
    const GraphicsTrace trace = draw(Sheet::Puzzle);
    EXPECT_EQ(page.breaks, 1);
    EXPECT_EQ(page.CurrentLine, circletest::CirclePage::kFirstLineAfterBreak);
    const GraphicsTraceItem outer = trace.ofKind(GraphicsTraceItem::Oval).back();
    EXPECT_EQ(outer.y, circletest::CirclePage::kFirstLineAfterBreak - 10);
}

TEST_F(CircleSheetTest, TheWordListStartsOnLine520OrOneLineBelowALowerCircle)
{
    struct Case
    {
        int y0;
        int line;
        int breaks;
    };
    // The circle's bottom is y0 + 390.
    const Case cases[] = {
        {100, 520, 0},
        {129, 520, 0},
        {130, 535, 0}, // its bottom on line 520
        {200, 605, 0},
        {300, 80, 1}, // one line below it is past the body: the list starts the next sheet
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.y0);
        circletest::CirclePage listPage;
        listPage.CurrentLine = c.y0;
        maker::moveBelowCircle(listPage);
        EXPECT_EQ(listPage.CurrentLine, c.line);
        EXPECT_EQ(listPage.breaks, c.breaks);
    }
}
