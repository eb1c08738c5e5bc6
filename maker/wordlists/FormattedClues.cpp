// The formatted clue file: the numbered across clues, a rule, the numbered down clues, each
// clue followed by its answer's length.
#include "maker/model/DocumentFiles.h"
#include "maker/model/Globals.h"
#include "maker/render/EditorRenderers.h"
#include "maker/wordlists/ClueExports.h"
#include "maker/wordlists/ClueFileDialogs.h"

#include <QStringList>

namespace maker {

namespace {

// "12.  Animal (5)": the number, a full stop, two blanks, the clue, and the answer's length.
QString clueLine(int number, int word)
{
    return QString::number(number) + QStringLiteral(".  ") + oneLine(Globals.clist(word)) + QStringLiteral(" (")
           + QString::number(Globals.list(word).size()) + QStringLiteral(")");
}

} // namespace

void ClueExports::ExportFormattedCluesFile()
{
    const QString path = askForTextExport(QStringLiteral("Export Clues"),
                                          QStringLiteral("Export your current Clues as a formatted text file."));
    if (path.isEmpty())
        return;

    EditorRenderers::cluenum();
    Globals.currentdir = path;

    QStringList lines;
    lines << QStringLiteral("ACROSS CLUES") << QString();
    for (int k = 1; k <= Globals.ac; ++k)
        lines << clueLine(Globals.aq(k), Globals.acl(k));
    lines << QString() << QStringLiteral("========================") << QString() << QStringLiteral("DOWN CLUES")
          << QString();
    for (int k = 1; k <= Globals.dc; ++k)
        lines << clueLine(Globals.dq(k), Globals.dcl(k));
    writeTextExport(path, lines);
}

} // namespace maker
