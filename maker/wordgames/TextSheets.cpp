// The steps the clue scramble, word match and word definitions sheets share.
#include "maker/wordgames/TextSheets.h"

#include "maker/model/Globals.h"
#include "maker/wordgames/WordGameColours.h"
#include "maker/wordgames/WordGamePage.h"
#include "platform/Graphics.h"
#include "platform/MacRoman.h"

#include <algorithm>

namespace maker {

void recaseWordList(GlobalsModule &g)
{
    if (g.flettercase != 0 && g.flettercase != 1)
        return;
    for (int i = 1; i <= g.ftotalwords; ++i)
        g.flist(i) = g.flettercase == 0 ? platform::lowerMacRoman(g.flist(i)) : platform::upperMacRoman(g.flist(i));
}

void recaseWordListAndJumbleWord(GlobalsModule &g)
{
    recaseWordList(g);
    if (g.flettercase == 0)
        g.Jumbleword = platform::lowerMacRoman(g.Jumbleword);
    else if (g.flettercase == 1)
        g.Jumbleword = platform::upperMacRoman(g.Jumbleword);
}

TextSheetColours textSheetColours(const GlobalsModule &g)
{
    return {printedColour(g, g.WordlistHeadingColour), printedColour(g, g.PuzzleColour),
            printedColour(g, g.WordlistColour)};
}

void drawColumnHeadings(platform::Graphics &surface, int y)
{
    surface.Underline(true);
    surface.DrawString(QStringLiteral("Column A"), 60, y);
    surface.DrawString(QStringLiteral("Column B"), 330, y);
    surface.Underline(false);
}

int columnAWrap(int left, int wrap, int columnB)
{
    constexpr int gap = 10;
    return std::min(wrap, columnB - gap - left);
}

void nextTextSheet(const GlobalsModule &g, WordGamePage &page, SheetBreak kind)
{
    // The preview draws every sheet on the one picture: the frame is drawn again over it.
    if (kind != SheetBreak::FramedNoPreview || g.preview == 0)
        page.NextSheetOfPaper();
    if (kind != SheetBreak::Plain)
        page.DrawHeaderAndFooter();
}

} // namespace maker
