#pragma once
// The playable web page "PlayableWebPage.html": a frameset page whose one script lets a solver
// open a clue by its number, type answers into the grid and check them with a score.

#include "maker/model/Globals.h"
#include "maker/web/PlayableScript.h"

#include <QStringList>

#include <functional>

namespace maker::web {

// The page's lines from the state as the writer leaves it: clues numbered and hint forms made.
// In order: the head, the browser check and address functions, the variables and templates,
// the display and entry functions, ReplaceStuff and the case tables, the data arrays L, C, G,
// A and D, the remaining utilities with start-up and checking, the end and the frameset.
// The web export's page unless another variant is given.
QStringList playablePageLines(const GlobalsModule &g);
QStringList playablePageLines(const GlobalsModule &g, const PlayableVariant &page);

// The export both playable pages run on the state: the kind's test, the save dialog (in
// Documents before any other dialog), the clue numbering and hint forms, then the page's lines
// through one atomic save. False only when the chosen file could not be written (reported
// already).
bool exportPlayablePage(GlobalsModule &g, const std::function<QStringList(const GlobalsModule &)> &pageLines);

// The data arrays alone: answer letters (in the page's capitals), clue numbers, the solver's
// empty letters, and the Across and Down clue texts by clue number.
QStringList playableDataLines(const GlobalsModule &g, const PlayableVariant &page);

} // namespace maker::web
