#pragma once
// The frameset playable page: a frameset document (base name + "main.htm") of a feedback frame
// (base name + "w.htm") above a code frame (base name + "c.htm", FramesetCodeFrame.h) in the
// folder of the chosen file, then a solution page of its own (FramesetSolution.h). The chosen
// file itself is never written: it gives the folder and the base name.

#include "maker/model/Globals.h"

#include <QString>
#include <QStringList>

namespace maker::web {

// The chosen file's name up to its first "." (the whole name without one; empty when it
// begins with one).
QString framesetBaseName(const QString &chosenPath);

// The frameset document: the two frames, their sources named from the base name.
QStringList framesetMainLines(const QString &baseName);
// The feedback frame's first page: the product name on the title colour, the instructions on
// the background colour.
QStringList feedbackFrameLines(const GlobalsModule &g);

} // namespace maker::web
