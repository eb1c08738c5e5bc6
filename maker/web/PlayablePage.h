#pragma once
// The playable web page "PlayableWebPage.html": a frameset page whose one script lets a solver
// open a clue by its number, type answers into the grid and check them with a score.

#include "maker/model/Globals.h"

#include <QStringList>

namespace maker::web {

// The page's lines from the state as the writer leaves it: clues numbered and hint forms made.
// In order: the head, the browser check and address functions, the variables and templates,
// the display and entry functions, ReplaceStuff and the case tables, the data arrays L, C, G,
// A and D, the remaining utilities with start-up and checking, the end and the frameset.
QStringList playablePageLines(const GlobalsModule &g);

// The data arrays alone: answer letters (in the page's capitals), clue numbers, the solver's
// empty letters, and the Across and Down clue texts by clue number.
QStringList playableDataLines(const GlobalsModule &g);

} // namespace maker::web
