// The question asked before the main window closes while the puzzle has unsaved changes.
#include "maker/app/SaveChanges.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"

namespace maker {

bool GlobalsModule::SaveCheck()
{
    if (!hasChangesToSave())
        return true;

    MainWindow1 *window = MainWindow1::instance();
    SaveChanges::instance()->ShowModalWithin(window);
    if (ButtonPressed == QLatin1String("Save"))
        // Closing goes ahead only when the document was really written: a cancelled Save As
        // or a failed write keeps the window open with the puzzle in it.
        return window->SaveKV();
    if (ButtonPressed == QLatin1String("DontSave"))
        return true;
    return false;
}

} // namespace maker
