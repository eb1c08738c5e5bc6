#include "maker/web/FramesetSolution.h"

#include "maker/web/MakerLinkRow.h"
#include "maker/web/PageText.h"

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
    QStringList lines{
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE>Crossword Zantor</TITLE>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY BGCOLOR=#FFFFFF>"),
        QStringLiteral("<CENTER>"),
        QStringLiteral("<TABLE BGCOLOR=#99CCFF WIDTH=100% BORDER=0 CELLPADDING=5 CELLSPACING=0>"),
        QStringLiteral("<TR ALIGN=CENTER>"),
        QStringLiteral("<TD><FONT COLOR=#AF0000 SIZE=5><B><FONT SIZE=5><B> ") + html(g.Puzzletitle)
            + QStringLiteral(" Solution</B></FONT><BR></B></FONT></TD>"),
        QStringLiteral("</TR>"),
        QStringLiteral("</TABLE>"),
        QStringLiteral("<P>"),
        QStringLiteral("<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=3>"),
    };
    // A cell cut out by a shape is no letter: grey, as an empty one.
    for (int y = 1; y <= g.yzone; ++y) {
        lines << QStringLiteral("<TR ALIGN=CENTER>");
        for (int x = 1; x <= g.xzone; ++x) {
            const QString &letter = g.letter(x, y);
            lines << (holdsLetter(letter) ? QStringLiteral("<TD BGCOLOR=#FFFFFF WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>")
                                                + html(letter) + QStringLiteral("</CENTER></FONT></TD>")
                                          : QStringLiteral("<TD BGCOLOR=#555555 WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> "
                                                           "</CENTER></FONT></TD>"));
        }
        lines << QStringLiteral("</TR>");
    }
    lines << QStringLiteral("</TABLE>") << QStringLiteral("<CENTER>") << QStringLiteral("<TR VALIGN=TOP>")
          << QStringLiteral("<P>") << QStringLiteral("<FONT SIZE=5><B>WORDLIST</B></FONT><BR><BR>")
          << QStringLiteral("<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2>");
    lines << wordListRows(g);
    lines << QStringLiteral("</TABLE>") << QStringLiteral("<P>") << makerLinkRow(QStringLiteral("99CCFF"))
          << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return lines;
}

void writeFramesetSolution(const QString &baseName)
{
    // The dialog starts at the file chosen for the frameset; the solution's own file is not
    // remembered.
    const QString path = askForPage(QStringLiteral("Choose a location to save your Web Page SOLUTION."),
                                    baseName + QStringLiteral("Sol.htm"), QStringLiteral("List Web Page"),
                                    Globals.currentdir);
    if (path.isEmpty())
        return;
    if (savePage(path, framesetSolutionLines(Globals)))
        Globals.solution = 1;
}

} // namespace maker::web
