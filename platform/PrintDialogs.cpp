// The print and page-setup dialogs of the dialog seam, and their scripted answers.
#include "platform/Dialogs.h"

#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace platform {

namespace {
// The page range fields need bounds; no job comes near this many sheets.
constexpr int kMostPages = 9999;
} // namespace

bool Dialogs::showPrintDialog(QPrinter &printer, QWidget *parent)
{
    if (DialogScript *script = DialogScript::active())
        return script->takePrintAnswer(printer);

    QPrintDialog dialog(&printer, parent);
    dialog.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, kMostPages);
    return dialog.exec() == QDialog::Accepted;
}

bool Dialogs::showPageSetupDialog(QPrinter &printer, QWidget *parent)
{
    if (DialogScript *script = DialogScript::active())
        return script->takePageSetupAnswer();
    QPageSetupDialog dialog(&printer, parent);
    dialog.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    return dialog.exec() == QDialog::Accepted;
}

void DialogScript::answerPrint(const QString &pdfPath, int fromPage, int toPage)
{
    printAnswers_.push_back({pdfPath, fromPage, toPage});
}

void DialogScript::cancelPrint()
{
    printAnswers_.push_back({});
}

void DialogScript::answerPageSetup(bool confirmed)
{
    pageSetupAnswers_.push_back(confirmed);
}

bool DialogScript::takePageSetupAnswer()
{
    ++pageSetupDialogs_;
    if (pageSetupAnswers_.empty())
        return true;
    const bool confirmed = pageSetupAnswers_.front();
    pageSetupAnswers_.pop_front();
    return confirmed;
}

bool DialogScript::takePrintAnswer(QPrinter &printer)
{
    ++printDialogs_;
    if (printAnswers_.empty())
        return false;
    const PrintAnswer answer = printAnswers_.front();
    printAnswers_.pop_front();
    if (answer.pdfPath.isEmpty())
        return false;

    // What a user does in the dialog with no printer set up: "Print to File (PDF)".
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

} // namespace platform
