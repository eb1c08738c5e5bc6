#pragma once
// The single-file playable page: one "PlayableWebPage.html" whose script builds both of its
// frames. It runs the playable page's script with texts and colours of its own ("My Title",
// "Crossword", white and lavender); of the puzzle it takes only the grid, the numbering and the
// clue texts (never the answer's length).

#include "maker/model/Globals.h"
#include "maker/web/PlayableScript.h"

#include <QStringList>

namespace maker::web {

// What sets the single-file page apart; it depends on no puzzle.
PlayableVariant singleFileVariant();

// The page's lines from the state as the writer leaves it: clues numbered and hint forms made.
QStringList singleFilePageLines(const GlobalsModule &g);

} // namespace maker::web
