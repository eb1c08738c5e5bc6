// The print and page-setup dialogs, and how a scripted answer is applied to the printer.
#include "platform/widgets/PrintDialogs.h"

#include "platform/Dialogs.h"

#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace platform {

namespace {
// The page range fields need bounds; no job comes near this many sheets.
constexpr int kMostPages = 9999;

// What a user does in the dialog with no printer set up: "Print to File (PDF)".
bool applyScriptedPrint(const ScriptedPrint &answer, QPrinter &printer)
{
    if (answer.pdfPath.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QFileInfo(answer.pdfPath).absoluteFilePath());
    if (answer.fromPage > 0 && answer.toPage >= answer.fromPage) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(answer.fromPage, answer.toPage);
    } else {
        printer.setPrintRange(QPrinter::AllPages);
    }
    return true;
}
} // namespace

bool PrintDialogs::showPrintDialog(QPrinter &printer, QWidget *parent)
{
    if (DialogScript *script = DialogScript::active())
        return applyScriptedPrint(script->takePrintAnswer(), printer);

    QPrintDialog dialog(&printer, parent);
    dialog.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, kMostPages);
    return dialog.exec() == QDialog::Accepted;
}

bool PrintDialogs::showPageSetupDialog(QPrinter &printer, QWidget *parent)
{
    if (DialogScript *script = DialogScript::active())
        return script->takePageSetupAnswer();
    QPageSetupDialog dialog(&printer, parent);
    dialog.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace platform
