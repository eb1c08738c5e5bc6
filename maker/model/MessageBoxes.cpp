// The maker's shared message boxes. Each call builds its own dialog, shows it application-modal
// with the note icon and no title, and drops it when the call returns.
#include "Globals.h"

#include "platform/Dialogs.h"
#include "platform/MessageOkCancel.h"

namespace maker {

void GlobalsModule::MessageOkCancel(const QString &message, const QString &explanation, const QString &cancel)
{
    platform::MessageOkCancel(message, explanation, cancel);
}

int GlobalsModule::MessageSelect(const QString &message, const QString &explanation, const QString &cancel,
                                 const QString &actionCaption, const QString &cancelCaption,
                                 const QString &alternateCaption)
{
    platform::MessageDialogSpec spec;
    spec.message = message;
    spec.explanation = explanation;
    spec.icon = platform::MessageDialogSpec::Note;
    spec.actionCaption = actionCaption;
    if (!cancel.isEmpty()) {
        spec.cancelVisible = true;
        spec.cancelCaption = cancelCaption;
    }
    spec.alternateVisible = true;
    spec.alternateCaption = alternateCaption;

    switch (platform::Dialogs::showMessage(spec)) {
    case platform::MessageAction:
        return 1;
    case platform::MessageCancel:
        return spec.cancelVisible ? 2 : 0;
    case platform::MessageAlternate:
        return 3;
    default:
        return 0;
    }
}

void GlobalsModule::CheckVersion()
{
}

} // namespace maker
