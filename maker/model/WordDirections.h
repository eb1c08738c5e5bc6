#pragma once
// The find-a-word direction setting as the fill and the sheets' hint read it: 0, 1 and 2 stand
// for 2, 4 and 8 directions. A document may carry any number there; every other value counts
// as the two-direction setting, so the hint names what the fill will do and nothing indexes
// past the three settings.

namespace maker {

inline int wordDirectionSetting(int direction)
{
    return direction >= 0 && direction <= 2 ? direction : 0;
}

} // namespace maker
