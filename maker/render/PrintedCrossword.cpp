// The grid of the printed crossword: the used part of the grid, centred across the print area
// just above the page's current line, with the boxes in the chosen style, the blocks, the clue
// numbers, the letters given as hints, the hyphens and the picture behind it all.
#include "maker/model/Globals.h"
#include "maker/render/CrosswordSheets.h"
#include "maker/render/GridLetters.h"
#include "maker/render/PageArea.h"

#include "platform/Graphics.h"

namespace maker {

namespace {

const platform::Colour kBlack{0, 0, 0};
const platform::Colour kGreyBlock{100, 100, 100};

using gridletters::kPitch;

// Real values become units by dropping their fraction, toward zero.
int trunc(double v)
{
    return static_cast<int>(v);
}

} // namespace

void CrosswordSheets::DrawCrossword(GlobalsModule &G, const PageArea &page, platform::Graphics &surface, int /*x*/)
{
    const auto [usedColumns, usedRows, left] = gridletters::startTrimmedGrid(page, surface, G);
    const int top = page.CurrentLine - 15;
    const int boxW = trunc(21 * G.scalecrossx);
    const int boxH = trunc(21 * G.scalecrossy);
    const bool shaped = G.applyshape != 0;
    const platform::Colour frameColour = G.printpuzzcolour ? G.PuzzleColour : kBlack;
    const platform::Colour blockColour = G.printpuzzcolour ? G.BoxfillColour : kGreyBlock;

    // A picture flag without a picture draws as no picture: no frame round nothing.
    if (gridletters::showsPicture(G)) {
        gridletters::drawPicture(surface, G, left, top, kPitch * usedColumns + 5, kPitch * usedRows + 5);
        surface.ForeColor(kBlack);
        surface.PenHeight(1);
        surface.PenWidth(1);
        surface.DrawRect(left - 1, top, kPitch * usedColumns + 6, kPitch * usedRows + 6);
    }

    if (G.totalwords <= 0)
        return;

    for (int r = 1; r <= G.yzone; ++r) {
        for (int c = 1; c <= G.xzone; ++c) {
            const int x = left + kPitch * (c - 1 - G.yblankcntop);
            const int y = top + kPitch * (r - 1 - G.xblankcntop);
            const QString &letter = G.letter(c, r);

            if (letter.isEmpty()) {
                const bool trimmedArea = c > G.yblankcntop && c <= G.xzone - G.yblankcntbottom && r > G.xblankcntop
                                         && r <= G.yzone - G.xblankcntbottom;
                const bool block = trimmedArea && (shaped ? G.grid(c, r) == 2 : G.blackouts == 1);
                if (block) {
                    surface.ForeColor(blockColour);
                    surface.FillRect(x, y, boxW, boxH);
                    surface.ForeColor(frameColour);
                    surface.DrawRect(x, y, boxW, boxH);
                }
                continue;
            }

            // With a shape applied the shape's own fill shows: no box is filled.
            if (!shaped)
                gridletters::fillLetterBox(surface, G, x, y, boxW, boxH, 3);
            surface.ForeColor(frameColour);
            if (!shaped || G.grid(c, r) == 2)
                surface.DrawRect(x, y, boxW, boxH);
            surface.ForeColor(kBlack);

            const bool numbered = G.clnum(c, r) > 0;
            if (numbered) {
                surface.TextFont(QStringLiteral("Times"));
                surface.TextSize(G.numbersize);
                surface.DrawString(QString::number(G.clnum(c, r)), x + 3, y + G.numbersize);
            }
            // Printed capitals stand 7 units below the box's top, beyond their own height.
            if (gridletters::givesLetter(G, letter, numbered))
                gridletters::drawCellLetter(surface, G, letter, x, y + gridletters::letterDrop(G, G.hints == 1, 7));
            if (letter == QLatin1String("-"))
                gridletters::drawCellLetter(surface, G, letter, x, y + gridletters::letterDrop(G, false, 7));
        }
    }
}

} // namespace maker
