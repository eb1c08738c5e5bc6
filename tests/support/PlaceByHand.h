#pragma once
// A word laid into the puzzle by hand, as a finished placement leaves it, for tests that need a
// puzzle without running the generator.

#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"

#include <QString>

namespace testsupport {

// Writes word into the grid from (x, y), down (dir 1) or across (dir 2), appends it (in the
// lists' letter case) to the placed-word arrays with its clue, and tells the editor view of the
// new placed row. No fit test is made.
inline void placeWordByHand(const QString &word, int x, int y, int dir, const QString &clue = QString())
{
    auto &g = maker::Globals;
    for (int k = 0; k < word.length(); ++k)
        g.letter(dir == 1 ? x : x + k, dir == 1 ? y + k : y) = word.mid(k, 1);
    ++g.totalwords;
    g.list(g.totalwords) = g.lettercase == 1 ? word.toUpper() : word.toLower();
    g.listd(g.totalwords) = dir;
    g.listx(g.totalwords) = x;
    g.listy(g.totalwords) = y;
    g.clist(g.totalwords) = clue;
    maker::editorView().addPlacedRow(g.list(g.totalwords));
}

} // namespace testsupport
