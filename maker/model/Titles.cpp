// The default title and instruction line of each puzzle kind. The print-option windows start
// from them and let the user change the text before printing.
#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"
#include "maker/model/PuzzleKinds.h"

namespace maker {

void DocumentOps::Instruct()
{
    const PuzzleKindRow *row = kindRow(Globals.worksheet);
    if (!row)
        return;
    Globals.Puzzletitle = QLatin1String(row->title);
    // An empty text keeps the instructions the puzzle already has: some word-list types have
    // no sentence of their own for a kind.
    const QString text = row->instructions(Globals);
    if (!text.isEmpty())
        Globals.instructions = text;
    keepCrosswordTitles(Globals);
}

} // namespace maker
