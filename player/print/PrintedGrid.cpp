// The printed crossword grid: 20-unit cells centred in a 500-unit band, with the picture over
// the cells kept free for it, the grid style, clue numbers, the solver's letters and hints.
#include "player/model/Globals.h"
#include "player/model/PlayerView.h"
#include "player/model/PuzzleOps.h"
#include "player/print/PrintPages.h"
#include "player/print/SheetColours.h"

#include "platform/Graphics.h"

#include <optional>

namespace player {

namespace {

using platform::Colour;
using platform::Graphics;

constexpr int kBandWidth = 500;
constexpr int kGridTop = 90;
constexpr int kPitch = 20;
// One unit more than the pitch, so that neighbouring outlines fall on the same line.
constexpr int kBox = 21;
constexpr int kShadowOffset = 4;

enum GridStyle { DropShadow = 0, Blackouts = 1 };
enum PrintHints { FirstLetters = 1, Vowels = 2 };

// The cells the picture covers, as marked for it: from the first marked column and row to the
// last, within the puzzle.
struct Block
{
    int firstColumn = 0;
    int firstRow = 0;
    int lastColumn = 0;
    int lastRow = 0;
};

std::optional<Block> markedBlock(const GlobalsModule &g, const PlayerView &view)
{
    std::optional<Block> block;
    for (int row = 1; row <= g.yzone; ++row) {
        for (int column = 1; column <= g.xzone; ++column) {
            if (view.playgrid(column, row) == 0)
                continue;
            if (!block) {
                block = Block{column, row, column, row};
                continue;
            }
            block->firstColumn = qMin(block->firstColumn, column);
            block->lastColumn = qMax(block->lastColumn, column);
            block->lastRow = row;
        }
    }
    return block;
}

// The picture over the grid: behind every cell for position 0, else over its block, drawn at
// the block's size (7 x 8 cells less one unit, smaller where the grid clips the block). A
// picture whose block has no cell marked is left out rather than put where it hides nothing.
void drawPicture(const GlobalsModule &g, const PlayerView &view, Graphics &page, int left)
{
    if (g.worksheet != PuzzleKind::Crossword || g.newbmp != 1 || g.Clipart.isNull() || g.blackouts == Blackouts)
        return;
    if (g.gposition == 0) {
        page.DrawPicture(g.Clipart, left, kGridTop, kPitch * g.xzone, kPitch * g.yzone + 5);
        return;
    }
    const std::optional<Block> block = markedBlock(g, view);
    if (!block)
        return;
    page.DrawPicture(g.Clipart, left + kPitch * (block->firstColumn - 1), kGridTop + kPitch * (block->firstRow - 1),
                     kPitch * (block->lastColumn - block->firstColumn + 1) - 1,
                     kPitch * (block->lastRow - block->firstRow + 1) - 1);
}

// A letter centred across its cell by the width the solving window gives it, its baseline
// below the letter's height; small letters stand one unit higher. The height is that of the
// puzzle font, whatever the cell drew before, so that all letters share their baselines.
void placeLetter(const GlobalsModule &g, const PlayerView &view, Graphics &page, const QString &letter, int x, int y,
                 bool capitals)
{
    page.TextFont(g.puzzlefont);
    page.TextSize(10);
    const int height = page.StringHeight(letter, 30);
    const int dx = static_cast<int>((kPitch - view.windowTextWidth(letter)) / 2 + 1);
    if (capitals)
        page.DrawString(letter, x + dx, y + height + 7);
    else
        page.DrawString(letter.toLower(), x + dx, y + height + 6);
}

bool isVowel(const QString &letter)
{
    return letter.size() == 1 && QStringLiteral("AEIOU").contains(letter.toUpper());
}

// The solution letter a hint shows in a cell the solver has left empty, or nothing.
QString hintLetter(const GlobalsModule &g, int column, int row)
{
    const QString &letter = g.letter(column, row);
    if (g.phints == FirstLetters && g.clnum(column, row) > 0)
        return letter;
    if (g.phints == Vowels && isVowel(letter))
        return letter;
    return QString();
}

void drawLetterCell(const GlobalsModule &g, const PlayerView &view, Graphics &page, int column, int row, int x, int y)
{
    if (g.blackouts == DropShadow) {
        page.ForeColor(Colour{50, 50, 50});
        page.FillRect(x + kShadowOffset, y + kShadowOffset, kBox, kBox);
    }
    page.ForeColor(Colour{255, 255, 255});
    page.FillRect(x, y, kBox, kBox);
    page.ForeColor(sheetColour(g, g.PuzzleColour));
    page.DrawRect(x, y, kBox, kBox);

    page.ForeColor(Colour{});
    if (g.clnum(column, row) > 0) {
        page.TextFont(QStringLiteral("Times"));
        page.TextSize(g.numbersize);
        page.DrawString(QString::number(g.clnum(column, row)), x + 3, y + g.numbersize);
    }
    const bool capitals = view.plettercase == 1;
    const QString &typed = g.pletter(column, row);
    const QString shown = typed.isEmpty() ? hintLetter(g, column, row) : typed;
    if (!shown.isEmpty())
        placeLetter(g, view, page, shown, x, y, capitals);
}

void drawBlackout(const GlobalsModule &g, Graphics &page, int x, int y)
{
    page.ForeColor(g.printpuzzcolour ? g.BoxfillColour : Colour{100, 100, 100});
    page.FillRect(x, y, kBox, kBox);
    page.ForeColor(sheetColour(g, g.PuzzleColour));
    page.DrawRect(x, y, kBox, kBox);
}

} // namespace

void PrintPages::Drawcrossword(Graphics &page, int left)
{
    GlobalsModule &g = Globals;
    const PlayerView &view = playerView();
    PuzzleOps::pcluenum();
    g.scalecrossx = 1;
    g.scalecrossy = 1;

    // The grid's width is even, so it centres in the band on a whole unit.
    const int gridLeft = left + (kBandWidth - kPitch * g.xzone) / 2;
    drawPicture(g, view, page, gridLeft);
    if (g.totalwords == 0)
        return;
    for (int row = 1; row <= g.yzone; ++row) {
        for (int column = 1; column <= g.xzone; ++column) {
            const int x = gridLeft + kPitch * (column - 1);
            const int y = kGridTop + kPitch * (row - 1);
            if (!g.letter(column, row).isEmpty()) {
                // The picture shows in the cells it covers.
                if (view.playgrid(column, row) == 0)
                    drawLetterCell(g, view, page, column, row, x, y);
            } else if (g.blackouts == Blackouts) {
                drawBlackout(g, page, x, y);
            }
        }
    }
}

} // namespace player
