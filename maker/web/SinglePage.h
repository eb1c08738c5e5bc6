#pragma once
// The single-page playable web page "WebPage.html": one XHTML page whose style sheet, script
// and body are all its own. A solver opens a clue by its number in the grid, types the answer
// into the entry box, and checks: wrong letters are erased, the score drops with every failed
// check, and the page locks when every letter is right or the 300-second count-down runs out.

#include "maker/model/Globals.h"

#include <QString>
#include <QStringList>

namespace maker::web {

// The page's lines from the state as the writer leaves it (clues numbered, hint forms made):
// the prologue and head, the style sheet, the script, the body and the closing lines. The
// background picture's file name, when one was saved beside the page, goes into the style sheet.
QStringList singlePageLines(const GlobalsModule &g, const QString &backgroundName);

// The style sheet, from "<style ...>" to "</style>": 80 rules and 13 comment lines, with the
// background picture named in the body rule when there is one.
QStringList singlePageStyleLines(const QString &backgroundName);
// The body rule's background line for a picture file beside the page: its name percent-encoded,
// so that no name can end the address or the rule.
QString backgroundLine(const QString &fileName);

// The script, from "<script ...>" to "</head>", with the grid's answers and clue numbers.
QStringList singlePageScriptLines(const GlobalsModule &g);
// The script's grid arrays L, CL and G: a square holding a letter gives its letter, its clue
// number and an empty guess; any other square '', '0' and ''.
QStringList singlePageArrayLines(const GlobalsModule &g);

// The body from its start tag to the end of the grid table.
QStringList singlePageGridLines(const GlobalsModule &g);
// The body from the Check button below the grid to the empty submission-form slot.
QStringList singlePageClueLines(const GlobalsModule &g);

// Offers the puzzle's picture as the page's background: asks, then saves it as JPEG where the
// user chooses, the dialog starting in pageFolder. The saved file's name, or empty when there
// is no picture, the user declined, or the picture could not be saved (reported already).
QString saveBackground(const GlobalsModule &g, const QString &pageFolder);

} // namespace maker::web
