#pragma once
// The characters no word may hold, whatever road it comes in by. "~" marks a cut-out cell of
// the grid: a word holding it would lose that letter as soon as a shape or a picture is laid
// over the grid. Control characters are no letters, and a line break inside a word would
// split a line of the line-per-value files. A character the puzzle files cannot store would be
// saved as "?" (an emoji, two cells, as one), and the crossword saved could not be opened again.

#include "platform/MacRoman.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <algorithm>

namespace maker {

inline constexpr char16_t kCutOutMarker = u'~';

// True when text holds the cut-out marker, a control character or a character the puzzle files
// cannot store.
inline bool holdsNonWordCharacter(QStringView text)
{
    return !platform::storableInMacRoman(text)
           || std::any_of(text.begin(), text.end(),
                          [](QChar c) { return c == kCutOutMarker || c.category() == QChar::Other_Control; });
}

// The rule every word-list reader takes words by: 2 to 25 characters, none of them above, upper-
// cased as the documents can hold it. The word candidate gives, upper-cased; empty when the rule
// refuses it. The length is judged
// before the upper-casing: a candidate may be a whole line of any length, and the upper case
// never changes the length.
inline QString listWord(QStringView candidate)
{
    if (candidate.size() < 2 || candidate.size() > 25 || holdsNonWordCharacter(candidate))
        return QString();
    return platform::upperMacRoman(candidate);
}

} // namespace maker
