// Edit > Copy Crossword and Copy Solution: the copy window in the puzzle's or the solution's
// mode, with the clue numbers drawn from a number size of 10 while it is open.
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"
#include "maker/printoptions/PrintClipWnd.h"

namespace maker {

namespace {

// Runs the copy window with the number size at 10, and gives the user's size back however
// the window ends.
void copyWithNumberSize10(MainWindow1 &window)
{
    struct GiveBack
    {
        int kept = Globals.numbersize;
        ~GiveBack() { Globals.numbersize = kept; }
    } giveBack;
    Globals.numbersize = 10;
    window.PrintClipboardCrossword();
}

} // namespace

void MainWindow1::PrintClipboardCrossword()
{
    PrintClipWnd::instance()->ShowModal(this);
}

bool MainWindow1::_EditCopyCrossword_Action()
{
    Globals.solution = 0;
    copyWithNumberSize10(*this);
    return false;
}

bool MainWindow1::_EditCopySolution_Action()
{
    Globals.solution = 1;
    copyWithNumberSize10(*this);
    return false;
}

} // namespace maker
