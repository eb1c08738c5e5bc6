#pragma once
// The printer's services beside its drawing surface (Graphics::printerSheets) and its dialogs
// (Dialogs): the settings' setup string and the user's request to stop a job.

#include <QString>

#include <functional>

class QPrinter;

namespace platform {

// The printer settings as one opaque line of text (printer, paper, orientation), and back.
// Text that is not such a line changes nothing.
QString printerSetupString(const QPrinter &printer);
void applyPrinterSetupString(QPrinter &printer, const QString &setup);

// Whether the user has asked to stop the running print job. Qt raises no such request while a
// job paints, so the answer is false unless a test has installed a stop test of its own.
bool UserCancelled();
// Installs the test UserCancelled asks; an empty one restores normal running.
void SetUserCancelTest(std::function<bool()> test);

} // namespace platform
