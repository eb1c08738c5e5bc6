#pragma once
// The script arrays that carry a grid into a page, a row of the grid a line: every playable
// page writes its answers, clue numbers and the solver's empty letters this way.

#include "maker/model/Globals.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace maker::web {

// What one square holds in an array, from the grid cell's text and its column x and row y
// (both from 1); already escaped for a single-quoted script string.
using GridEntry = std::function<QString(const QString &letter, int x, int y)>;

// "Name = new Array();" then "Name[r] = new Array('..','..');" for each grid row r from 0, with
// one quoted entry a column, left to right, and no spaces.
QStringList gridArrayLines(const GlobalsModule &g, const QString &name, const GridEntry &entry);

} // namespace maker::web
