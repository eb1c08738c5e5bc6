#pragma once
// The frameset page's code frame (base name + "c.htm"): its script holds the answer letters
// and the clue texts, shows a clicked number's clues in the feedback frame and checks the
// boxes; its body holds the title, the Check and Instructions buttons, the grid of one-letter
// boxes and the Across and Down clue tables.
//
// The letter boxes and the answer letters walk the same cells, row by row within the grid's
// size, letter cells only, so box n of the form "crossword" is checked against entry n.

#include "maker/model/Globals.h"

#include <QString>
#include <QStringList>

namespace maker::web {

// The whole document from the state as the writer leaves it: clues numbered, hint forms made.
QStringList codeFrameLines(const GlobalsModule &g, const QString &baseName);

// Its pieces, in the document's order.
// The head and the script up to its functions: messages, answer letters, clue texts.
QStringList codeFrameDataLines(const GlobalsModule &g);
// The script's functions and tables, the head's end and the body's top up to the grid table.
QStringList codeFrameScriptAndTopLines(const GlobalsModule &g, const QString &baseName);
// The grid rows: a number cell (or an empty one) and a box for each letter cell, two empty cells
// for any other.
QStringList codeFrameGridLines(const GlobalsModule &g);
// The Across and Down clue tables, the maker's link row and the document's end.
QStringList codeFrameClueAndEndLines(const GlobalsModule &g);

} // namespace maker::web
