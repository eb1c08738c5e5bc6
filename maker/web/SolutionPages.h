#pragma once
// The solution pages that follow a web page: the title with " Solution", the filled grid and the
// numbered answers, ending with the maker link row. The static page's and the playable page's
// solution pages share one form and differ only where their row of the table in
// SolutionPages.cpp says.

#include "maker/model/Globals.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace maker::web {

enum class SolutionPage {
    OfStaticPage,   // "WebPageSol.html", written by the static page's last step
    OfPlayablePage, // "PlayableWebSol.html", written after the playable page
};

// The page's lines, from the clue numbering as it stands.
QStringList solutionPageLines(const GlobalsModule &g, SolutionPage which);

// What every solution page opens with, up to the grid table's start: the browser's title, the
// title row (the title escaped here, followed by " Solution") in the cell opening given.
QStringList solutionOpeningLines(const QString &browserTitle, const QString &titleCellOpening, const QString &title);
// The filled grid's rows, each cell as cell(x, y) gives it, and the grid table's end.
QStringList solvedGridLines(const GlobalsModule &g, const std::function<QString(int x, int y)> &cell);
// A cell by its letter alone: the letter on letterColour, or grey where no letter stands (a cell
// cut out by a shape included).
QString solvedCellByLetter(const QString &letter, const char *letterColour);

// Asks for the solution page's file, starting where the page before it was stored
// (g.currentdir), and writes it from the state; a cancel writes nothing, a failure is reported.
void writeSolutionPage(GlobalsModule &g, SolutionPage which);

} // namespace maker::web
