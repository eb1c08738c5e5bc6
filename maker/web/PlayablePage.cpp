#include "maker/web/PlayablePage.h"

#include "maker/model/DocumentFiles.h"
#include "maker/render/EditorRenderers.h"
#include "maker/web/PageText.h"
#include "maker/web/PlayableScript.h"
#include "maker/web/ScriptUtilities.h"
#include "maker/web/WebKinds.h"
#include "maker/web/WebPages.h"

#include <functional>

namespace maker {

namespace web {

namespace {

// One grid array: "Name = new Array();" then a line per row, top first, of one entry per column.
QStringList gridArray(const GlobalsModule &g, const QString &name,
                      const std::function<QString(const QString &letter, int x, int y)> &entry)
{
    QStringList lines{name + QStringLiteral(" = new Array();")};
    for (int y = 1; y <= g.yzone; ++y) {
        QStringList entries;
        for (int x = 1; x <= g.xzone; ++x)
            entries << QStringLiteral("'") + entry(g.letter(x, y), x, y) + QStringLiteral("'");
        lines << QStringLiteral("%1[%2] = new Array(%3);").arg(name).arg(y - 1).arg(entries.join(u','));
    }
    return lines;
}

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
    QStringList lines = gridArray(g, QStringLiteral("L"), [](const QString &letter, int, int) {
        return holdsLetter(letter) ? scriptString(pageUpperCase(letter)) : QString();
    });
    lines << gridArray(g, QStringLiteral("C"), [&g](const QString &letter, int x, int y) {
        return holdsLetter(letter) ? QString::number(g.clnum(x, y)) : QStringLiteral("0");
    });
    lines << gridArray(g, QStringLiteral("G"), [](const QString &, int, int) { return QString(); });
    lines << clueArray(g, page, QStringLiteral("A"), g.ac, g.aq, g.acl);
    lines << clueArray(g, page, QStringLiteral("D"), g.dc, g.dq, g.dcl);
    return lines;
}

bool exportPlayablePage(const std::function<QStringList(const GlobalsModule &)> &pageLines)
{
    if (!writesWebPages(Globals.worksheet))
        return true;
    const QString path = askForPage(QStringLiteral("Choose a location to save your Web Page"),
                                    QStringLiteral("PlayableWebPage.html"),
                                    QStringLiteral("Export As Playable Web Page"), documentDialogStart());
    if (path.isEmpty())
        return true;
    Globals.currentdir = path;
    Globals.solution = 0;
    EditorRenderers::cluenum();
    makeHintForms();
    return savePage(path, pageLines(Globals));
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

bool WebPages::ExportHTMLP2()
{
    return web::exportPlayablePage([](const GlobalsModule &g) { return web::playablePageLines(g); });
}

} // namespace maker
