#pragma once
// Steps the two crossword rebuilds share: their error explanation and showing the rebuilt word
// lists in the main window.

#include <QString>

namespace maker {
struct GlobalsModule;
}

namespace maker::regenerate {

// The explanation of the rebuilds' "Puzzle Error" box, ending in the code of the step that failed.
QString placementProblem(const QString &code);

// Fills "ListBox1" with the placed words and "ListBox2" with the unused words, in list order
// (sorted afterwards when sortUnused is set), and sets both tab captions from the counts.
void showWordLists(bool sortUnused);

// The end of a rebuild that went through: the word lists shown, the puzzle saveable, the grid
// redrawn and the focus back in the word entry.
void finishRebuild(GlobalsModule &g, bool sortUnused);

} // namespace maker::regenerate
