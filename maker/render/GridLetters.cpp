#include "maker/render/GridLetters.h"

#include "maker/render/EditorRenderers.h"
#include "maker/render/PageArea.h"

#include "platform/Graphics.h"

namespace maker::gridletters {

namespace {

bool isVowel(const QString &letter)
{
    return QStringLiteral("AEIOU").contains(letter, Qt::CaseInsensitive);
}

} // namespace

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

int letterDrop(const GlobalsModule &G, bool firstLetter, int printedDrop)
{
    const bool asStored = G.lettercase == 1;
    if (G.preview == 1)
        return asStored ? (firstLetter ? 6 : 5) : 7;
    return asStored ? printedDrop : printedDrop - 1;
}

void drawCellLetter(platform::Graphics &g, const GlobalsModule &G, const QString &letter, int x, int baseY,
                    int extraRaise)
{
    g.TextFont(G.puzzlefont);
    const bool large = G.scaletofit != 0;
    g.TextSize(large ? 12 : 10);
    const int height = g.StringHeight(letter, 30) - (large ? 2 : 1) - extraRaise;
    // Real values become units by dropping their fraction.
    const int dx = static_cast<int>((kPitch * G.scalecrossx - g.StringWidth(letter)) / 2 + 1);
    g.DrawString(G.lettercase == 1 ? letter : letter.toLower(), x + dx, baseY + height);
}

void fillLetterBox(platform::Graphics &g, const GlobalsModule &G, int x, int y, int width, int height, int shadow,
                   platform::Colour shadowColour)
{
    static const platform::Colour kWhite{255, 255, 255};
    if (G.blackouts != 2) {
        g.ForeColor(kWhite);
        g.FillRect(x + shadow, y + shadow, width, height);
    }
    if (G.blackouts == 0) {
        g.ForeColor(shadowColour);
        g.FillRect(x + shadow, y + shadow, width, height);
    }
    g.ForeColor(kWhite);
    g.FillRect(x, y, width, height);
}

TrimmedGrid startTrimmedGrid(const PageArea &page, platform::Graphics &g, GlobalsModule &G)
{
    G.CalculateRows(&g);
    G.oldxzone = G.xzone;
    G.oldyzone = G.yzone;
    G.scalecrossx = 1.0;
    G.scalecrossy = 1.0;
    EditorRenderers::cluenum(G);

    TrimmedGrid grid;
    grid.usedColumns = G.xzone - G.yblankcntop - G.yblankcntbottom;
    grid.usedRows = G.yzone - G.xblankcntop - G.xblankcntbottom;
    grid.left = static_cast<int>(page.PrintAreaLeft + (page.PrintAreaWidth - kPitch * grid.usedColumns) / 2.0);
    return grid;
}

bool showsPicture(const GlobalsModule &G)
{
    return G.newbmp == 1 && G.blackouts != 1 && !G.Clipart.isNull();
}

void drawPicture(platform::Graphics &g, const GlobalsModule &G, int x, int y, int width, int height)
{
    g.DrawPicture(G.Clipart, x, y, width, height, 0, 0, G.Clipart.width(), G.Clipart.height());
}

} // namespace maker::gridletters
