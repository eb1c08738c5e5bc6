// The grid of the no-peeky crossword: every cell of the whole grid the same white framed box,
// so the sheet shows neither where the words run nor how long they are; only the clue numbers,
// the letters given as hints and the hyphens.
#include "maker/model/Globals.h"
#include "maker/render/CrosswordSheets.h"
#include "maker/render/EditorRenderers.h"
#include "maker/render/GridLetters.h"
#include "maker/render/PageArea.h"

#include "platform/Graphics.h"

namespace maker {

namespace {

const platform::Colour kWhite{255, 255, 255};
const platform::Colour kBlack{0, 0, 0};

using gridletters::kPitch;

// Printed capitals stand 8 units below the box's top, beyond their own height.
constexpr int kPrintedDrop = 8;

} // namespace

void CrosswordSheets::DrawCrosswordNoPeeky(GlobalsModule &G, const PageArea &page, platform::Graphics &surface, int x)
{
    G.oldxzone = G.xzone;
    G.oldyzone = G.yzone;
    // The sheet is always drawn in blackouts style, and the shared grid style keeps it.
    G.blackouts = 1;
    G.scalecrossx = 1.0;
    G.scalecrossy = 1.0;
    EditorRenderers::cluenum(G);

    // Centred in the 500-unit band: a full grid of 25 columns fills it.
    const int left = static_cast<int>(x + (25 - G.xzone) * kPitch * G.scalecrossx / 2);
    const int top = page.CurrentLine - 15;
    if (G.totalwords <= 0)
        return;

    const int boxW = static_cast<int>(21 * G.scalecrossx);
    const int boxH = static_cast<int>(21 * G.scalecrossy);
    const platform::Colour frameColour = G.printpuzzcolour ? G.PuzzleColour : kBlack;

    // Each step keeps the whole part of the position plus the pitch.
    int y = top;
    for (int r = 1; r <= G.yzone; ++r, y = static_cast<int>(y + kPitch * G.scalecrossy)) {
        int cx = left;
        for (int c = 1; c <= G.xzone; ++c, cx = static_cast<int>(cx + kPitch * G.scalecrossx)) {
            // The white fill offset right and down is covered by the next boxes; along the
            // grid's right and bottom edges it leaves a white margin.
            surface.ForeColor(kWhite);
            surface.FillRect(cx + 4, y + 4, boxW, boxH);
            surface.FillRect(cx, y, boxW, boxH);
            surface.ForeColor(frameColour);
            surface.DrawRect(cx, y, boxW, boxH);
            surface.ForeColor(kBlack);

            const bool numbered = G.clnum(c, r) > 0;
            if (numbered) {
                surface.TextFont(QStringLiteral("Times"));
                surface.TextSize(G.numbersize);
                surface.DrawString(QString::number(G.clnum(c, r)), cx + 3, y + G.numbersize);
            }
            const QString &letter = G.letter(c, r);
            if (letter.isEmpty())
                continue;
            if (gridletters::givesLetter(G, letter, numbered))
                gridletters::drawCellLetter(surface, G, letter, cx,
                                            y + gridletters::letterDrop(G, G.hints == 1, kPrintedDrop));
            if (letter == QLatin1String("-"))
                gridletters::drawCellLetter(surface, G, letter, cx,
                                            y + gridletters::letterDrop(G, false, kPrintedDrop));
        }
    }
}

} // namespace maker
