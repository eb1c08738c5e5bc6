#pragma once
// The editor window's operation that reads the worksheet kinds' own word list: the input list
// Globals.fwords that the find-a-word, clueless, scramble, definition and jumble sheets take
// their words from. MainWindow1 inherits it, so that MainWindow1::instance()->LoadFlist() reads
// as ever; it touches only the state, the second-grid fills and the dialogs, so it runs without
// a window.

#include <QString>

namespace maker {

class WorksheetWordLists
{
public:
    // Asks for a word-list file and makes its lines, upper-cased and sorted, the input list
    // (Globals.fwords 1..fwcnt; the lists' clues emptied), then prepares the kind that was
    // current when it was called from that list: the second grid built, or the sheet's list
    // filled. A cancelled dialog prepares the kind from the list as it was. The chosen file, or
    // empty when nothing was read (cancelled, or a file that could not be read and changed
    // nothing): the caller then stops.
    static QString LoadFlist();
};

} // namespace maker
