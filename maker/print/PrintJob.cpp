// The print job every print-option window starts: one report, run through the print dialog
// and released when it is done, which completes the printout.
#include "maker/model/Globals.h"
#include "maker/print/CrosswordReport.h"
#include "maker/print/PrintPages.h"

namespace maker {

void PrintPages::PrintGPage(GlobalsModule &state)
{
    CrosswordReport report(state);
    // The print dialog stands on its own; no window is handed to it.
    report.Run(true, nullptr);
    if (!report.FinishJob())
        Globals.MessageOkCancel(QStringLiteral("Printing Error"),
                                QStringLiteral("The printout could not be written. Check the printer or the file "
                                               "chosen in the print dialog."),
                                QString());
}

void PrintPages::PrintPreviewPuzzle()
{
}

} // namespace maker
