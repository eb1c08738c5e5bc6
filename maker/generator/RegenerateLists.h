#pragma once
// Steps the two crossword rebuilds share: their error explanation and showing the rebuilt
// puzzle.

#include <QString>

namespace maker {
struct GlobalsModule;
}

namespace maker::regenerate {

// The explanation of the rebuilds' "Puzzle Error" box, ending in the code of the step that failed.
QString placementProblem(const QString &code);

// The end of a rebuild that went through: the word lists shown (the unused words sorted when
// sortUnused is set), the puzzle saveable, the grid redrawn and the focus back in the word entry.
void finishRebuild(GlobalsModule &g, bool sortUnused);

} // namespace maker::regenerate
