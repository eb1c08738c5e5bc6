#pragma once
// The print and page-setup dialogs of the dialog seam. They live with the printer, above the
// window-free layers; a DialogScript answers them in tests as it answers the other dialogs.

class QPrinter;
class QWidget;

namespace platform {

class PrintDialogs
{
public:
    // The print dialog for the printer, offering a page range: modal within the parent when one
    // is given, else on its own (attached to no window). True when the user confirmed: the
    // printer then holds the choice of printer, paper, output file and page range (a "to" page
    // of 0 meaning every page).
    static bool showPrintDialog(QPrinter &printer, QWidget *parent = nullptr);
    // The page-setup dialog for the printer, attached to the parent (none: on its own); the
    // printer keeps what the dialog leaves in it. True when the user confirmed it.
    static bool showPageSetupDialog(QPrinter &printer, QWidget *parent);
};

} // namespace platform
