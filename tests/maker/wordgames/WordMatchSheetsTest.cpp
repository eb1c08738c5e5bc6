// The word match sheets: the words in Column A, their clues in a drawn order in Column B, rows
// moving whole to further sheets, and the answer sheet naming each clue's Column B row.
#include "TextSheetsFixture.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

using maker::Globals;
using maker::WordGameSheets;
using platform::Colour;
using platform::ScriptedRandom;
using wordgamestest::GraphicsTraceItem;

namespace {

class WordMatchSheetsTest : public wordgamestest::TextSheetsFixture
{
protected:
    void drawPuzzle() { WordGameSheets::DrawWordmatch(Globals, page, page.surface()); }
    void drawAnswer() { WordGameSheets::DrawWordmatchSol(Globals, page, page.surface()); }

    QStringList columnB() const { return stringsAtX(612 - 300); }
};

} // namespace

TEST_F(WordMatchSheetsTest, ColumnBHoldsTheCluesInTheDrawnOrderAndTheAnswerSheetNamesTheirRows)
{
    listWithClues({"ant", "bee", "cat"}, {"Small worker", "Honey maker", "Mouser"});
    Globals.printpuzzcolour = true;
    Globals.WordlistHeadingColour = Colour{200, 0, 0};
    Globals.PuzzleColour = Colour{0, 90, 0};
    // Clue 2 first; a second 2 is drawn again; then 1 and 3.
    ScriptedRandom order({0.5, 0.5, 0.0, 0.9});
    drawPuzzle();

    const auto headings = textsAtX(60);
    ASSERT_EQ(headings.size(), 1u);
    EXPECT_EQ(headings[0].text, QStringLiteral("Column A"));
    EXPECT_EQ(headings[0].y, 100);
    EXPECT_EQ(headings[0].fontSize, Globals.cluesize + 2);
    EXPECT_EQ(headings[0].colour, Globals.WordlistHeadingColour);
    EXPECT_EQ(stringsAtX(330), QStringList{"Column B"});

    EXPECT_EQ(stringsAtX(75), (QStringList{"___ ANT", "___ BEE", "___ CAT"}));
    EXPECT_EQ(columnB(), (QStringList{"Honey maker", "Small worker", "Mouser"}));
    EXPECT_EQ(stringsAtX(612 - 330), (QStringList{"1. ", "2. ", "3. "}));
    const auto rows = textsAtX(50);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].y, 120);
    EXPECT_EQ(rows[1].y - rows[0].y, static_cast<int>(1.5 * heightOf(QStringLiteral("Honey maker"), 270, 12)));
    EXPECT_EQ(textsAtX(612 - 300)[2].colour, Globals.PuzzleColour);
    EXPECT_EQ(Globals.wordlisttype, 2);

    page.trace.clear();
    drawAnswer();
    EXPECT_EQ(stringsAtX(50), (QStringList{"(2) ", "(1) ", "(3) "}));
    EXPECT_EQ(stringsAtX(75), (QStringList{" -  ANT", " -  BEE", " -  CAT"}));
    EXPECT_EQ(columnB(), (QStringList{"- Small worker", "- Honey maker", "- Mouser"}));
    EXPECT_EQ(drawn(QStringLiteral("Column A"))[0].y, page.bodyTop + 60);
    EXPECT_EQ(textsAtX(50)[0].y, page.bodyTop + 80);
    EXPECT_EQ(Globals.wordlisttype, 1);
}

TEST_F(WordMatchSheetsTest, AnyDrawnOrderIsAPermutationThatTheAnswerSheetReadsBack)
{
    QStringList words;
    QStringList clues;
    for (int i = 1; i <= 12; ++i) {
        words << QStringLiteral("W%1").arg(i);
        clues << QStringLiteral("Clue %1").arg(i);
    }
    listWithClues(words, clues);
    Globals.flettercase = 2;
    platform::Random::seed(7);
    drawPuzzle();
    QStringList placed = columnB();
    placed.sort();
    QStringList expected = clues;
    expected.sort();
    EXPECT_EQ(placed, expected);

    const QStringList order = columnB();
    page.trace.clear();
    drawAnswer();
    const QStringList answers = stringsAtX(50);
    ASSERT_EQ(answers.size(), 12);
    for (int i = 1; i <= 12; ++i) {
        const int row = answers[i - 1].mid(1, answers[i - 1].indexOf(')') - 1).toInt();
        ASSERT_GE(row, 1);
        EXPECT_EQ(order[row - 1], clues[i - 1]) << "word " << i;
    }
}

