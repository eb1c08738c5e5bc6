#include "maker/web/StaticPage.h"

#include "maker/web/MakerLinkRow.h"
#include "maker/web/PageText.h"
#include "maker/web/SolutionPages.h"
#include "maker/web/WebKinds.h"
#include "maker/web/WebPages.h"

#include <QFileInfo>

namespace maker {

namespace web {

namespace {

QString textColour(const GlobalsModule &g)
{
    return pageColour(g.HTMLTextHexColor);
}

QString numberedCell(int number)
{
    return QStringLiteral("<TD VALIGN=TOP ALIGN=LEFT BGCOLOR=#FFFFFF WIDTH=30 HEIGHT=30><FONT SIZE=1>")
        + QString::number(number) + QStringLiteral("     </FONT></TD>");
}

// The cell as the page shows it before it is solved: never its letter, only its number.
QString puzzleCell(const GlobalsModule &g, int x, int y)
{
    const bool letter = holdsLetter(g.letter(x, y));
    const int number = g.clnum(x, y);
    if (g.applyshape == 0) {
        if (!letter)
            return QStringLiteral("<TD BGCOLOR=#000000  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>");
        if (number == 0)
            return QStringLiteral("<TD BGCOLOR=#FFFFFF  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>");
        return numberedCell(number);
    }
    // Outside the shape the square takes the page's background; every other state is a square
    // inside it, so no row ever comes out short.
    if (g.grid(x, y) == 1)
        return QStringLiteral("<TD BGCOLOR=#") + pageColour(g.HTMLBkgndHexColor)
            + QStringLiteral(" WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>&nbsp </CENTER></FONT></TD>");
    if (!letter)
        return QStringLiteral("<TD BGCOLOR=#88BBCC  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>");
    if (number == 0)
        return QStringLiteral("<TD BGCOLOR=#FFFFFF BORDERCOLOR=#000000 WIDTH=30 HEIGHT=30>&nbsp</TD>");
    return numberedCell(number);
}

void appendClueTable(QStringList &lines, const GlobalsModule &g, const QString &heading, int count,
                     const platform::Array<int> &numbers, const platform::Array<int> &words)
{
    lines << QStringLiteral("<TABLE WIDTH=\"700\">") << QStringLiteral("</CENTER>")
          << QStringLiteral("<TR VALIGN=TOP>") << listHeading(g, heading);
    for (int k = 1; k <= count; ++k)
        lines << numberedRow(g, numbers(k), clueText(g, words(k)));
    lines << QStringLiteral("</TABLE>");
}

} // namespace

QString listHeading(const GlobalsModule &g, const QString &heading)
{
    return QStringLiteral("<P><FONT COLOR=#") + textColour(g) + QStringLiteral(" SIZE=4><B>") + heading
        + QStringLiteral("</B><BR></P>");
}

QStringList numberedRow(const GlobalsModule &g, int number, const QString &text)
{
    const QString colour = textColour(g);
    return {
        QStringLiteral("<TR VALIGN=TOP>"),
        QStringLiteral("<TD WIDTH=50><FONT COLOR=#") + colour + QStringLiteral(">") + QString::number(number)
            + QStringLiteral(".  &nbsp;</TD><TD><FONT COLOR=#") + colour + QStringLiteral("> ") + html(text)
            + QStringLiteral("</TD>"),
        QStringLiteral("</TR>"),
    };
}

QStringList staticPageLines(const GlobalsModule &g, const QString &fileName)
{
    QStringList lines{
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE>") + html(fileName) + QStringLiteral(" - Crossword Zantor V5.0</TITLE>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY BGCOLOR=#") + pageColour(g.HTMLBkgndHexColor) + QStringLiteral(">"),
        QStringLiteral("<CENTER>"),
        QStringLiteral("<TABLE BGCOLOR=#") + pageColour(g.HTMLTitleHexColor)
            + QStringLiteral(" WIDTH=100% BORDER=0 CELLPADDING=5 CELLSPACING=0>"),
        QStringLiteral("<TR ALIGN=CENTER>"),
        QStringLiteral("<TD><FONT COLOR=#") + textColour(g) + QStringLiteral(" SIZE=5><B><FONT SIZE=5><B>")
            + html(ownOrPageTitle(g)) + QStringLiteral("</B></FONT></B></FONT></TD>"),
        QStringLiteral("</TR>"),
        QStringLiteral("</TABLE>"),
        QStringLiteral("<P>"),
        QStringLiteral("<TABLE BORDERCOLOR=#555555 BORDER=1 CELLSPACING=0 CELLPADDING=1>"),
    };
    for (int y = 1; y <= g.yzone; ++y) {
        lines << QStringLiteral("<TR ALIGN=TOP>");
        for (int x = 1; x <= g.xzone; ++x)
            lines << puzzleCell(g, x, y);
        lines << QStringLiteral("</TR>");
    }
    lines << QStringLiteral("</TABLE>") << QStringLiteral("<P>&nbsp;<BR><BR></P>");

    appendClueTable(lines, g, QStringLiteral("Across Clues:"), g.ac, g.aq, g.acl);
    lines << QStringLiteral("<P>&nbsp;</P>");
    appendClueTable(lines, g, QStringLiteral("Down Clues:"), g.dc, g.dq, g.dcl);

    lines << QStringLiteral("<P>") << makerLinkRow(g.HTMLTitleHexColor) << QStringLiteral("</BODY>")
          << QStringLiteral("</HTML>");
    return lines;
}

} // namespace web

void WebPages::ExportHTML(GlobalsModule &g)
{
    if (!web::currentKindWritesWebPagesOrSay(g))
        return;
    const QString path =
        web::choosePageAndNumber(g, QStringLiteral("WebPage.html"), QStringLiteral("Export As Web Page"));
    if (path.isEmpty())
        return;
    // A page that could not be written has been reported; no solution page follows it.
    if (!web::savePage(path, web::staticPageLines(g, QFileInfo(path).fileName())))
        return;
    if (g.printhtmlsol)
        web::writeSolutionPage(g, web::SolutionPage::OfStaticPage);
}

} // namespace maker
