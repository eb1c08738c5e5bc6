#include "maker/web/PlayablePage.h"

#include "maker/web/GridArrays.h"
#include "maker/web/PageText.h"
#include "maker/web/PlayableScript.h"
#include "maker/web/ScriptUtilities.h"
#include "maker/web/WebKinds.h"
#include "maker/web/WebPages.h"

namespace maker {

namespace web {

namespace {

// One clue array: "Name = new Array();" then a line per entry, by clue number.
QStringList clueArray(const GlobalsModule &g, const QString &name, int count,
                      const platform::Array<int> &numbers, const platform::Array<int> &words)
{
    QStringList lines{name + QStringLiteral(" = new Array();")};
    for (int k = 1; k <= count; ++k)
        lines << QStringLiteral("%1[%2] = '%3';").arg(name).arg(numbers(k)).arg(scriptHtml(clueText(g, words(k))));
    return lines;
}

} // namespace

QStringList playableDataLines(const GlobalsModule &g)
{
    QStringList lines = gridArrayLines(g, QStringLiteral("L"), [](const QString &letter, int, int) {
        return holdsLetter(letter) ? scriptString(pageUpperCase(letter)) : QString();
    });
    lines << gridArrayLines(g, QStringLiteral("C"), [&g](const QString &letter, int x, int y) {
        return holdsLetter(letter) ? QString::number(g.clnum(x, y)) : QStringLiteral("0");
    });
    lines << gridArrayLines(g, QStringLiteral("G"), [](const QString &, int, int) { return QString(); });
    lines << clueArray(g, QStringLiteral("A"), g.ac, g.aq, g.acl);
    lines << clueArray(g, QStringLiteral("D"), g.dc, g.dq, g.dcl);
    return lines;
}

QStringList playablePageLines(const GlobalsModule &g)
{
    QStringList lines = pageHeadLines(g.author, ownOrPageTitle(g));
    lines << browserCheckLines() << urlFunctionLines();
    lines << playableVariableLines(g);
    lines << playableDisplayLines(g);
    lines << replaceStuffLines() << caseTableLines();
    lines << playableDataLines(g);
    lines << escapeListLines() << startUpLines() << webbleLines() << macCharTableLines() << macConversionLines()
          << trimStringLines() << convertCaseLines() << checkingLines();
    lines << scriptCloseLines() << framesetLines();
    return lines;
}

} // namespace web

bool WebPages::ExportHTMLP2()
{
    if (!web::writesWebPages(Globals.worksheet))
        return true;
    const QString path = web::choosePageAndNumber(QStringLiteral("PlayableWebPage.html"),
                                                  QStringLiteral("Export As Playable Web Page"));
    if (path.isEmpty())
        return true;
    return web::savePage(path, web::playablePageLines(Globals));
}

} // namespace maker
