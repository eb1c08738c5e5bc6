// The jumbles' answer sheets: the puzzle sheet's rows with every blank filled in, the secret
// clue always, and the jumble word written into its boxes.
#include "JumbleFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using maker::Globals;
using maker::WordGameSheets;
using platform::Colour;
using wordgamestest::GraphicsTraceItem;

namespace {

using Draw = void (*)(maker::GlobalsModule &, maker::WordGamePage &, platform::Graphics &);

class JumbleAnswerSheetsTest : public wordgamestest::JumbleFixture
{
protected:
    // The letters written on the line y, left to right, each with the left edge of the blank
    // or box it stands in (the first of those 'pitch' apart from 'left' at or left of it).
    std::vector<std::pair<QString, double>> lettersOn(double y, int left, int pitch) const
    {
        std::vector<std::pair<QString, double>> found;
        for (const GraphicsTraceItem &item : texts())
            if (item.y == y && item.x >= left)
                found.emplace_back(item.text, left + pitch * std::floor((item.x - left) / pitch));
        return found;
    }
};

} // namespace

TEST_F(JumbleAnswerSheetsTest, EachKindFillsInThePuzzleSheetsRowsAndTheJumbleWord)
{
    Globals.printpuzzcolour = true;
    Globals.PuzzleColour = Colour{0, 200, 0};
    const Colour black{0, 0, 0};
    const struct
    {
        const char *name;
        Draw puzzle;
        Draw answer;
        int headingLine;
        int firstRow;
        bool jumbledForms;
        bool clueSpacing;
        Colour answerLine;
    } cases[] = {
        {"word", &WordGameSheets::DrawJumbleWord, &WordGameSheets::DrawJumbleWordSol, 40 + 70, 40 + 100, false, false,
         black},
        {"clue", &WordGameSheets::DrawJumbleClue, &WordGameSheets::DrawJumbleClueSol, 98, 120, true, true,
         Globals.PuzzleColour},
        {"cartoon", &WordGameSheets::DrawJumbleCartoon, &WordGameSheets::DrawJumbleCartoonSol, 98, 120, false, false,
         black},
    };
    for (const auto &c : cases) {
        for (const QString &clue : {QStringLiteral("On a foot"), QString()}) {
            SCOPED_TRACE(::testing::Message() << c.name << " clue '" << clue.toStdString() << "'");
            Globals.JumbleClue = clue;
            // The answer sheet gives the secret clue even when the puzzle sheet did not.
            Globals.printjumblesolclue = false;
            c.puzzle(Globals, page, page.surface());
            const QString cotForm = Globals.anagram(1);
            page.trace.clear();
            c.answer(Globals, page, page.surface());
            EXPECT_EQ(Globals.anagram(1), cotForm);

            const GraphicsTraceItem *heading = first("Jumble Words");
            ASSERT_NE(heading, nullptr);
            EXPECT_EQ(heading->y, c.headingLine);
            EXPECT_EQ(heading->colour, black);

            // COT once, its letters on its blanks from 280, boxes at its 2nd and 3rd; then DOE.
            const double cotLine = c.firstRow;
            const double doeLine = cotLine + heightIn(cotForm, 200, 12) + 15;
            EXPECT_EQ(stringsAtX(50), (QStringList{"1.", "2."}));
            EXPECT_EQ(drawn("2.").front().y, doeLine);
            EXPECT_EQ(stringsAtX(75).front(), c.jumbledForms ? cotForm : QStringLiteral("COT"));
            using Letters = std::vector<std::pair<QString, double>>;
            EXPECT_EQ(lettersOn(cotLine - 5, 280, 16), (Letters{{"C", 280}, {"O", 296}, {"T", 312}}));
            EXPECT_EQ(lettersOn(doeLine - 5, 280, 16), (Letters{{"D", 280}, {"O", 296}, {"E", 312}}));
            EXPECT_EQ(blanksOn(cotLine), (std::vector<double>{280, 296, 312}));
            const auto boxes = rects();
            const auto has = [&](double x, double y) {
                return std::ranges::find(boxes, std::array<double, 4>{x, y - 16, 13, 15}) != boxes.end();
            };
            EXPECT_TRUE(has(296, cotLine) && has(312, cotLine) && has(312, doeLine));
            EXPECT_FALSE(has(280, cotLine) || has(280, doeLine) || has(296, doeLine));

            const GraphicsTraceItem *secret = first("Secret Jumble Clue");
            ASSERT_NE(secret, nullptr);
            const double rowsEnd = doeLine + heightIn(Globals.anagram(3), 200, 12) + 15;
            EXPECT_EQ(secret->y, rowsEnd + (c.clueSpacing ? heightIn("Secret Jumble Clue", 200, 14, true) + 5
                                                          : 2 * (bodyLine() + 5)));
            const double clueLine = secret->y + heightIn("Secret Jumble Clue", 200, 12) + 5;
            if (!clue.isEmpty()) {
                ASSERT_NE(first(clue), nullptr);
                EXPECT_EQ(first(clue)->y, clueLine);
            } else {
                // Only the heading: the label follows it.
                EXPECT_EQ(page.trace.texts().indexOf("Secret Jumble Clue") + 1, page.trace.texts().indexOf("Solution:"));
            }

            const GraphicsTraceItem *solution = first("Solution:");
            ASSERT_NE(solution, nullptr);
            const int measure = c.clueSpacing ? 200 : width() - 180;
            const double answerLine = clueLine + heightIn(clue, measure, 12, true) + 5;
            EXPECT_EQ(solution->y, answerLine + 10);
            EXPECT_TRUE(solution->bold);
            const Letters word = lettersOn(answerLine + 14, 180, 25);
            EXPECT_EQ(word, (Letters{{"T", 180}, {"O", 205}, {"E", 230}}));
            // The answer line's E, after DOE's.
            const GraphicsTraceItem lastE = drawn("E").back();
            EXPECT_EQ(lastE.colour, c.answerLine);
            EXPECT_FALSE(lastE.bold);
            EXPECT_EQ(drawn("E").front().colour, black);
            for (const double x : {180, 205, 230})
                EXPECT_NE(std::ranges::find(boxes, std::array<double, 4>{x, answerLine, 20, 20}), boxes.end()) << x;
            page.trace.clear();
        }
    }
}

TEST_F(JumbleAnswerSheetsTest, TheAnswerLineShowsTheJumbleWordInThePuzzleSheetsCase)
{
    Globals.flettercase = 0;
    Globals.Jumbleword = QStringLiteral("ToE");
    WordGameSheets::DrawJumbleWord(Globals, page, page.surface());
    page.trace.clear();
    WordGameSheets::DrawJumbleWordSol(Globals, page, page.surface());
    const GraphicsTraceItem *solution = first("Solution:");
    ASSERT_NE(solution, nullptr);
    using Letters = std::vector<std::pair<QString, double>>;
    EXPECT_EQ(lettersOn(solution->y - 10 + 14, 180, 25), (Letters{{"t", 180}, {"o", 205}, {"e", 230}}));
    // Drawing it again gives the same sheet.
    const QStringList once = page.trace.texts();
    page.trace.clear();
    WordGameSheets::DrawJumbleWordSol(Globals, page, page.surface());
    EXPECT_EQ(page.trace.texts(), once);
}
