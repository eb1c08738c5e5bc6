#pragma once
// The printer's services beside its dialogs (PrintDialogs): its drawing surface, the settings'
// setup string and the user's request to stop a job.

#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace platform {

class Graphics;

// The sheets of a print job on the printer, the size of its printable area, with the page range
// chosen in its print dialog (Graphics::pagedSheets). The printer must outlive the surface.
std::unique_ptr<Graphics> printerSheets(QPrinter &printer);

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
