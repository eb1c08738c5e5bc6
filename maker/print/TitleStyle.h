#pragma once
// The puzzle title's style on a sheet, by Globals.headingtype: 0 bold and underlined, 1 bold,
// 2 underlined, 3 plain; any other value leaves the surface's style as it is.

#include "maker/model/Globals.h"
#include "platform/Graphics.h"

namespace maker {

inline void applyTitleStyle(platform::Graphics &g)
{
    switch (Globals.headingtype) {
    case 0:
        g.Bold(true);
        g.Underline(true);
        break;
    case 1:
        g.Bold(true);
        break;
    case 2:
        g.Underline(true);
        break;
    case 3:
        g.Bold(false);
        g.Underline(false);
        break;
    default:
        break;
    }
}

} // namespace maker
