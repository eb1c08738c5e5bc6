// The question asked before the puzzle is closed or replaced while it has unsaved changes.
#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"
#include "maker/model/SaveChangesQuestion.h"

namespace maker {

bool GlobalsModule::askToSaveChanges(SaveOccasion occasion)
{
    const bool somethingToLose = occasion == SaveOccasion::ReplacingAnyChange ? gsavecrossword : hasChangesToSave();
    if (!somethingToLose)
        return true;

    // A save made from the prompt before a replacement must not end the program, as one from
    // the closing prompt does.
    if (occasion != SaveOccasion::Closing)
        saveaction = 2;
    // A prompt closed without an answer must not act on an earlier one.
    ButtonPressed.clear();
    askSaveChanges();

    if (ButtonPressed.compare(QLatin1String("DontSave"), Qt::CaseInsensitive) == 0)
        return true;
    if (ButtonPressed.compare(QLatin1String("Save"), Qt::CaseInsensitive) == 0)
        // A save that did not happen (its dialog cancelled, the write failed) stops the command
        // as Cancel does: going on would throw the unsaved puzzle away.
        return totalwords <= 0 || DocumentOps::SaveKV();
    return false;
}

bool GlobalsModule::SaveCheck()
{
    return askToSaveChanges(SaveOccasion::Closing);
}

} // namespace maker
