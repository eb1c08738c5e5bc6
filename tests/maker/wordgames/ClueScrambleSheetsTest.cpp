// The clue scramble sheets: the scrambled words on their blanks with the hint letters, the
// numbered clues below, the sheets running on, and the answer sheet's fresh scramble with every
// letter written in.
#include "TextSheetsFixture.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

using maker::Globals;
using maker::WordGameSheets;
using platform::Colour;
using platform::ScriptedRandom;
using wordgamestest::GraphicsTraceItem;

namespace {

constexpr int kFirstRow = 18 + 120; // the print area's top + 120

class ClueScrambleSheetsTest : public wordgamestest::TextSheetsFixture
{
protected:
    void drawPuzzle() { WordGameSheets::DrawWordScramble(Globals, page, page.surface(), 38); }
    void drawAnswer() { WordGameSheets::DrawWordScrambleSol(Globals, page, page.surface()); }

    // The letters written on the blanks of the row at y, by blank number (from 1).
    std::map<int, QString> blankLetters(int y) const
    {
        std::map<int, QString> found;
        for (const GraphicsTraceItem &item : texts())
            if (item.y == y - 3 && item.x >= 280)
                found[static_cast<int>(item.x - 280) / 16 + 1] = item.text;
        return found;
    }
    // The rows' baselines, from the row numbers written at x 50.
    std::vector<double> rowLines() const
    {
        std::vector<double> found;
        for (const GraphicsTraceItem &item : textsAtX(50))
            found.push_back(item.y);
        return found;
    }
};

} // namespace

TEST_F(ClueScrambleSheetsTest, EachWordIsScrambledInItsRowAboveABlankPerLetter)
{
    listWithClues({"OX", "YACHT"});
    Globals.printpuzzcolour = true;
    Globals.WordlistHeadingColour = Colour{10, 20, 30};
    Globals.PuzzleColour = Colour{40, 50, 60};
    // Each word's letters are drawn from the last back to the first.
    ScriptedRandom order({0.5, 0.0, 0.8, 0.6, 0.4, 0.2, 0.0});
    drawPuzzle();

    const auto heading = drawn(QStringLiteral("Scrambled Words"));
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(std::make_pair(heading[0].x, heading[0].y), std::make_pair(60.0, 90.0));
    EXPECT_EQ(heading[0].fontSize, 14);
    EXPECT_TRUE(heading[0].underline);
    EXPECT_EQ(heading[0].colour, Globals.WordlistHeadingColour);

    const auto forms = textsAtX(75);
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[0].text, QStringLiteral("XO"));
    EXPECT_EQ(forms[1].text, QStringLiteral("THCAY"));
    EXPECT_EQ(forms[0].wrapWidth, 275);
    EXPECT_EQ(forms[1].colour, Globals.PuzzleColour);
    EXPECT_EQ(forms[0].fontSize, 12);
    EXPECT_EQ(stringsAtX(50), (QStringList{"1.", "2."}));
    const int second = kFirstRow + heightOf(QStringLiteral("XO"), 200, 12) + 5;
    EXPECT_EQ(rowLines(), (std::vector<double>{kFirstRow, static_cast<double>(second)}));

    // Two blanks, then five, 13 long every 16 from x 280, on the rows' baselines.
    const auto blanks = ofKind(GraphicsTraceItem::Line);
    ASSERT_EQ(blanks.size(), 7u);
    EXPECT_EQ(std::make_tuple(blanks[0].x, blanks[0].x2, blanks[0].y, blanks[0].y2),
              std::make_tuple(280.0, 293.0, double(kFirstRow), double(kFirstRow)));
    EXPECT_EQ(std::make_tuple(blanks[6].x, blanks[6].x2, blanks[6].y), std::make_tuple(344.0, 357.0, double(second)));
    EXPECT_TRUE(blankLetters(kFirstRow).empty()) << "no hints asked for";
    EXPECT_TRUE(drawn(QStringLiteral("Scramble Clues")).empty()) << "no clue is filled";
    EXPECT_EQ(page.frames, 0);
}

