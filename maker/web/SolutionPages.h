#pragma once
// The solution pages that follow a web page: the title with " Solution", the filled grid and the
// numbered answers, ending with the maker link row. The static page's and the playable page's
// solution pages share one form and differ only where their row of the table in
// SolutionPages.cpp says.

#include "maker/model/Globals.h"

#include <QStringList>

namespace maker::web {

enum class SolutionPage {
    OfStaticPage,   // "WebPageSol.html", written by the static page's last step
    OfPlayablePage, // "PlayableWebSol.html", written after the playable page
};

// The page's lines, from the clue numbering as it stands.
QStringList solutionPageLines(const GlobalsModule &g, SolutionPage which);

// Asks for the solution page's file, starting where the page before it was stored, and writes
// it; a cancel writes nothing, a failure is reported.
void writeSolutionPage(SolutionPage which);

} // namespace maker::web
