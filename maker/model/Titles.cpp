// The default title and instruction line of each puzzle kind. The print-option windows start
// from them and let the user change the text before printing.
#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"
#include "maker/model/PuzzleKinds.h"

namespace maker {

void putKindTitles(GlobalsModule &g)
{
    const PuzzleKindRow *row = kindRow(g.worksheet);
    if (!row)
        return;
    g.Puzzletitle = QLatin1String(row->title);
    // An empty text keeps the instructions the puzzle already has: some word-list types have
    // no sentence of their own for a kind.
    const QString text = row->instructions(g);
    if (!text.isEmpty())
        g.instructions = text;
}

bool hasOwnTitles(const GlobalsModule &g)
{
    return g.ownTitles || !g.savepuzzletitle.isEmpty();
}

void putOpeningTitles(GlobalsModule &g)
{
    if (g.worksheet == PuzzleKind::Crossword && hasOwnTitles(g)) {
        g.Puzzletitle = g.savepuzzletitle;
        g.instructions = g.saveinstructions;
        return;
    }
    putKindTitles(g);
}

void DocumentOps::Instruct()
{
    if (!kindRow(Globals.worksheet))
        return;
    putKindTitles(Globals);
    keepCrosswordTitles(Globals);
}

} // namespace maker
