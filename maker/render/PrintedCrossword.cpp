// The grid of the printed crossword: the used part of the grid, centred across the print area
// just above the page's current line, with the boxes in the chosen style, the blocks, the clue
// numbers, the letters given as hints, the hyphens and the picture behind it all.
#include "maker/model/Globals.h"
#include "maker/render/CrosswordSheets.h"
#include "maker/render/EditorRenderers.h"
#include "maker/render/PageArea.h"

#include "platform/Graphics.h"

namespace maker {

namespace {

const platform::Colour kWhite{255, 255, 255};
const platform::Colour kBlack{0, 0, 0};
const platform::Colour kShadow{50, 50, 50};
const platform::Colour kGreyBlock{100, 100, 100};

// The cell pitch; boxes are one unit larger so that neighbours share their edge lines.
constexpr int kPitch = 20;

// Real values become units by dropping their fraction, toward zero.
int trunc(double v)
{
    return static_cast<int>(v);
}

bool isVowel(const QString &letter)
{
    return QStringLiteral("AEIOU").contains(letter, Qt::CaseInsensitive);
}

// Whether the sheet gives a lettered cell's letter: the first letters, the vowels or the
// consonants (a hyphen counting as one).
bool givesLetter(const GlobalsModule &G, const QString &letter, bool numbered)
{
    switch (G.hints) {
    case 1:
        return numbered;
    case 2:
        return !numbered && isVowel(letter);
    case 3:
        return !numbered && !isVowel(letter) && letter != QLatin1String("~");
    default:
        return false;
    }
}

// The baseline's distance below the box's top, before the letter's own height is added; in
// the preview a capital given as a first letter sits one unit lower than the others.
int letterDrop(const GlobalsModule &G, bool firstLetter)
{
    const bool asStored = G.lettercase == 1;
    if (G.preview == 1)
        return asStored ? (firstLetter ? 6 : 5) : 7;
    return asStored ? 7 : 6;
}

// A letter or hyphen centred in the box at (x, y); it is measured as stored, also when it is
// drawn in lower case.
void drawLetter(platform::Graphics &g, const GlobalsModule &G, const QString &letter, int x, int y, int drop)
{
    g.TextFont(G.puzzlefont);
    const bool large = G.scaletofit != 0;
    g.TextSize(large ? 12 : 10);
    const int height = g.StringHeight(letter, 30) - (large ? 2 : 1);
    const int dx = trunc((kPitch * G.scalecrossx - g.StringWidth(letter)) / 2 + 1);
    g.DrawString(G.lettercase == 1 ? letter : letter.toLower(), x + dx, y + drop + height);
}

} // namespace

void CrosswordSheets::DrawCrossword(const PageArea &page, platform::Graphics &g, int /*x*/)
{
    GlobalsModule &G = Globals;
    G.CalculateRows(&g);
    G.oldxzone = G.xzone;
    G.oldyzone = G.yzone;
    G.scalecrossx = 1.0;
    G.scalecrossy = 1.0;
    EditorRenderers::cluenum();

    const int usedColumns = G.xzone - G.yblankcntop - G.yblankcntbottom;
    const int usedRows = G.yzone - G.xblankcntop - G.xblankcntbottom;
    const int left = trunc(page.PrintAreaLeft + (page.PrintAreaWidth - kPitch * usedColumns) / 2.0);
    const int top = page.CurrentLine - 15;
    const int boxW = trunc(21 * G.scalecrossx);
    const int boxH = trunc(21 * G.scalecrossy);
    const bool shaped = G.applyshape != 0;
    const platform::Colour frameColour = G.printpuzzcolour ? G.PuzzleColour : kBlack;
    const platform::Colour blockColour = G.printpuzzcolour ? G.BoxfillColour : kGreyBlock;

    // A picture flag without a picture draws as no picture: no frame round nothing.
    if (G.newbmp == 1 && G.blackouts != 1 && !G.Clipart.isNull()) {
        g.DrawPicture(G.Clipart, left, top, kPitch * usedColumns + 5, kPitch * usedRows + 5, 0, 0,
                      G.Clipart.width(), G.Clipart.height());
        g.ForeColor(kBlack);
        g.PenHeight(1);
        g.PenWidth(1);
        g.DrawRect(left - 1, top, kPitch * usedColumns + 6, kPitch * usedRows + 6);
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
                    g.ForeColor(blockColour);
                    g.FillRect(x, y, boxW, boxH);
                    g.ForeColor(frameColour);
                    g.DrawRect(x, y, boxW, boxH);
                }
                continue;
            }

            // With a shape applied the shape's own fill shows: no box is filled.
            if (!shaped) {
                if (G.blackouts != 2) {
                    g.ForeColor(kWhite);
                    g.FillRect(x + 3, y + 3, boxW, boxH);
                }
                if (G.blackouts == 0) {
                    g.ForeColor(kShadow);
                    g.FillRect(x + 3, y + 3, boxW, boxH);
                }
                g.ForeColor(kWhite);
                g.FillRect(x, y, boxW, boxH);
            }
            g.ForeColor(frameColour);
            if (!shaped || G.grid(c, r) == 2)
                g.DrawRect(x, y, boxW, boxH);
            g.ForeColor(kBlack);

            const bool numbered = G.clnum(c, r) > 0;
            if (numbered) {
                g.TextFont(QStringLiteral("Times"));
                g.TextSize(G.numbersize);
                g.DrawString(QString::number(G.clnum(c, r)), x + 3, y + G.numbersize);
            }
            if (givesLetter(G, letter, numbered))
                drawLetter(g, G, letter, x, y, letterDrop(G, G.hints == 1));
            if (letter == QLatin1String("-"))
                drawLetter(g, G, letter, x, y, letterDrop(G, false));
        }
    }
}

} // namespace maker
