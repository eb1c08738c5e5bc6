#include "maker/web/FramesetSolution.h"

#include "maker/web/MakerLinkRow.h"
#include "maker/web/PageText.h"
#include "maker/web/SolutionPages.h"

#include <algorithm>

namespace maker::web {

namespace {

QString wordCell(const QString &word)
{
    return QStringLiteral("<TD BGCOLOR=#FFFFFF WIDTH=155><FONT SIZE=3>") + html(word) + QStringLiteral("</FONT></TD>");
}

// The placed words in four columns of R rows, filled column by column: row j holds words j,
// R + j, 2R + j and 3R + j. R is the least that holds them all; places past the last word are
// empty cells.
QStringList wordListRows(const GlobalsModule &g)
{
    const int count = std::min(g.totalwords, kMaxWords);
    const int rows = (count + 3) / 4;
    const auto word = [&](int i) { return i <= count ? g.list(i) : QString(); };
    QStringList lines;
    for (int j = 1; j <= rows; ++j) {
        if (word(j).isEmpty())
            continue;
        lines << QStringLiteral("<TR>");
        for (int column = 0; column < 4; ++column)
            lines << wordCell(word(column * rows + j));
        lines << QStringLiteral("</TR>");
    }
    return lines;
}

} // namespace

QStringList framesetSolutionLines(const GlobalsModule &g)
{
    QStringList lines = solutionOpeningLines(QStringLiteral("Crossword Zantor"),
                                             QStringLiteral("<TD><FONT COLOR=#AF0000 SIZE=5><B>"), g.Puzzletitle);
    // A cell cut out by a shape is no letter: grey, as an empty one.
    lines << solvedGridLines(g, [&g](int x, int y) { return solvedCellByLetter(g.letter(x, y), "FFFFFF"); });
    lines << QStringLiteral("<CENTER>") << QStringLiteral("<TR VALIGN=TOP>")
          << QStringLiteral("<P>") << QStringLiteral("<FONT SIZE=5><B>WORDLIST</B></FONT><BR><BR>")
          << QStringLiteral("<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2>");
    lines << wordListRows(g);
    lines << QStringLiteral("</TABLE>") << QStringLiteral("<P>") << makerLinkRow(QStringLiteral("99CCFF"))
          << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return lines;
}

void writeFramesetSolution(GlobalsModule &g, const QString &baseName)
{
    // The dialog starts at the file chosen for the frameset; the solution's own file is not
    // remembered.
    const QString path = askForPage(QStringLiteral("Choose a location to save your Web Page SOLUTION."),
                                    baseName + QStringLiteral("Sol.htm"), QStringLiteral("List Web Page"),
                                    g.currentdir);
    if (path.isEmpty())
        return;
    if (savePage(path, framesetSolutionLines(g)))
        g.solution = 1;
}

} // namespace maker::web
