#pragma once
// The standard message box both programs show through the dialog seam (platform/Dialogs.h).

#include <QString>

namespace platform {

// Heading, explanation and "OK" with the note icon; a non-empty third text adds a "Cancel"
// button (its own text is never shown). Which button closed it is not reported.
void MessageOkCancel(const QString &message, const QString &explanation, const QString &cancel);

} // namespace platform
