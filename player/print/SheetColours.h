#pragma once
// The colours of the player's printed sheets: a part is printed in its own colour only when
// printing in colour, and the head of a sheet (title, name or page line) only once a print has
// been made in this run (Globals.solution 0); otherwise everything is black.

#include "player/model/Globals.h"

#include "platform/Colour.h"

namespace player {

inline platform::Colour sheetColour(const GlobalsModule &g, platform::Colour colour)
{
    return g.printpuzzcolour ? colour : platform::Colour{};
}

inline platform::Colour headColour(const GlobalsModule &g, platform::Colour colour)
{
    return g.solution != 0 ? platform::Colour{} : sheetColour(g, colour);
}

} // namespace player
