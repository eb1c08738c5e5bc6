// The clue find-a-word squares: the puzzle sheet's square of word and filler letters with the
// numbered answer lines beside it, and the answer sheet's square of word letters only. Both are
// 18 x 18 whatever the second grid's size says, and stand at fixed heights: the puzzle square
// below the top of the print area, the answer square below the top of the surface.
#include "maker/model/Globals.h"
#include "maker/model/LentZones.h"
#include "maker/wordgames/WordGamePage.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/Graphics.h"

namespace maker {

namespace {

constexpr int kSide = 18;
constexpr int kPitch = 20;
// Neighbouring frames share their edges.
constexpr int kFrame = kPitch + 1;
constexpr int kBaseline = 15;
// The answer square's 18 columns centred in the 500-unit band a 25-column grid fills.
constexpr int kAnswerInset = (25 - kSide) * kPitch / 2;
constexpr int kAnswerTop = 90;
// The puzzle square's top, and the line above the first answer line, below the print area's top.
constexpr int kPuzzleDrop = 80;
constexpr int kAnswerLinesDrop = 90;
constexpr int kAnswerLinePitch = 21;
// More answer lines would run past the square's foot.
constexpr int kMaxAnswerLines = 30;

const platform::Colour kBlack{0, 0, 0};

// The frames of the square from (left, top), row by row; each cell shows the letter cellText
// gives it (none when empty), centred by the width of the letter as stored, in the puzzle font
// and the case the print options chose.
template <typename CellText>
void drawSquare(const GlobalsModule &g, platform::Graphics &surface, int left, int top, CellText cellText)
{
    for (int i = 1; i <= kSide; ++i) {
        for (int j = 1; j <= kSide; ++j) {
            const int cellLeft = left + kPitch * (j - 1);
            const int cellTop = top + kPitch * (i - 1);
            surface.DrawRect(cellLeft, cellTop, kFrame, kFrame);
            const QString letter = g.ftotalwords > 0 ? cellText(j, i) : QString();
            if (letter.isEmpty())
                continue;
            surface.TextFont(g.puzzlefont);
            const int offset = static_cast<int>((kPitch - surface.StringWidth(letter)) / 2);
            surface.DrawString(g.lettercase == 1 ? letter : letter.toLower(), cellLeft + offset, cellTop + kBaseline);
        }
    }
}

} // namespace

void WordGameSheets::DrawClueFword(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int x)
{
    const LentZones lent(g, kSide, kSide);

    // One line for each clue the clue list numbers, that is each placed word with a clue,
    // under the clue's own number, at the right of the print area, in the style the title block
    // left. A word the grid could not take has no clue on the sheet, so it gets no line.
    const int right = page.PrintAreaRight();
    int k = 0;
    for (int word = 1; word <= g.ftotalwords && k < kMaxAnswerLines; ++word) {
        if (g.currfclues(word).isEmpty())
            continue;
        const int y = page.PrintAreaTop() + kAnswerLinesDrop + kAnswerLinePitch * ++k;
        surface.ForeColor(kBlack);
        surface.DrawString(QString::number(word) + QLatin1Char('.'), right - 140, y);
        surface.DrawLine(right - 115, y, right - 15, y);
    }

    surface.ForeColor(g.printpuzzcolour ? g.PuzzleColour : kBlack);
    drawSquare(g, surface, x, page.PrintAreaTop() + kPuzzleDrop, [&g](int j, int i) {
        const QString &letter = g.fletter(j, i);
        return letter.isEmpty() ? g.fill(j, i) : letter;
    });
}

// The letters are measured in the puzzle font like the puzzle square's, so the first letter
// sits centred as every other does.
void WordGameSheets::DrawClueFwordSol(GlobalsModule &g, platform::Graphics &surface, int x)
{
    const LentZones lent(g, kSide, kSide);
    surface.ForeColor(kBlack);
    drawSquare(g, surface, x + kAnswerInset, kAnswerTop, [&g](int j, int i) { return g.fletter(j, i); });
}

} // namespace maker
