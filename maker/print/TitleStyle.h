#pragma once
// The puzzle title on a sheet: its style by the state's headingtype (0 bold and underlined,
// 1 bold, 2 underlined, 3 plain; any other value leaves the surface's style as it is), and its
// line.

#include "maker/model/Globals.h"
#include "platform/Graphics.h"

namespace maker {

class Page;

inline void applyTitleStyle(const GlobalsModule &state, platform::Graphics &surface)
{
    switch (state.headingtype) {
    case 0:
        surface.Bold(true);
        surface.Underline(true);
        break;
    case 1:
        surface.Bold(true);
        break;
    case 2:
        surface.Underline(true);
        break;
    case 3:
        surface.Bold(false);
        surface.Underline(false);
        break;
    default:
        break;
    }
}

// The title centred on the page's line in the surface's style, at the largest size up to the
// surface's own at which it stays 10 units clear of the print area's sides: a title that passes
// the options' length check can still be wider than the sheet in a wide font. Every title drawn
// on a sheet comes through here.
void drawTitle(Page &page, const QString &title);

} // namespace maker
