// The find-a-word word lists: under the puzzle, the words to look for (plain or in the chosen
// hint form) from the page's current line down; under an answer grid, the plain words at a
// fixed height. Both sort their entries and run them across three or four columns (fewer when
// long entries would not fit across the print area), breaking pages only through the page's
// own line advance.
#include "maker/model/Globals.h"
#include "maker/wordgames/WordGameColours.h"
#include "maker/wordgames/WordGamePage.h"
#include "maker/wordgames/WordGameSheets.h"
#include "maker/wordgames/WordListColumns.h"
#include "platform/Graphics.h"
#include "platform/MacRoman.h"

#include <QStringList>

namespace maker {

namespace {

// Below the answer grid, whose height the list is placed from; the circle's rings reach lower.
constexpr int kAnswerListDrop = 130;
constexpr int kCircleAnswerListDrop = 170;

// The heading, centred on the whole surface (not the print area), underlined, on the current
// line; the list starts one and a half lines below it.
void drawHeading(const GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, const QString &text,
                 const platform::Colour &colour, int drop)
{
    surface.TextSize(g.cluesize + 2);
    surface.ForeColor(colour);
    const int left = static_cast<int>((surface.Width() - surface.StringWidth(text)) / 2);
    surface.Underline(true);
    page.CurrentLine += drop;
    surface.DrawString(text, left, page.CurrentLine);
    surface.Underline(false);
    page.NextLine(1.5);
}

// The entries sorted, entry 0 the empty one that sorts first, then row by row across the
// columns centred on that width and shifted 20 units right, as many columns as fit the print
// area.
void drawEntries(const GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, QStringList entries,
                 int centredOn)
{
    entries.sort(Qt::CaseInsensitive);
    surface.TextSize(g.cluesize);
    const int areaRight = page.PrintAreaRight();
    const auto [columns, pitch, left] =
        placeWordList(wordListColumns(surface, entries), centredOn, areaRight - page.PrintAreaWidth(), areaRight);
    const int last = g.ftotalwords;
    for (int first = 1; first <= last; first += columns) {
        // A row led by an empty entry is left out without taking a line.
        if (entries.at(first).isEmpty())
            continue;
        for (int k = 0; k < columns && first + k <= last; ++k)
            surface.DrawString(entries.at(first + k), left + k * pitch, page.CurrentLine);
        page.NextLine(1);
    }
}

QStringList emptyEntries(const GlobalsModule &g)
{
    QStringList entries;
    entries.reserve(g.ftotalwords + 1);
    entries << QString();
    return entries;
}

} // namespace

void WordGameSheets::WordlistF(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface)
{
    page.NextLine(1.5);
    // With instructions above, the heading stands a little lower; the move stays.
    drawHeading(g, page, surface, QStringLiteral("WORDLIST"), printedColour(g, g.WordlistHeadingColour),
                g.instructions.isEmpty() ? 0 : 10);

    QStringList entries = emptyEntries(g);
    if (g.wordlisttype == 1) {
        for (int i = 1; i <= g.ftotalwords; ++i)
            entries << (g.flettercase == 1 ? platform::upperMacRoman(g.flist(i)) : platform::lowerMacRoman(g.flist(i)));
    } else {
        // Every printing shuffles anew.
        Scramble(g);
        for (int i = 1; i <= g.ftotalwords; ++i)
            entries << g.anagram(i);
    }
    surface.ForeColor(printedColour(g, g.WordlistColour));
    drawEntries(g, page, surface, entries, surface.Width());
}

void WordGameSheets::WordlistFSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int x)
{
    Q_UNUSED(x);
    const int drop = g.worksheet == PuzzleKind::CircleFindAWord ? kCircleAnswerListDrop : kAnswerListDrop;
    page.CurrentLine = page.PrintAreaTop() + 20 * g.fyzone + drop;
    const bool lower = g.flettercase == 0;
    drawHeading(g, page, surface, lower ? QStringLiteral("Wordlist Solution") : QStringLiteral("WORDLIST SOLUTION"),
                platform::Colour{0, 0, 0}, 0);

    QStringList entries = emptyEntries(g);
    for (int i = 1; i <= g.ftotalwords; ++i)
        entries << (lower ? platform::lowerMacRoman(g.flist(i)) : platform::upperMacRoman(g.flist(i)));
    drawEntries(g, page, surface, entries, page.PrintAreaWidth());
}

} // namespace maker
