// The find-a-word grids: where the cells stand, which letters they show, in which case and
// colour, and how each letter is centred in its cell.
#include "WordGameFixture.h"

#include "maker/wordgames/WordGameSheets.h"

#include <gtest/gtest.h>

#include <algorithm>

using maker::Globals;
using maker::WordGameSheets;
using wordgamestest::GraphicsTraceItem;

namespace {

class FindAWordSheetsTest : public wordgamestest::WordGameFixture
{
protected:
    void puzzle(int x) { WordGameSheets::DrawStandard(Globals, page, page.surface(), x); }
    void answer(int x) { WordGameSheets::DrawStandardSol(Globals, page, page.surface(), x); }

    // The letters drawn, row by row as the grid draws them.
    QString letters() const
    {
        QString drawn;
        for (const GraphicsTraceItem &item : texts())
            drawn += item.text;
        return drawn;
    }
};

TEST_F(FindAWordSheetsTest, TheGridIsCentredInTheBandBelowTheCurrentLine)
{
    const struct
    {
        int columns, rows, x, line, left;
    } cases[] = {
        {25, 20, 56, 100, 56},  // the widest grid fills the band
        {6, 6, 56, 140, 246},   // the narrowest stands 190 in
        {7, 13, 0, 0, 180},
    };
    hideAcross(QStringLiteral("CAT"), 1, 1);
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.columns << " x " << c.rows);
        page.trace.clear();
        Globals.fxzone = c.columns;
        Globals.fyzone = c.rows;
        page.CurrentLine = c.line;
        puzzle(c.x);

        const auto cells = ofKind(GraphicsTraceItem::Rect);
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(c.columns * c.rows));
        // Row by row from the top left, each 21 x 21 at a pitch of 20.
        EXPECT_EQ(cells.front().x, c.left);
        EXPECT_EQ(cells.front().y, c.line + 10);
        EXPECT_EQ(cells[1].x, c.left + 20);
        EXPECT_EQ(cells.back().x, c.left + 20 * (c.columns - 1));
        EXPECT_EQ(cells.back().y, c.line + 10 + 20 * (c.rows - 1));
        EXPECT_TRUE(std::all_of(cells.begin(), cells.end(),
                                [](const GraphicsTraceItem &r) { return r.width == 21 && r.height == 21; }));
        EXPECT_EQ(page.CurrentLine, c.line);
    }
}

TEST_F(FindAWordSheetsTest, ThePuzzleHidesTheWordsAmongTheFillerAndTheAnswerShowsOnlyTheWords)
{
    Globals.fxzone = 6;
    Globals.fyzone = 6;
    hideAcross(QStringLiteral("CAT"), 2, 1);
    hideAcross(QStringLiteral("DOG"), 1, 6);
    page.CurrentLine = 300;

    puzzle(56);
    EXPECT_EQ(letters(), QStringLiteral("ZCATZZ") + QString(24, QLatin1Char('Z')) + QStringLiteral("DOGZZZ"));

    page.trace.clear();
    answer(56);
    EXPECT_EQ(letters(), QStringLiteral("CATDOG"));
    // Always at 90, whatever the page held.
    EXPECT_EQ(ofKind(GraphicsTraceItem::Rect).front().y, 90);
    EXPECT_EQ(ofKind(GraphicsTraceItem::Rect).size(), 36u);
    EXPECT_EQ(texts()[3].y, 90 + 5 * 20 + 15);
}

TEST_F(FindAWordSheetsTest, WithNoWordPlacedOnlyTheOutlinesAreDrawn)
{
    Globals.fletter(1, 1) = QStringLiteral("Q"); // left from an older grid
    puzzle(56);
    answer(56);
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(ofKind(GraphicsTraceItem::Rect).size(), 2u * 10 * 8);
}

TEST_F(FindAWordSheetsTest, LettersAreCentredInTheirCellsInThePuzzleFont)
{
    Globals.fxzone = 6;
    Globals.fyzone = 6;
    hideAcross(QStringLiteral("WIT"), 1, 1);
    page.surface().TextFont(QStringLiteral("Times"));
    page.CurrentLine = 100;
    puzzle(56);

    platform::Graphics &measure = page.surface();
    const auto drawn = texts();
    for (int k = 0; k < 3; ++k) {
        const GraphicsTraceItem &letter = drawn[static_cast<std::size_t>(k)];
        const int corner = 246 + 20 * k;
        EXPECT_EQ(letter.fontName, "Arial");
        EXPECT_EQ(letter.x, corner + static_cast<int>((20 - measure.StringWidth(letter.text)) / 2)) << letter.text.toStdString();
        EXPECT_EQ(letter.y, 110 + 15);
    }
    EXPECT_NE(drawn[0].x - 246, drawn[1].x - 266); // a wide and a narrow letter
}

TEST_F(FindAWordSheetsTest, LetterCaseAndColourFollowTheSettings)
{
    Globals.fxzone = 6;
    Globals.fyzone = 6;
    hideAcross(QStringLiteral("CAT"), 1, 1);
    Globals.PuzzleColour = {27, 64, 143};

    Globals.lettercase = 0;
    Globals.printpuzzcolour = true;
    puzzle(56);
    EXPECT_TRUE(letters().startsWith(QStringLiteral("catzzz")));
    for (const GraphicsTraceItem &item : page.trace.items())
        ASSERT_EQ(item.colour, Globals.PuzzleColour);

    // The answer stays black even in colour.
    page.trace.clear();
    answer(56);
    EXPECT_EQ(letters(), QStringLiteral("cat"));
    for (const GraphicsTraceItem &item : page.trace.items())
        ASSERT_EQ(item.colour, (platform::Colour{0, 0, 0}));

    page.trace.clear();
    Globals.lettercase = 1;
    Globals.printpuzzcolour = false;
    puzzle(56);
    EXPECT_TRUE(letters().startsWith(QStringLiteral("CATZZZ")));
    for (const GraphicsTraceItem &item : page.trace.items())
        ASSERT_EQ(item.colour, (platform::Colour{0, 0, 0}));
}

} // namespace