TEST_F(ClueScrambleSheetsTest, HintLettersComeFromTheWordByTheHintSetting)
{
    const struct
    {
        int hints;
        std::map<int, QString> letters;
    } cases[] = {
        {0, {}},
        {1, {{1, "y"}}},
        {2, {{2, "a"}}},
        {3, {{1, "y"}, {3, "c"}, {4, "h"}, {5, "t"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hints);
        Globals.ftotalwords = 0;
        page.trace.clear();
        listWithClues({"Yacht"});
        Globals.flettercase = 0;
        Globals.hints = c.hints;
        drawPuzzle();
        EXPECT_EQ(blankLetters(kFirstRow), c.letters);
        // Each letter centred on its blank by its width in the puzzle font.
        for (const GraphicsTraceItem &item : texts()) {
            if (item.y != kFirstRow - 3)
                continue;
            const int left = 280 + 16 * ((static_cast<int>(item.x) - 280) / 16);
            EXPECT_EQ(item.x, left + static_cast<int>((13 - page.surface().StringWidth(item.text)) / 2));
            EXPECT_EQ(item.fontName, QStringLiteral("Arial"));
        }
    }
}

TEST_F(ClueScrambleSheetsTest, EveryWordGetsANumberedClueRowOnceAnyClueIsFilled)
{
    listWithClues({"OX", "YAK", "EMU"}, {"Plough beast", "", "Big bird"});
    Globals.cluefont = QStringLiteral("Courier New");
    for (const int size : {14, 15}) {
        SCOPED_TRACE(size);
        page.trace.clear();
        Globals.cluesize = size;
        drawPuzzle();

        const auto heading = drawn(QStringLiteral("Scramble Clues"));
        ASSERT_EQ(heading.size(), 1u);
        EXPECT_EQ(heading[0].fontSize, size + 2);
        EXPECT_EQ(heading[0].x, 60);
        const int numberLeft = size == 14 ? 40 : 30;
        const auto numbers = textsAtX(numberLeft);
        ASSERT_EQ(numbers.size(), 3u);
        EXPECT_EQ(numbers[0].text, QStringLiteral("1. "));
        EXPECT_EQ(numbers[0].fontSize, size);
        EXPECT_EQ(numbers[0].y, heading[0].y + heightOf(QStringLiteral("Scramble Clues"), 200, size + 2, Globals.cluefont) + 5);
        // The empty clue's row is one line of the clue font high.
        EXPECT_EQ(numbers[2].y - numbers[1].y,
                  heightOf(QStringLiteral("dummy"), 470, size, Globals.cluefont) + 2);
        EXPECT_EQ(stringsAtX(60).mid(2), (QStringList{"Plough beast", "", "Big bird"}));
    }
}

TEST_F(ClueScrambleSheetsTest, RowsPastTheFooterRunOnToFramedSheetsWithTheMovedHeadingInItsOwnStyle)
{
    QStringList words;
    QStringList clues;
    for (int i = 1; i <= 40; ++i) {
        words << QStringLiteral("WORD");
        clues << QStringLiteral("Clue %1").arg(i);
    }
    listWithClues(words, clues);
    Globals.printpuzzcolour = true;
    Globals.WordlistHeadingColour = Colour{200, 0, 0};
    Globals.WordlistColour = Colour{0, 0, 200};
    drawPuzzle();

    // The words pass the footer once, the clues at least once more; every break is framed.
    EXPECT_GE(page.freshSheets, 2);
    EXPECT_EQ(page.frames, page.freshSheets);
    const auto rows = rowLines();
    ASSERT_EQ(rows.size(), 40u);
    const auto restart = std::find(rows.begin(), rows.end(), 50.0);
    ASSERT_NE(restart, rows.end());
    EXPECT_GT(*(restart - 1), 738 - 30);
    const auto clueNumbers = textsAtX(40);
    ASSERT_EQ(clueNumbers.size(), 40u);
    EXPECT_EQ(clueNumbers.back().text, QStringLiteral("40. "));

    // With the footer just below the words the heading does not fit, and moves on whole.
    Globals.ftotalwords = 0;
    page.trace.clear();
    page.frames = 0;
    listWithClues({"OX"}, {"Beast"});
    page.footerTop = kFirstRow + 60;
    drawPuzzle();
    const auto heading = drawn(QStringLiteral("Scramble Clues"));
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(heading[0].y, 50);
    EXPECT_EQ(heading[0].fontSize, Globals.cluesize + 2);
    EXPECT_EQ(heading[0].colour, Globals.WordlistHeadingColour);
    EXPECT_EQ(page.frames, 1);
    EXPECT_EQ(textsAtX(60).back().colour, Globals.WordlistColour);
}

TEST_F(ClueScrambleSheetsTest, InThePreviewABreakFramesTheSameSurfaceAgain)
{
    listWithClues(QStringList(40, QStringLiteral("WORD")));
    Globals.preview = 1;
    drawPuzzle();
    EXPECT_EQ(page.freshSheets, 0);
    EXPECT_GE(page.frames, 1);
}

TEST_F(ClueScrambleSheetsTest, TheAnswerSheetScramblesAnewAndWritesEveryLetterOnItsBlank)
{
    listWithClues({"YACHT"}, {"Sailing boat"});
    ScriptedRandom puzzleOrder({0.8, 0.6, 0.4, 0.2, 0.0});
    drawPuzzle();
    page.trace.clear();
    ScriptedRandom answerOrder({0.2, 0.0, 0.8, 0.6, 0.4});
    drawAnswer();

    const auto heading = drawn(QStringLiteral("Scrambled Words"));
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(std::make_pair(heading[0].x, heading[0].y), std::make_pair(60.0, 98.0));
    EXPECT_EQ(heading[0].colour, (Colour{0, 0, 0}));
    EXPECT_EQ(stringsAtX(75), QStringList{"AYTHC"});
    EXPECT_EQ(blankLetters(120), (std::map<int, QString>{{1, "Y"}, {2, "A"}, {3, "C"}, {4, "H"}, {5, "T"}}));
    EXPECT_TRUE(drawn(QStringLiteral("Sailing boat")).empty()) << "the answer sheet has no clues";
}

TEST_F(ClueScrambleSheetsTest, TheAnswerSheetRunsToTheFootOfThePaperUnframed)
{
    listWithClues(QStringList(60, QStringLiteral("WORD")));
    Globals.preview = 1; // breaks all the same
    drawAnswer();

    EXPECT_GE(page.freshSheets, 1);
    EXPECT_EQ(page.frames, 0);
    const auto rows = rowLines();
    const auto restart = std::find(rows.begin(), rows.end(), 50.0);
    ASSERT_NE(restart, rows.end());
    // The row before the break was the one that passed 20 above the paper's foot, below the
    // footer the puzzle sheet stops at.
    const double last = *(restart - 1);
    EXPECT_GT(last, 738);
    EXPECT_LE(last, 792 - 20);
    EXPECT_GT(last + heightOf(QStringLiteral("WORD"), 200, 12) + 5, 792 - 20);
}

// A long word's blanks wrap onto a further line as the jumbles' do, its letters with them: no
// blank or letter passes the print area's right edge or the sheet's foot (a row whose further
// line would pass it goes to the next sheet), and the next row starts below the last line of
// blanks.
TEST_F(ClueScrambleSheetsTest, ALongWordsBlanksWrapInsideThePrintAreaAndItsRowMakesRoomForThem)
{
    const QString longWord = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
    listWithClues(QStringList(20, longWord));
    Globals.hints = 3; // letters on the puzzle sheet's blanks too
    // A row with a second line of blanks; the third row is set to start above the foot with its
    // second line below it.
    const int row = heightOf(longWord, 200, 12) + 5 + 24;
    using Draw = std::function<void(maker::WordGamePage &, platform::Graphics &)>;
    const struct
    {
        const char *name;
        Draw draw;
        int footerTop;
        int paperHeight;
        double foot;
    } cases[] = {
        {"puzzle sheet", [](auto &p, auto &s) { WordGameSheets::DrawWordScramble(Globals, p, s, 38); },
         kFirstRow + 2 * row + 10, 792, double(kFirstRow + 2 * row + 10)},
        {"answer sheet", [](auto &p, auto &s) { WordGameSheets::DrawWordScrambleSol(Globals, p, s); }, 738,
         120 + 2 * row + 10 + 20, double(120 + 2 * row + 10)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wordgamestest::FakePage on(c.paperHeight);
        on.footerTop = c.footerTop;
        platform::Graphics &surface = on.surface();
        c.draw(on, surface);
        EXPECT_GE(on.freshSheets, 1);

        int blanks = 0;
        int letters = 0;
        double rowBottom = 0;
        for (const GraphicsTraceItem &item : on.trace.items()) {
            if (item.kind == GraphicsTraceItem::PageBreak) {
                rowBottom = 0;
            } else if (item.kind == GraphicsTraceItem::Text && item.x == 50) {
                // A row's number: the row stands below the blanks of the row before.
                surface.TextSize(item.fontSize);
                EXPECT_GT(item.y - surface.TextAscent(), rowBottom) << "row at " << item.y;
            } else if (item.kind == GraphicsTraceItem::Line) {
                ++blanks;
                EXPECT_LE(item.x2, on.PrintAreaRight());
                EXPECT_LE(item.y, c.foot);
                rowBottom = std::max(rowBottom, item.y);
            } else if (item.kind == GraphicsTraceItem::Text && item.x >= 280) {
                ++letters;
                surface.TextSize(item.fontSize);
                EXPECT_LE(item.x + surface.StringWidth(item.text), on.PrintAreaRight()) << item.text.toStdString();
            }
        }
        EXPECT_EQ(blanks, 20 * 25);
        EXPECT_GT(letters, 0);
    }
}
