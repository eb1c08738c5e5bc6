#pragma once
// The frameset page's solution page: the title, the filled grid and a four-column WORDLIST of
// the placed words, ending with the maker's link row. Fixed colours: the web page options play
// no part.

#include "maker/model/Globals.h"

#include <QStringList>

namespace maker::web {

QStringList framesetSolutionLines(const GlobalsModule &g);

// Asks for the solution page's file (base name + "Sol.htm" suggested), starting at the file
// chosen for the frameset (g.currentdir), and writes it from the state; a cancel writes nothing,
// a failure is reported.
void writeFramesetSolution(GlobalsModule &g, const QString &baseName);

} // namespace maker::web
