#include "platform/MessageOkCancel.h"

#include "platform/Dialogs.h"

namespace platform {

void MessageOkCancel(const QString &message, const QString &explanation, const QString &cancel)
{
    MessageDialogSpec spec;
    spec.message = message;
    spec.explanation = explanation;
    spec.icon = MessageDialogSpec::Note;
    spec.actionCaption = QStringLiteral("OK");
    if (!cancel.isEmpty()) {
        spec.cancelVisible = true;
        spec.cancelCaption = QStringLiteral("Cancel");
    }
    Dialogs::showMessage(spec);
}

} // namespace platform
