// The sheets of the communicative crossword: the same numbered grid for both partners, in the
// chosen box style with its blocks, hyphens and picture, and on each sheet the answers of one
// direction written into their boxes.
#include "maker/model/Globals.h"
#include "maker/render/CrosswordSheets.h"
#include "maker/render/GridLetters.h"
#include "maker/render/PageArea.h"

#include "platform/Graphics.h"

namespace maker {

namespace {

const platform::Colour kWhite{255, 255, 255};
const platform::Colour kBlack{0, 0, 0};
const platform::Colour kShadow{50, 50, 50};
const platform::Colour kGreyBlock{100, 100, 100};
const platform::Colour kBeforePasses{200, 200, 200};

using gridletters::kPitch;

// Printed capitals stand 8 units below the box's top, beyond their own height; the written-in
// answers are raised 2 units more than a hyphen.
constexpr int kPrintedDrop = 8;
constexpr int kAnswerRaise = 2;

// Where the grid's cells stand: the box of cell (c, r) at (x0 + 20 (c - 1), y0 + 20 (r - 1)),
// and the cells of the trimmed grid, the rows and columns between the blank edges.
struct Layout
{
    int x0 = 0;
    int y0 = 0;
    int boxW = 0;
    int boxH = 0;

    int x(int c) const { return x0 + kPitch * (c - 1); }
    int y(int r) const { return y0 + kPitch * (r - 1); }

    static bool trimmed(const GlobalsModule &G, int c, int r)
    {
        return c > G.yblankcntop && c <= G.xzone - G.yblankcntbottom && r > G.xblankcntop
               && r <= G.yzone - G.xblankcntbottom;
    }
};

// Frames and written-in letters: the preference colour in colour printing, else black.
platform::Colour puzzleInk(const GlobalsModule &G)
{
    return G.printpuzzcolour ? G.PuzzleColour : kBlack;
}

void drawBlock(platform::Graphics &surface, const GlobalsModule &G, int x, int y, const Layout &at)
{
    if (G.printpuzzcolour) {
        surface.ForeColor(G.BoxfillColour);
        surface.FillRect(x, y, at.boxW, at.boxH);
        surface.ForeColor(G.PuzzleColour);
    } else {
        surface.ForeColor(kGreyBlock);
        surface.FillRect(x, y, at.boxW, at.boxH);
        surface.ForeColor(kBlack);
    }
    surface.DrawRect(x, y, at.boxW, at.boxH);
}

// The grid every sheet shares: boxes, shadows, blocks, clue numbers and hyphens, row by row.
void gridPass(platform::Graphics &surface, const GlobalsModule &G, const Layout &at)
{
    const bool shaped = G.applyshape != 0;
    for (int r = 1; r <= G.yzone; ++r) {
        for (int c = 1; c <= G.xzone; ++c) {
            const int x = at.x(c);
            const int y = at.y(r);
            const QString &letter = G.letter(c, r);
            if (letter.isEmpty()) {
                const bool block = shaped ? G.grid(c, r) == 2 : G.blackouts == 1 && Layout::trimmed(G, c, r);
                if (block)
                    drawBlock(surface, G, x, y, at);
                continue;
            }

            // With a shape applied the shape's own fill shows: no box, no shadow, and a frame
            // only inside the shape.
            if (G.blackouts == 0 && !shaped) {
                surface.ForeColor(kShadow);
                surface.FillRect(x + 4, y + 4, at.boxW, at.boxH);
            }
            if (!shaped) {
                surface.ForeColor(kWhite);
                surface.FillRect(x, y, at.boxW, at.boxH);
            }
            surface.ForeColor(puzzleInk(G));
            if (!shaped || G.grid(c, r) == 2)
                surface.DrawRect(x, y, at.boxW, at.boxH);
            surface.ForeColor(kBlack);
            if (G.clnum(c, r) > 0) {
                surface.TextFont(QStringLiteral("Times"));
                surface.TextSize(G.numbersize);
                surface.DrawString(QString::number(G.clnum(c, r)), x + 3, y + G.numbersize);
            }
            if (letter == QLatin1String("-"))
                gridletters::drawCellLetter(surface, G, letter, x, y + gridletters::letterDrop(G, false, kPrintedDrop));
        }
    }
}

// The entry of the list (across or down) whose clue number the cell carries, or 0 when the
// cell starts no word of that direction.
int entryAt(int number, int count, const platform::Array<int> &numbers)
{
    for (int k = 1; k <= count; ++k)
        if (numbers(k) == number)
            return k;
    return 0;
}

// Writes the answers of one direction into their boxes from each numbered cell that starts
// one, with the grid's own letters; the word list gives only their lengths. Across answers
// keep their place in the preview.
void answerPass(platform::Graphics &surface, const GlobalsModule &G, const Layout &at, bool across)
{
    const int count = across ? G.ac : G.dc;
    const platform::Array<int> &numbers = across ? G.aq : G.dq;
    const platform::Array<int> &words = across ? G.acl : G.dcl;
    const int drop = across ? (G.lettercase == 1 ? kPrintedDrop : kPrintedDrop - 1)
                            : gridletters::letterDrop(G, false, kPrintedDrop);
    const int outer = across ? G.yzone : G.xzone;
    const int inner = across ? G.xzone : G.yzone;
    for (int i = 1; i <= outer; ++i) {
        for (int j = 1; j <= inner; ++j) {
            const int c = across ? j : i;
            const int r = across ? i : j;
            if (G.letter(c, r).isEmpty())
                continue;
            surface.ForeColor(puzzleInk(G));
            if (G.clnum(c, r) <= 0)
                continue;
            const int k = entryAt(G.clnum(c, r), count, numbers);
            if (k == 0)
                continue;
            const int length = static_cast<int>(G.list(words(k)).size());
            int offset = 0;
            for (int m = 0; m < length; ++m) {
                const QString &t = across ? G.letter(c + m, r) : G.letter(c, r + m);
                surface.ForeColor(puzzleInk(G));
                const int x = at.x(c) + (across ? offset : 0);
                const int y = at.y(r) + (across ? 0 : offset) + drop;
                gridletters::drawCellLetter(surface, G, t, x, y, kAnswerRaise);
                offset = static_cast<int>(offset + kPitch * (across ? G.scalecrossx : G.scalecrossy));
            }
        }
    }
}

} // namespace

void CrosswordSheets::DrawCrosswordCom(GlobalsModule &G, const PageArea &page, platform::Graphics &surface, int /*x*/,
                                       int sheetType)
{
    const auto [usedColumns, usedRows, left] = gridletters::startTrimmedGrid(page, surface, G);
    const int top = page.CurrentLine;

    // The picture is stretched over the used grid and its last shadows.
    if (gridletters::showsPicture(G))
        gridletters::drawPicture(surface, G, left, top, kPitch * usedColumns + 5, kPitch * usedRows + 5);

    Layout at;
    at.x0 = left - kPitch * G.yblankcntop;
    at.y0 = top - kPitch * G.xblankcntop;
    at.boxW = static_cast<int>(21 * G.scalecrossx);
    at.boxH = static_cast<int>(21 * G.scalecrossy);

    surface.ForeColor(kBeforePasses);
    if (G.totalwords <= 0)
        return;
    gridPass(surface, G, at);
    if (sheetType == 1 || sheetType == 3)
        answerPass(surface, G, at, true);
    else if (sheetType == 2 || sheetType == 4)
        answerPass(surface, G, at, false);
}

} // namespace maker
