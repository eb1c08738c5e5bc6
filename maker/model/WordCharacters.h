#pragma once
// The characters no word may hold, whatever road it comes in by. "~" marks a cut-out cell of
// the grid: a word holding it would lose that letter as soon as a shape or a picture is laid
// over the grid. Control characters are no letters, and a line break inside a word would
// split a line of the line-per-value files.

#include <QChar>
#include <QStringView>

#include <algorithm>

namespace maker {

inline constexpr char16_t kCutOutMarker = u'~';

// True when text holds the cut-out marker or a control character.
inline bool holdsNonWordCharacter(QStringView text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c == kCutOutMarker || c.category() == QChar::Other_Control; });
}

} // namespace maker
