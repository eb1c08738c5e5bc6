// The find-a-word grids: the puzzle's rectangle of letters, the hidden words among the filler,
// and the answer's rectangle showing only the hidden words' letters. Cells stand 20 units apart,
// each outlined 21 x 21 so neighbours share their edges, the grid centred in the 500-unit band
// from x.
#include "maker/model/Globals.h"
#include "maker/wordgames/WordGameColours.h"
#include "maker/wordgames/WordGamePage.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/Graphics.h"
#include "platform/MacRoman.h"

namespace maker {

namespace {

constexpr int kCellPitch = 20;
constexpr int kCellOutline = 21;
constexpr int kBandWidth = 500;
constexpr int kBaselineDrop = 15;
// The answer grid stands at a fixed height below the answer sheet's title.
constexpr int kAnswerGridTop = 90;

// Every cell outlined in the colour, and in it the letter letterOf gives (none when empty),
// centred across the cell in the puzzle font and the surface's current size.
template <typename LetterOf>
void drawLetterGrid(const GlobalsModule &g, platform::Graphics &surface, int x, int top,
                    const platform::Colour &colour, LetterOf letterOf)
{
    const int left = x + (kBandWidth - kCellPitch * g.fxzone) / 2;
    // With no word placed even the filler stays out: the outlines alone.
    const bool letters = g.ftotalwords > 0;
    if (letters)
        surface.TextFont(g.puzzlefont);
    surface.ForeColor(colour);
    for (int r = 1; r <= g.fyzone; ++r) {
        for (int c = 1; c <= g.fxzone; ++c) {
            const int cx = left + kCellPitch * (c - 1);
            const int cy = top + kCellPitch * (r - 1);
            surface.DrawRect(cx, cy, kCellOutline, kCellOutline);
            if (!letters)
                continue;
            const QString &stored = letterOf(c, r);
            if (stored.isEmpty())
                continue;
            // Measured as drawn, in its own font and case, so it sits centred in the cell.
            const QString letter = g.lettercase == 1 ? stored : platform::lowerMacRoman(stored);
            const int offset = static_cast<int>((kCellPitch - surface.StringWidth(letter)) / 2);
            surface.DrawString(letter, cx + offset, cy + kBaselineDrop);
        }
    }
}

} // namespace

void WordGameSheets::DrawStandard(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int x)
{
    drawLetterGrid(g, surface, x, page.CurrentLine + 10, printedColour(g, g.PuzzleColour),
                   [&g](int c, int r) -> const QString & {
                       const QString &word = g.fletter(c, r);
                       return word.isEmpty() ? g.fill(c, r) : word;
                   });
}

void WordGameSheets::DrawStandardSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int x)
{
    Q_UNUSED(page);
    drawLetterGrid(g, surface, x, kAnswerGridTop, platform::Colour{0, 0, 0},
                   [&g](int c, int r) -> const QString & { return g.fletter(c, r); });
}

} // namespace maker
