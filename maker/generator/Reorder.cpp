// The Regenerate Puzzle orders: rearrange the entered words (each clue moving with its word) and
// rebuild the crossword from them, so that the order decides which word anchors the grid.
#include "maker/generator/GeneratorOps.h"
#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "platform/BusyCursor.h"
#include "platform/Random.h"

#include <utility>

namespace maker {

namespace {

void swapWithNext(int j)
{
    std::swap(Globals.words(j), Globals.words(j + 1));
    std::swap(Globals.clues(j), Globals.clues(j + 1));
}

// Neighbours swap only when strictly out of order, so words with equal keys keep their order.
template <typename OutOfOrder>
void sortEnteredWords(OutOfOrder outOfOrder)
{
    const int n = Globals.wcnt;
    for (int pass = 0; pass <= n; ++pass) {
        for (int j = 1; j <= n - 1; ++j) {
            if (outOfOrder(Globals.words(j), Globals.words(j + 1)))
                swapWithNext(j);
        }
    }
}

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
    const int n = Globals.wcnt;
    if (n < 1)
        return;
    platform::BusyCursor busy;

    // The old positions 1..n shuffled with the spare element 0, whose value then takes the place
    // where the 0 landed: every arrangement of 1..n comes out equally likely.
    platform::Array<int> &order = Globals.ranlist;
    order.redim(n);
    order(0) = 0;
    for (int i = 1; i <= n; ++i)
        order(i) = i;
    for (int i = n; i >= 1; --i)
        std::swap(order(i), order(platform::Random::pick(i + 1) - 1));
    for (int i = 1; i <= n; ++i) {
        if (order(i) == 0) {
            order(i) = order(0);
            order(0) = 0;
        }
    }

    // Built in copies first, so that no pair is overwritten before it is read.
    platform::Array<QString> newWords(n);
    platform::Array<QString> newClues(n);
    for (int i = 1; i <= n; ++i) {
        newWords(i) = Globals.words(order(i));
        newClues(i) = Globals.clues(order(i));
    }
    for (int i = 1; i <= n; ++i) {
        Globals.words(i) = newWords(i);
        Globals.clues(i) = newClues(i);
    }

    rebuildInNewOrder();
}

void GeneratorOps::wordlength(int order)
{
    if (Globals.wcnt < 1)
        return;
    platform::BusyCursor busy;
    if (order == 1)
        sortEnteredWords([](const QString &a, const QString &b) { return a.length() < b.length(); });
    else if (order == 2)
        sortEnteredWords([](const QString &a, const QString &b) { return b.length() < a.length(); });
    rebuildInNewOrder();
}

void GeneratorOps::wordalpha(int order)
{
    if (Globals.wcnt < 1)
        return;
    platform::BusyCursor busy;
    if (order == 1)
        sortEnteredWords([](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) > 0; });
    else if (order == 2)
        sortEnteredWords([](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    rebuildInNewOrder();
}

} // namespace maker
