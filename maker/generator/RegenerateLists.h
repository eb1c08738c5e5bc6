#pragma once
// Steps the two crossword rebuilds share: their error explanation and showing the rebuilt
// puzzle.

#include <QString>

#include <functional>

namespace maker {
struct GlobalsModule;
}

namespace maker::regenerate {

// The explanation of the rebuilds' "Puzzle Error" box, ending in the code of the step that failed.
QString placementProblem(const QString &code);

// The end of a rebuild that went through: the word lists shown (the unused words sorted when
// sortUnused is set), the puzzle saveable, the grid redrawn and the focus back in the word entry.
void finishRebuild(GlobalsModule &g, bool sortUnused);

// The loop both rebuilds run: the grid cleared, then the entered words in order, the first by
// placeFirst and each later one that fits the grid by search(its index); a longer word is left
// out silently and stays in the entered list. A fault gives the puzzle back as it stood before
// and shows "Puzzle Error" ending in code; a rebuild that went through is finished.
void rebuildEnteredWords(GlobalsModule &g, void (*placeFirst)(GlobalsModule &), const std::function<void(int)> &search,
                         const QString &code, bool sortUnused);

} // namespace maker::regenerate
