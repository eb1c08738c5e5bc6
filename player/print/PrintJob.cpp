#include "player/print/PrintJob.h"

#include "player/model/Globals.h"
#include "player/model/PuzzleOps.h"

#include "platform/Dialogs.h"
#include "platform/widgets/PrintDialogs.h"
#include "platform/Graphics.h"
#include "platform/widgets/Printing.h"

#include <QPrinter>

namespace player {

PrintJob::PrintJob() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

PrintJob::~PrintJob() = default;

bool PrintJob::start(GlobalsModule &g, QWidget *dialogParent)
{
    if (!g.settings.isEmpty())
        platform::applyPrinterSetupString(*printer_, g.settings);
    // The page-setup dialog stands on its own.
    else if (platform::PrintDialogs::showPageSetupDialog(*printer_, nullptr))
        g.settings = platform::printerSetupString(*printer_);
    if (!platform::PrintDialogs::showPrintDialog(*printer_, dialogParent))
        return false;
    page_ = platform::printerSheets(*printer_);
    return true;
}

void PrintJob::finish()
{
    if (!page_)
        return;
    page_->Release();
    if (page_->OutputFailed())
        PuzzleOps::MessageOkCancel(QStringLiteral("Printing Error"),
                                   QStringLiteral("The printout could not be written. Check the printer or the file "
                                                  "chosen in the print dialog."),
                                   QString());
}

} // namespace player
