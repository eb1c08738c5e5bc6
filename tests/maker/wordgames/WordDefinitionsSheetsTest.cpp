// The word definitions sheets: each word with its writing lines, lines split over sheets under
// repeated headings, and the answer sheet giving the clues as definitions.
#include "TextSheetsFixture.h"

#include <gtest/gtest.h>

using maker::Globals;
using maker::WordGameSheets;
using platform::Colour;
using wordgamestest::GraphicsTraceItem;

namespace {

constexpr int kWidth = 612;

class WordDefinitionsSheetsTest : public wordgamestest::TextSheetsFixture
{
protected:
    void drawPuzzle() { WordGameSheets::DrawDefinitions(Globals, page, page.surface()); }
    void drawAnswer() { WordGameSheets::DrawDefinitionsSol(Globals, page, page.surface()); }

    std::vector<GraphicsTraceItem> lines() const { return ofKind(GraphicsTraceItem::Line); }
};

} // namespace

TEST_F(WordDefinitionsSheetsTest, EachWordGetsItsWritingLinesNumberedOnTheFirstOnly)
{
    for (const int count : {1, 3}) {
        SCOPED_TRACE(count);
        Globals.ftotalwords = 0;
        page.trace.clear();
        listWithClues({"ant", "bee"});
        Globals.Lines = count;
        drawPuzzle();

        EXPECT_EQ(stringsAtX(60), QStringList{"Column A"});
        EXPECT_EQ(drawn(QStringLiteral("Column B"))[0].y, 100);
        EXPECT_EQ(stringsAtX(55), (QStringList{"ANT", "BEE"}));
        EXPECT_EQ(stringsAtX(30), (QStringList{"1. ", "2. "}));
        const auto numbers = textsAtX(kWidth - 370);
        ASSERT_EQ(numbers.size(), 2u);
        const auto ruled = lines();
        ASSERT_EQ(ruled.size(), 2u * count);
        const int pitch = heightOf(QStringLiteral("ANT"), 300, 12) + 5;
        EXPECT_EQ(ruled[0].y, 122);
        EXPECT_EQ(numbers[0].y, 122);
        EXPECT_EQ(std::make_pair(ruled[0].x, ruled[0].x2), std::make_pair(kWidth - 350.0, kWidth - 25.0));
        if (count == 3) {
            EXPECT_EQ(ruled[2].y - ruled[1].y, pitch);
        }
        // The next word starts 5 below its last line's pitch.
        EXPECT_EQ(numbers[1].y, 122 + count * pitch + 5);
        EXPECT_EQ(ruled[count].y, numbers[1].y);
    }
    EXPECT_EQ(page.frames, 0);
}

TEST_F(WordDefinitionsSheetsTest, LinesPastTheFooterGoOnBelowRepeatedHeadings)
{
    listWithClues({"ant"});
    Globals.Lines = 3;
    Globals.printpuzzcolour = true;
    Globals.WordlistHeadingColour = Colour{200, 0, 0};
    Globals.PuzzleColour = Colour{0, 90, 0};
    const int height = heightOf(QStringLiteral("ANT"), 300, 12);
    // Room for twice the word: its first two lines stay, the third goes on.
    page.footerTop = 122 + 2 * height + 1;
    drawPuzzle();

    EXPECT_EQ(page.freshSheets, 1);
    EXPECT_EQ(page.frames, 1);
    const auto headings = drawn(QStringLiteral("Column A"));
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_EQ(headings[1].y, 18 + 40);
    EXPECT_EQ(headings[1].fontSize, 14);
    EXPECT_EQ(headings[1].colour, Globals.WordlistHeadingColour);
    const auto ruled = lines();
    ASSERT_EQ(ruled.size(), 3u);
    EXPECT_EQ(ruled[1].y, 122 + height + 5);
    EXPECT_EQ(ruled[2].y, 18 + 80);
    EXPECT_EQ(ruled[2].colour, Globals.PuzzleColour);
    EXPECT_EQ(stringsAtX(kWidth - 370).size(), 1) << "the number stays on the first line";
}

TEST_F(WordDefinitionsSheetsTest, AWordTallerThanAFreshSheetIsWrittenThereAndTheSheetsEnd)
{
    listWithClues({"ant", "bee"});
    Globals.Lines = 1;
    page.footerTop = 60;
    drawPuzzle();
    EXPECT_EQ(stringsAtX(55), (QStringList{"ANT", "BEE"}));
    EXPECT_EQ(page.freshSheets, 4) << "each word, and each line, on a sheet of its own";

    Globals.preview = 1;
    page.trace.clear();
    page.freshSheets = 0;
    drawPuzzle();
    EXPECT_EQ(page.freshSheets, 0) << "the preview frames the same surface";
    EXPECT_EQ(stringsAtX(55), (QStringList{"ANT", "BEE"}));
}

TEST_F(WordDefinitionsSheetsTest, TheAnswerSheetGivesEachClueAsTheDefinition)
{
    listWithClues({"ant", "bee"}, {"Small worker", ""});
    Globals.cluesize = 14;
    drawAnswer();

    EXPECT_EQ(drawn(QStringLiteral("Column B"))[0].y, page.bodyTop + 70);
    EXPECT_EQ(stringsAtX(50), (QStringList{"1. ", "2. "}));
    EXPECT_EQ(stringsAtX(75), (QStringList{"ANT", "BEE"}));
    EXPECT_EQ(stringsAtX(kWidth - 350), (QStringList{"......", "......"}));
    EXPECT_EQ(stringsAtX(kWidth - 330), (QStringList{"Small worker", ""}));
    const auto rows = textsAtX(50);
    EXPECT_EQ(rows[0].y, page.bodyTop + 90);
    EXPECT_EQ(rows[0].fontSize, 14) << "the first row as the rest";
    EXPECT_EQ(rows[1].y - rows[0].y, heightOf(QStringLiteral("Small worker"), 300, 14) + 2);
}

TEST_F(WordDefinitionsSheetsTest, TheAnswerRowsRunOnUnframedWithoutHeadings)
{
    listWithClues({"ant", "bee"}, {"Small worker", "Honey maker"});
    page.footerTop = page.bodyTop + 90 + heightOf(QStringLiteral("Small worker"), 270, 12) + 3;
    drawAnswer();
    EXPECT_EQ(page.freshSheets, 1);
    EXPECT_EQ(page.frames, 0);
    EXPECT_EQ(drawn(QStringLiteral("Column A")).size(), 1u);
    EXPECT_EQ(textsAtX(50)[1].y, page.bodyTop + 50);
}
