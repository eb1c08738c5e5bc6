#include "maker/render/GridLetters.h"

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

} // namespace maker::gridletters
