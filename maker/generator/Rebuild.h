#pragma once
// The crossword rebuilds (the general one and the one after an import) run one loop: clear the
// puzzle, place the entered words in order, and on a fault give back the puzzle as it stood.
// They differ in how the first word is placed, in the crossing search of the others and in how
// the lists are shown.

#include <QString>

namespace maker {
struct GlobalsModule;
}

namespace maker::placement {
class CrossingSearches;
}

namespace maker::regenerate {

struct RebuildSteps
{
    // Places currword, the first entered word.
    void (*placeFirstWord)(GlobalsModule &g);
    // Places currword, a later entered word that fits the grid, through the rebuild's searches.
    void (*placeWord)(GlobalsModule &g, placement::CrossingSearches &searches);
    // The code the "Puzzle Error" explanation ends in when the rebuild breaks off.
    QString faultCode;
    // Whether the unused-word list is shown sorted.
    bool sortUnused;
};

// Clears the puzzle and places the entered words 1..wcnt in order; a word longer than the grid
// is left out silently (it stays in the entered list). A fault (an index outside the arrays)
// gives back the puzzle as it stood before, from the snapshot arrays, shows it and reports
// "Puzzle Error"; otherwise the rebuilt puzzle is shown, saveable, with the focus in the word
// entry.
void rebuild(GlobalsModule &g, const RebuildSteps &steps);

// The explanation of the rebuilds' "Puzzle Error" box, ending in the code of the step that failed.
QString placementProblem(const QString &code);

} // namespace maker::regenerate
