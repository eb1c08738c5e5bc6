// Taking the last placed word out of the crossword: for good (moveold: it also leaves the
// entered word list, and the unused words are retried in the freed cells), or for relocation
// (GeneratorOps::removeold: it stays entered and keeps its clue entry). Either way the letters
// it shares with crossing words stay in the grid.

#include "maker/generator/GeneratorOps.h"
#include "maker/generator/PlacementSupport.h"
#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "maker/model/WordListEntries.h"
#include "platform/BusyCursor.h"

namespace maker {

using namespace placement;

namespace {

// Empties each cell of placed word a unless a side cell (left and right of a down word, above
// and below an across word; only the inner one at the grid's edge) holds anything. The fit
// rules let a letter lie beside a word only where another word crosses it, so the crossing
// letters stay. Only side cells are examined, so emptying one cell never changes the outcome
// for another.
void clearUnsharedCells(GlobalsModule &g, int a)
{
    const int dir = g.listd(a);
    if (dir != 1 && dir != 2)
        return;
    int x = g.listx(a);
    int y = g.listy(a);
    const int length = g.list(a).length();
    for (int k = 1; k <= length; ++k) {
        if (dir == 1) {
            bool shared = false;
            if (x > 1 && x < g.xzone)
                shared = !g.letter(x - 1, y).isEmpty() || !g.letter(x + 1, y).isEmpty();
            else if (x == 1)
                shared = !g.letter(x + 1, y).isEmpty();
            else if (x == g.xzone)
                shared = !g.letter(x - 1, y).isEmpty();
            else
                shared = true; // outside the grid: no side cells to go by, so it stays
            if (!shared)
                g.setLetter(x, y, QString());
            ++y;
        } else {
            bool shared = false;
            if (y > 1 && y < g.yzone)
                shared = !g.letter(x, y - 1).isEmpty() || !g.letter(x, y + 1).isEmpty();
            else if (y == 1)
                shared = !g.letter(x, y + 1).isEmpty();
            else if (y == g.yzone)
                shared = !g.letter(x, y - 1).isEmpty();
            else
                shared = true;
            if (!shared)
                g.setLetter(x, y, QString());
            ++x;
        }
    }
}

} // namespace

void GlobalsModule::moveold(int a)
{
    if (totalwords < 2) {
        MessageOkCancel(QStringLiteral("Deletion Error"),
                        QStringLiteral("You can't delete the first word. Select NEW Crossword to start again."),
                        QString());
        return;
    }

    const QString word = list(a);
    clearUnsharedCells(*this, a);
    platform::BusyCursor busy;

    // The first entered word equal to it leaves the entered list with its clue. The count drops
    // only when an entry really went.
    if (const int k = findEntry(words, wcnt, word)) {
        takeOutEntry(words, &clues, k, wcnt);
        --wcnt;
    }

    list(a).clear();
    clist(a).clear();
    listd(a) = 0;
    listx(a) = 0;
    listy(a) = 0;
    editorView().removePlacedRow(a - 1);
    --totalwords;
    setPlacedCaption(QStringLiteral("Current"), totalwords);

    // The freed cells may take a waiting word.
    tryunusedwords();
    gsavecrossword = true;
    platform::showArrowCursor();
}

void GeneratorOps::removeold(int a)
{
    GlobalsModule &g = Globals;
    if (g.totalwords <= 1)
        return;

    platform::BusyCursor busy;
    g.removedword = {g.list(a), a, g.listd(a), g.listx(a), g.listy(a)};
    clearUnsharedCells(g, a);
    // The clue entry stays: the relocation puts the word back as entry a, with its clue.
    g.list(a).clear();
    g.listd(a) = 0;
    g.listx(a) = 0;
    g.listy(a) = 0;
    EditorView &view = editorView();
    view.removePlacedRow(a - 1);
    --g.totalwords;
    g.cansave = true;
    g.gsavecrossword = true;
    view.gridChanged();
    platform::showArrowCursor();
}

} // namespace maker
