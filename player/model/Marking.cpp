#include "player/model/Marking.h"

#include "player/model/Globals.h"
#include "player/model/PlayerView.h"

namespace player {

namespace {

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

MarkingResult markPuzzle(GlobalsModule &g)
{
    bool erased = false;
    for (int column = 1; column <= kMaxColumns; ++column) {
        for (int row = 1; row <= kMaxRows; ++row) {
            QString &typed = g.pletter(column, row);
            if (!typed.isEmpty() && !sameText(typed, g.letter(column, row))) {
                typed.clear();
                erased = true;
            }
        }
    }
    if (erased)
        g.LettersChanged();
    // Each answer is judged by what its cells hold now, whichever answer put the letters there.
    g.FillPlaywords();

    MarkingResult result;
    for (int i = 1; i <= g.totalwords; ++i) {
        if (sameText(g.list(i), g.playwords(i)))
            ++result.correct;
        else
            result.reviewclues << g.clist(i);
    }
    result.incorrect = g.totalwords - result.correct;
    result.percent = g.totalwords > 0 ? result.correct * 100 / g.totalwords : 0;
    playerView().gridChanged();
    return result;
}

} // namespace player
