#pragma once
// Typing the answers: keys that reach a clue list go into the current answer's cells.

#include "player/model/Globals.h"
#include "player/model/PlayerView.h"

#include <QString>

namespace player {

// A key typed while a clue list has the focus; key is the key's text (Backspace "\b").
// A letter a-z or A-Z, or a digit 1-9, goes into the next cell of the current answer, in the
// answer's own direction whichever list took the key, stored in capitals while plettercase is
// not 0 and in small letters while it is, and is added to the answer's typed letters; a full
// answer, or no current answer, beeps instead. Backspace takes back the last letter typed since
// the answer was selected, and does nothing when there is none. Every other key does nothing.
// No key ever writes outside the current answer as the loaded puzzle has it. A letter typed or
// taken back from the highlighted cell takes the highlight away, and clears the saved state.
// A failure is reported under "Keydown" and not passed on. Answers whether a cell changed.
bool typeKey(GlobalsModule &g, PlayerView &view, const QString &key);

} // namespace player
