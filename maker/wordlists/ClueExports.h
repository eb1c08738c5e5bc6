#pragma once
// The editor window's export of the formatted clues: the numbered across and down clues, each
// with its answer's length. MainWindow1 inherits it, so MainWindow1::instance() reaches it as
// ever; it touches only the state and the dialogs, so the clue-entry window calls it without
// reaching the editor window.

namespace maker {

class ClueExports
{
public:
    // Asks for a file and writes the clues of the placed words (Globals.clist) to it; a
    // cancelled dialog writes nothing. Named apart from the menu item's accessor
    // ExportFormattedClues(), which holds the plain name.
    static void ExportFormattedCluesFile();
};

} // namespace maker
