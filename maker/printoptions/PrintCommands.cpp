// File > Print and the print tool: the crossword's print options, for a puzzle with placed
// words.
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"
#include "maker/printoptions/PrintOptionsTable.h"

namespace maker {

bool MainWindow1::_FilePrint_Action()
{
    if (Globals.totalwords < 1) {
        Globals.MessageOkCancel(QStringLiteral("Printing Error"), QStringLiteral("There is no Puzzle to Print yet."),
                                QString());
        return false;
    }
    // The window opens with the document's own title and instructions.
    Globals.worksheet = PuzzleKind::Crossword;
    showPrintOptions(Globals.worksheet, this);
    return false;
}

} // namespace maker
