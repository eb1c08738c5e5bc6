#pragma once
// Steps the two crossword rebuilds share: their error explanation and showing the rebuilt word
// lists in the main window.

#include <QString>

namespace maker::regenerate {

// The explanation of the rebuilds' "Puzzle Error" box, ending in the code of the step that failed.
QString placementProblem(const QString &code);

// Fills "ListBox1" with the placed words and "ListBox2" with the unused words, in list order
// (sorted afterwards when sortUnused is set), and sets both tab captions from the counts.
void showWordLists(bool sortUnused);

} // namespace maker::regenerate
