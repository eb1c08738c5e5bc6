#include "maker/web/SolutionPages.h"

#include "maker/render/EditorRenderers.h"
#include "maker/web/MakerLinkRow.h"
#include "maker/web/PageText.h"
#include "maker/web/StaticPage.h"
#include "maker/web/WebPages.h"

#include <array>

namespace maker::web {

namespace {

// Everything in which the two solution pages differ.
struct SolutionForm
{
    SolutionPage page;
    const char *suggestedName;
    const char *titleCellOpening;
    bool prefersOwnTitle; // the crossword's own title before the options window's
    bool cellsByShape;    // the static page's cell states; else by letter alone, as the playable page
    bool marksSolution;   // the state's solution becomes 1 once the file is written
};

constexpr std::array<SolutionForm, 2> kForms{{
    {SolutionPage::OfStaticPage, "WebPageSol.html", "<TD><FONT COLOR=#AF0000 SIZE=5><B>", false, true, true},
    {SolutionPage::OfPlayablePage, "PlayableWebSol.html", "<TD><FONT COLOR=#000066 SIZE=5><B>", true, false, false},
}};

const SolutionForm &formOf(SolutionPage which)
{
    return kForms[which == SolutionPage::OfStaticPage ? 0 : 1];
}

QString letterCell(const char *colour, const QString &letter)
{
    return QStringLiteral("<TD BGCOLOR=#") + QLatin1String(colour)
        + QStringLiteral(" WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>") + html(letter)
        + QStringLiteral("</CENTER></FONT></TD>");
}

QString solvedCell(const GlobalsModule &g, const SolutionForm &form, int x, int y)
{
    const QString &letter = g.letter(x, y);
    const bool holds = holdsLetter(letter);
    if (!form.cellsByShape)
        return solvedCellByLetter(letter, "ccccff");
    if (g.applyshape == 0) {
        return holds ? letterCell("AAFFAA", letter)
                     : QStringLiteral("<TD BGCOLOR=#000000 WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>");
    }
    // As on the static page: every state but the outside of the shape is a square inside it.
    if (g.grid(x, y) == 1)
        return QStringLiteral("<TD BGCOLOR=#FFDD99  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>");
    return holds ? letterCell("88BBCC", letter)
                 : QStringLiteral("<TD BGCOLOR=#999999  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> </CENTER></FONT></TD>");
}

void appendAnswers(QStringList &lines, const GlobalsModule &g, int count, const platform::Array<int> &numbers,
                   const platform::Array<int> &words)
{
    for (int k = 1; k <= count; ++k)
        lines << numberedRow(g, numbers(k), g.list(words(k)));
}

} // namespace

QStringList solutionOpeningLines(const QString &browserTitle, const QString &titleCellOpening, const QString &title)
{
    return {
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE>") + browserTitle + QStringLiteral("</TITLE>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY BGCOLOR=#FFFFFF>"),
        QStringLiteral("<CENTER>"),
        QStringLiteral("<TABLE BGCOLOR=#99CCFF WIDTH=100% BORDER=0 CELLPADDING=5 CELLSPACING=0>"),
        QStringLiteral("<TR ALIGN=CENTER>"),
        titleCellOpening + QStringLiteral("<FONT SIZE=5><B> ") + html(title)
            + QStringLiteral(" Solution</B></FONT><BR></B></FONT></TD>"),
        QStringLiteral("</TR>"),
        QStringLiteral("</TABLE>"),
        QStringLiteral("<P>"),
        QStringLiteral("<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=3>"),
    };
}

QStringList solvedGridLines(const GlobalsModule &g, const std::function<QString(int x, int y)> &cell)
{
    QStringList lines;
    for (int y = 1; y <= g.yzone; ++y) {
        lines << QStringLiteral("<TR ALIGN=CENTER>");
        for (int x = 1; x <= g.xzone; ++x)
            lines << cell(x, y);
        lines << QStringLiteral("</TR>");
    }
    lines << QStringLiteral("</TABLE>");
    return lines;
}

QString solvedCellByLetter(const QString &letter, const char *letterColour)
{
    return holdsLetter(letter)
               ? letterCell(letterColour, letter)
               : QStringLiteral("<TD BGCOLOR=#555555 WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> </CENTER></FONT></TD>");
}

QStringList solutionPageLines(const GlobalsModule &g, SolutionPage which)
{
    const SolutionForm &form = formOf(which);
    const QString title = form.prefersOwnTitle ? ownOrPageTitle(g) : g.Puzzletitle;
    QStringList lines = solutionOpeningLines(QStringLiteral("Crossword Zantor V5.0"),
                                             QLatin1String(form.titleCellOpening), title);
    lines << solvedGridLines(g, [&](int x, int y) { return solvedCell(g, form, x, y); });

    lines << QStringLiteral("<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2>") << QStringLiteral("<TABLE WIDTH=\"700\">")
          << QStringLiteral("<TR VALIGN=TOP>") << listHeading(g, QStringLiteral("Across Answers:"));
    appendAnswers(lines, g, g.ac, g.aq, g.acl);
    lines << QStringLiteral("</TABLE>") << QStringLiteral("<P>&nbsp;</P>") << QStringLiteral("<TABLE WIDTH=\"700\">")
          << QStringLiteral("<TR>") << QStringLiteral("<TD WIDTH=50>") << QStringLiteral("<TR VALIGN=TOP>")
          << listHeading(g, QStringLiteral("Down Answers:"));
    appendAnswers(lines, g, g.dc, g.dq, g.dcl);
    lines << QStringLiteral("</TABLE>");

    lines << QStringLiteral("<P>") << makerLinkRow(QStringLiteral("99CCFF")) << QStringLiteral("</BODY>")
          << QStringLiteral("</HTML>");
    return lines;
}

void writeSolutionPage(GlobalsModule &g, SolutionPage which)
{
    const SolutionForm &form = formOf(which);
    // The dialog starts at the page just written; the solution's own file is not remembered.
    const QString path = askForPage(QStringLiteral("Choose a location to save your Web Page SOLUTION."),
                                    QLatin1String(form.suggestedName), QStringLiteral("List Web Page"),
                                    g.currentdir);
    if (path.isEmpty())
        return;
    if (savePage(path, solutionPageLines(g, which)) && form.marksSolution)
        g.solution = 1;
}

} // namespace maker::web

namespace maker {

void WebPages::ExportHTMLP2Solution(GlobalsModule &g)
{
    // Number afresh: a sheet printed since the playable page (a code cracker's) overwrites the
    // shared lists.
    EditorRenderers::cluenum(g);
    web::writeSolutionPage(g, web::SolutionPage::OfPlayablePage);
}

} // namespace maker
