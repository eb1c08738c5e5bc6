#pragma once
// Puzzles put straight into the player's state for tests that need one loaded.
//
// The small puzzle, 5 x 4:
//
//   C A T . .      1 CAT across and 1 COW down from (1, 1),
//   O . . . .      2 WEB across from (1, 3).
//   W E B . .
//   . . . . .

#include "player/model/Globals.h"
#include "player/model/PuzzleOps.h"

#include "support/PuzzleBuilding.h"

#include <QString>

namespace playertest {

// Answer k: its word, direction (1 down, 2 across), start and clue, its letters in the grid.
// The player keeps a second copy of each clue, as a file read gives it.
inline void placeAnswer(int k, const QString &word, int dir, int x, int y, const QString &clue)
{
    testsupport::placeAnswer(player::Globals, k, word, dir, x, y, clue);
    player::Globals.clues(k) = clue;
}

inline void smallPuzzle()
{
    auto &g = player::Globals;
    g.xzone = 5;
    g.yzone = 4;
    placeAnswer(1, QStringLiteral("CAT"), 2, 1, 1, QStringLiteral("Pet that purrs"));
    placeAnswer(2, QStringLiteral("COW"), 1, 1, 1, QStringLiteral("Farm animal"));
    placeAnswer(3, QStringLiteral("WEB"), 2, 1, 3, QStringLiteral("Spider's home"));
    player::PuzzleOps::pcluenum();
}

// count one-letter answers "A" across a 25-wide grid, row by row, with the clues "Clue k".
inline void oneLetterPuzzle(int count)
{
    auto &g = player::Globals;
    g.xzone = 25;
    g.yzone = (count + 24) / 25;
    for (int k = 1; k <= count; ++k)
        placeAnswer(k, QStringLiteral("A"), 2, (k - 1) % 25 + 1, (k - 1) / 25 + 1, QStringLiteral("Clue %1").arg(k));
}

// The cell where oneLetterPuzzle puts answer k.
inline int oneLetterColumn(int k) { return (k - 1) % 25 + 1; }
inline int oneLetterRow(int k) { return (k - 1) / 25 + 1; }

} // namespace playertest
