#pragma once
// Who may see the answers: the check of the password window, which the solving window's Show
// Answers command opens.

#include <QString>

namespace player {

// The master word, which opens the answers of every puzzle whatever its own password: the
// player's setting "Reveal/MasterWord", so that a school can change it, with the word the player
// has always had when the setting is absent. It is a secret: nothing shows, logs or reports it.
QString masterWord();

// Whether an entry in the password window opens the answers: the whole entry, in capitals,
// equals the puzzle's password or the master word in capitals. Nothing is trimmed. A puzzle
// without a password opens with an empty entry; an empty master word opens nothing.
bool passwordAccepted(const QString &entry, const QString &puzzlePassword, const QString &masterWord);

} // namespace player
