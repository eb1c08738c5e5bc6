// Edit > Preferences...: the one preferences window, over the editor window.
#include "maker/mainwindow/MainWindow1.h"
#include "maker/prefs/PreferenceWnd.h"

namespace maker {

bool MainWindow1::_Preferences_Action()
{
    // An open window keeps what the user has done in it: only its opening loads Globals.
    PreferenceWnd::instance()->ShowOver(this);
    return false;
}

} // namespace maker
