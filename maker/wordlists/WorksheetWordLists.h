#pragma once
// The editor window's operations that read a word-list file into the puzzle: Loadlist builds a
// new crossword from it, LoadFlist makes it the worksheet kinds' own input list Globals.fwords,
// which the find-a-word, clueless, scramble, definition and jumble sheets take their words from.
// MainWindow1 inherits them, so that MainWindow1::instance()->LoadFlist() reads as ever; they
// touch only the state, the editor view, the generator and the dialogs, so they run without a
// window (the puzzle request window reaches both this way).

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

    // Asks for a word-list file and builds a new crossword from it, longest words first; asks
    // about unsaved changes before its dialog. True when a new crossword was built (false when
    // the question or the dialog was cancelled, or the file gave no word).
    static bool Loadlist();
};

} // namespace maker
