// The Regenerate Puzzle orders: rearrange the entered words (each clue moving with its word) and
// rebuild the crossword from them, so that the order decides which word anchors the grid.
#include "maker/generator/GeneratorOps.h"
#include "maker/generator/WordOrders.h"
#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "platform/BusyCursor.h"

namespace maker {

namespace {

// What every order does after rearranging: rebuild, then make the last placed word the
// selected one, the word a later Relocate starts from.
void rebuildInNewOrder()
{
    Globals.regen = 1;
    Globals.resetwords();
    Globals.relnum = Globals.totalwords;
    Globals.pick = Globals.totalwords;
    EditorView &view = editorView();
    view.showClue(Globals.clist(Globals.totalwords));
    view.gridChanged();
    Globals.gsavecrossword = true;
}

} // namespace

void GeneratorOps::wordrandom()
{
    if (Globals.wcnt < 1)
        return;
    platform::BusyCursor busy;
    shuffleEnteredWords(Globals);
    rebuildInNewOrder();
}

void GeneratorOps::wordlength(int order)
{
    if (Globals.wcnt < 1)
        return;
    platform::BusyCursor busy;
    if (order == 1)
        enteredWordsLongestFirst(Globals);
    else if (order == 2)
        sortEnteredWords(Globals, [](const QString &a, const QString &b) { return b.length() < a.length(); });
    rebuildInNewOrder();
}

void GeneratorOps::wordalpha(int order)
{
    if (Globals.wcnt < 1)
        return;
    platform::BusyCursor busy;
    if (order == 1)
        sortEnteredWords(Globals, [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) > 0; });
    else if (order == 2)
        sortEnteredWords(Globals, [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    rebuildInNewOrder();
}

} // namespace maker
