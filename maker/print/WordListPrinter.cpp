// The word list under a crossword: the heading "WORDLIST" and every placed answer in upper
// case, sorted, in three or four columns centred on the sheet and shifted 20 units right.
#include "maker/model/Globals.h"
#include "maker/print/Page.h"
#include "maker/print/PrintColours.h"
#include "maker/print/PrintPages.h"
#include "maker/print/Printer.h"
#include "maker/wordgames/WordListColumns.h"
#include "platform/Graphics.h"
#include "platform/MacRoman.h"

#include <QStringList>

#include <algorithm>

namespace maker {

void PrintPages::WordlistPuzzle1(Page &page, Printer &printer)
{
    if (!page.g)
        return;
    page.CurrentLine = std::max(page.CurrentLineAcross, page.CurrentLineDown) + 20;
    page.NextLine(1);
    if (!page.g)
        return;
    platform::Graphics &g = *page.g;

    // Centred on the whole sheet, not on the print area; nothing checks the body's bottom here.
    const QString heading = QStringLiteral("WORDLIST");
    g.TextSize(14);
    g.ForeColor(sheetColour(page.state, page.state.WordlistHeadingColour));
    g.Underline(true);
    g.DrawString(heading, static_cast<int>((g.Width() - g.StringWidth(heading)) / 2), page.CurrentLine);
    g.Underline(false);
    page.CurrentLine += 20;

    QStringList words;
    for (int i = 1; i <= page.state.totalwords; ++i)
        words << platform::upperMacRoman(page.state.list(i));
    words.sort();

    g.ForeColor(sheetColour(page.state, page.state.WordlistColour));
    g.TextSize(page.state.cluesize);
    const auto [columns, pitch] = wordListColumns(g, words);
    const int left = static_cast<int>((g.Width() - columns * pitch) / 2.0 + 20);

    // The words run left to right along each row, row by row down the sheet.
    for (qsizetype i = 0; i < words.size(); i += columns) {
        // Once the range is used up or the job stopped, no further row can reach the paper.
        if (!page.g || !printer.isPrinting())
            return;
        if (words.at(i).isEmpty())
            continue;
        for (qsizetype c = 0; c < columns && i + c < words.size(); ++c)
            g.DrawString(words.at(i + c), left + c * pitch, page.CurrentLine);
        page.NextLine(1);
    }
}

} // namespace maker
