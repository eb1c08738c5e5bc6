#pragma once
// Marking the solver's work: wrong letters erased from the grid, each answer judged by the
// letters in its cells, and the score.

#include <QString>
#include <QStringList>

namespace player {

struct GlobalsModule;

struct MarkingResult
{
    int correct = 0;
    int incorrect = 0;
    // Whole per cent correct, the fraction dropped: 2 of 3 is 66.
    int percent = 0;
    // The clues of the wrong answers, in answer order.
    QStringList reviewclues;
};

// Erases every letter of the solver (the whole 25 x 20) that is not the cell's solution letter,
// rebuilds each answer's typed letters from the grid and counts an answer correct when they
// are its word; letter case never counts. The grid is repainted. Marking again gives the same
// result and erases nothing more. Erasing letters is a change of the solver's letters: closing
// asks again.
MarkingResult markPuzzle(GlobalsModule &g);

} // namespace player
