#pragma once
// The letter case of the solver's letters, which the solving window's Lettercase commands switch.

#include "player/model/Globals.h"

namespace player {

// Writes every solver's letter of the whole 25 x 20 grid in capitals or in small letters,
// whatever the puzzle's size; empty cells and digits stay as they are. The typed letters of
// each answer (playwords) keep the case they were typed in. When a letter changed, what a save
// would write changed too, so the saved state is cleared and closing asks again.
void recaseLetters(GlobalsModule &g, bool capitals);

} // namespace player