TEST_F(WordMatchSheetsTest, OneWordPairsWithItsOwnClue)
{
    listWithClues({"owl"}, {"Night bird"});
    drawPuzzle();
    EXPECT_EQ(columnB(), QStringList{"Night bird"});
    page.trace.clear();
    drawAnswer();
    EXPECT_EQ(stringsAtX(50), QStringList{"(1) "});
}

TEST_F(WordMatchSheetsTest, ARowThatDoesNotFitMovesWholeToAFramedSheetWithoutHeadings)
{
    listWithClues({"ant", "bee"}, {"Small worker", "Honey maker"});
    // Room below the first row's baseline for its clue and one unit more.
    page.footerTop = 120 + heightOf(QStringLiteral("Small worker"), 270, 12) + 3;
    drawPuzzle();

    EXPECT_EQ(page.freshSheets, 1);
    EXPECT_EQ(page.frames, 1);
    EXPECT_EQ(drawn(QStringLiteral("Column A")).size(), 1u);
    const auto numbers = textsAtX(50);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[1].text, QStringLiteral("2. "));
    EXPECT_EQ(numbers[1].y, 50);
    EXPECT_EQ(textsAtX(612 - 330)[1].y, 50);
    EXPECT_EQ(textsAtX(612 - 300)[1].y, 50);
}

TEST_F(WordMatchSheetsTest, AnAnswerRowIsMeasuredAsWrittenWithTheDashBeforeItsClue)
{
    // The dash takes this clue onto one more line than the clue alone needs.
    const QString horizon = QStringLiteral("the line at which the sky and Earth appear to meet");
    const QString dashed = QStringLiteral("- ") + horizon;
    ASSERT_GT(heightOf(dashed, 270, 12), heightOf(horizon, 270, 12));
    listWithClues({"horizon", "aurora"}, {horizon, QStringLiteral("the first light of day")});

    // The next row starts below the clue's last line.
    drawAnswer();
    const auto clues = textsAtX(612 - 300);
    ASSERT_EQ(clues.size(), 2u);
    EXPECT_EQ(clues[0].text, dashed);
    EXPECT_EQ(clues[1].y, clues[0].y + heightOf(dashed, 270, 12) + 2);

    // Room for the clue alone is not room for the row.
    page.trace.clear();
    page.footerTop = page.bodyTop + 80 + heightOf(horizon, 270, 12) + 3;
    drawAnswer();
    EXPECT_EQ(page.freshSheets, 1);
    EXPECT_EQ(textsAtX(612 - 300)[0].y, 50);
}

TEST_F(WordMatchSheetsTest, RowsTallerThanAFreshSheetAreWrittenThereAndTheSheetsEnd)
{
    const QString tall = QStringLiteral("a very long clue that wraps over many lines of its column ").repeated(6);
    listWithClues({"ant", "bee", "cat"}, {tall, tall, tall});
    page.footerTop = 90;
    drawPuzzle();
    EXPECT_EQ(page.freshSheets, 3);
    EXPECT_EQ(stringsAtX(50), (QStringList{"1. ", "2. ", "3. "}));

    page.trace.clear();
    page.freshSheets = 0;
    drawAnswer();
    EXPECT_EQ(page.freshSheets, 3);
    EXPECT_EQ(stringsAtX(50).size(), 3);
}

TEST_F(WordMatchSheetsTest, TheAnswerSheetGivesNoRowWhereNoPuzzleSheetPlacedTheWord)
{
    listWithClues({"ant", "bee"}, {"Small worker", "Honey maker"});
    // Never printed: no order at all.
    drawAnswer();
    EXPECT_EQ(stringsAtX(50), (QStringList{"( ) ", "( ) "}));

    // Printed with one word, then the list grew.
    page.trace.clear();
    Globals.ftotalwords = 1;
    drawPuzzle();
    Globals.ftotalwords = 2;
    page.trace.clear();
    drawAnswer();
    EXPECT_EQ(stringsAtX(50), (QStringList{"(1) ", "( ) "}));
}

TEST_F(WordMatchSheetsTest, EveryAnswerRowIsInTheClueSize)
{
    listWithClues({"ant", "bee"}, {"Small worker", "Honey maker"});
    Globals.cluesize = 16;
    drawPuzzle();
    page.trace.clear();
    drawAnswer();
    for (const GraphicsTraceItem &item : texts()) {
        if (!item.text.startsWith(QStringLiteral("Column"))) {
            EXPECT_EQ(item.fontSize, 16) << item.text.toStdString();
        }
    }
}
