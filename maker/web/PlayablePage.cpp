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

// One clue array: "Name = new Array();" then a line per entry, by clue number (the terse
// spelling ends those without ";").
QStringList clueArray(const GlobalsModule &g, const PlayableVariant &page, const QString &name, int count,
                      const platform::Array<int> &numbers, const platform::Array<int> &words)
{
    const QString end = page.spelling == Spelling::Terse ? QString() : QStringLiteral(";");
    QStringList lines{name + QStringLiteral(" = new Array();")};
    for (int k = 1; k <= count; ++k)
        lines << QStringLiteral("%1[%2] = '%3'%4")
                     .arg(name)
                     .arg(numbers(k))
                     .arg(scriptHtml(clueText(g, words(k), page.answerLength)), end);
    return lines;
}

} // namespace

QStringList playableDataLines(const GlobalsModule &g, const PlayableVariant &page)
{
    QStringList lines = gridArrayLines(g, QStringLiteral("L"), [](const QString &letter, int, int) {
        return holdsLetter(letter) ? scriptString(pageUpperCase(letter)) : QString();
    });
    lines << gridArrayLines(g, QStringLiteral("C"), [&g](const QString &letter, int x, int y) {
        return holdsLetter(letter) ? QString::number(g.clnum(x, y)) : QStringLiteral("0");
    });
    lines << gridArrayLines(g, QStringLiteral("G"), [](const QString &, int, int) { return QString(); });
    lines << clueArray(g, page, QStringLiteral("A"), g.ac, g.aq, g.acl);
    lines << clueArray(g, page, QStringLiteral("D"), g.dc, g.dq, g.dcl);
    return lines;
}

bool exportPlayablePage(GlobalsModule &g, const std::function<QStringList(const GlobalsModule &)> &pageLines)
{
    if (!writesWebPages(g.worksheet))
        return true;
    const QString path = choosePageAndNumber(g, QStringLiteral("PlayableWebPage.html"),
                                             QStringLiteral("Export As Playable Web Page"));
    if (path.isEmpty())
        return true;
    return savePage(path, pageLines(g));
}

QStringList playablePageLines(const GlobalsModule &g)
{
    return playablePageLines(g, webExportVariant(g));
}

QStringList playablePageLines(const GlobalsModule &g, const PlayableVariant &page)
{
    QStringList lines = headLines(page.product, page.authorContent, page.title);
    lines << browserCheckLines() << urlFunctionLines();
    lines << playableVariableLines(page);
    lines << playableDisplayLines(page);
    lines << replaceStuffLines() << caseTableLines(page.spelling);
    lines << playableDataLines(g, page);
    lines << escapeListLines(page.spelling) << startUpLines() << webbleLines() << macCharTableLines(page.spelling)
          << macConversionLines() << trimStringLines() << convertCaseLines() << checkingLines(page);
    lines << scriptCloseLines() << page.framesetNote << framesetLines(page.frameRows);
    return lines;
}

} // namespace web

bool WebPages::ExportHTMLP2(GlobalsModule &g)
{
    // Another kind is refused as the static page refuses it, and no solution page follows.
    if (!web::currentKindWritesWebPagesOrSay(g))
        return false;
    return web::exportPlayablePage(g, [](const GlobalsModule &state) { return web::playablePageLines(state); });
}

} // namespace maker
