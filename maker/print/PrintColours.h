#pragma once
// Sheets print in the preference colours only when colour printing is on; otherwise every
// element that takes a colour from the preferences is black.

#include "maker/model/Globals.h"
#include "platform/Colour.h"

namespace maker {

inline platform::Colour sheetColour(const GlobalsModule &state, const platform::Colour &colour)
{
    return state.printpuzzcolour ? colour : platform::Colour{0, 0, 0};
}

} // namespace maker
