#pragma once
// Clear and Clear All: the solver's letters taken out of one answer or out of the whole grid,
// without a question. Either is a change of the solver's letters, so closing asks again.

namespace player {

struct GlobalsModule;

// Empties the typed letters of answer playpick and its cells, taken in the direction playdir
// (1 down, 2 across) from its start; the grid is repainted. Crossing answers keep their typed
// letters although the shared cells are emptied. No answer picked (0) erases nothing.
void clearAnswer(GlobalsModule &g, int playpick, int playdir);

// Empties every solver's letter of the whole 25 x 20 and the typed letters of every answer;
// the grid is repainted.
void clearAllAnswers(GlobalsModule &g);

} // namespace player
