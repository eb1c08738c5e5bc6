// Edit > Copy Crossword and Copy Solution: the copy window in the puzzle's or the solution's
// mode (its draft draws the clue numbers from a number size of 10).
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"
#include "maker/printoptions/PrintClipWnd.h"

namespace maker {

void MainWindow1::PrintClipboardCrossword()
{
    PrintClipWnd::instance()->ShowModal(this);
}

bool MainWindow1::_EditCopyCrossword_Action()
{
    Globals.solution = 0;
    PrintClipboardCrossword();
    return false;
}

bool MainWindow1::_EditCopySolution_Action()
{
    Globals.solution = 1;
    PrintClipboardCrossword();
    return false;
}

} // namespace maker
