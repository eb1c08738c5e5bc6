#pragma once
// Helpers the two second-grid fills share.

namespace maker {

struct GlobalsModule;

// Empties the whole second grid (columns 0..25, rows 0..20); under a shape (Puzzleshape 1) the
// cut-out cells keep their "~".
void emptySecondGrid(GlobalsModule &g);

} // namespace maker
