#pragma once
// The word-game sheets print in the preference colours only while colour printing is on;
// otherwise every element that takes a colour from the preferences is black. Read from the
// state the sheet prints, so a test can print a state of its own.

#include "maker/model/Globals.h"
#include "platform/Colour.h"

namespace maker {

inline platform::Colour printedColour(const GlobalsModule &g, const platform::Colour &colour)
{
    return g.printpuzzcolour ? colour : platform::Colour{0, 0, 0};
}

} // namespace maker
