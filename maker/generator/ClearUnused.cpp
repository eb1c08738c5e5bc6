// Options > Clear Unused Words: the words that found no place leave the puzzle with their clues,
// so that a later rebuild works only on the words that remain. The grid is not touched.
#include "maker/generator/GeneratorOps.h"
#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "maker/model/WordListEntries.h"

namespace maker {

namespace {

// Takes entered word j out with its clue.
void removeEnteredWord(int j)
{
    takeOutEntry(Globals.words, &Globals.clues, j, Globals.wcnt);
    --Globals.wcnt;
}

} // namespace

void GeneratorOps::deleteunused()
{
    EditorView &view = editorView();
    if (Globals.ucnt < 1) {
        view.focusWordEntry();
        return;
    }

    for (int i = 1; i <= Globals.ucnt; ++i) {
        const QString unused = Globals.ulist(i);
        // The scan goes on after a removal at the next position, so the word that moved into
        // the freed place is not compared with this unused word again in this pass.
        for (int j = 1; j <= Globals.wcnt; ++j) {
            if (Globals.words(j).compare(unused, Qt::CaseInsensitive) == 0)
                removeEnteredWord(j);
        }
    }

    view.setUnusedRows({});
    for (int i = 0; i <= Globals.ucnt; ++i)
        Globals.ulist(i).clear();
    Globals.ucnt = 0;
    Globals.upick = 0;
    // The caption counts the rows the list shows.
    view.showUnusedCount(view.unusedRowCount());
}

} // namespace maker
