// The question asked before the main window closes while the puzzle has unsaved changes.
#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"
#include "maker/model/SaveChangesQuestion.h"

namespace maker {

bool GlobalsModule::SaveCheck()
{
    if (!hasChangesToSave())
        return true;

    askSaveChanges();
    if (ButtonPressed == QLatin1String("Save"))
        // Closing goes ahead only when the document was really written: a cancelled Save As
        // or a failed write keeps the window open with the puzzle in it.
        return DocumentOps::SaveKV();
    if (ButtonPressed == QLatin1String("DontSave"))
        return true;
    return false;
}

} // namespace maker
