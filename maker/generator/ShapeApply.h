#pragma once
// Applying the shape editor's mask to the crossword: the puzzle becomes a standard crossword of
// the whole 25 x 20 grid whose words lie only on the cells inside the shape.

namespace maker {

struct GlobalsModule;

// Refuses a mask with too few cells inside (kMostCellsOfTooSmallAShape), saying so and changing
// nothing, and answers false. Otherwise copies the mask into the grid (a cell outside the shape
// is cut out with "~", every other cell emptied), makes the puzzle a 25 x 20 standard crossword
// without its picture, marks it changed and, when words are placed, places the entered words
// again inside the shape; answers true.
bool applyShape(GlobalsModule &g);

} // namespace maker
