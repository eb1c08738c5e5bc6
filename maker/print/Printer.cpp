#include "maker/print/Printer.h"

#include "maker/print/Page.h"
#include "platform/Dialogs.h"
#include "platform/widgets/PrintDialogs.h"
#include "platform/Graphics.h"
#include "platform/widgets/Printing.h"

#include <QPrinter>

namespace maker {

namespace {
constexpr int kUnitsPerInch = 72;
} // namespace

Printer::Printer(const QString &setupString) : mPrinterSetup(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    if (!setupString.isEmpty())
        SetupString(setupString);
}

Printer::~Printer() = default;

QString Printer::SetupString() const
{
    return platform::printerSetupString(*mPrinterSetup);
}

void Printer::SetupString(const QString &setup)
{
    platform::applyPrinterSetupString(*mPrinterSetup, setup);
}

bool Printer::isPrinting()
{
    if (platform::UserCancelled())
        EndPrinting();
    return !mFinished;
}

int Printer::HorizontalResolution() const
{
    return kUnitsPerInch;
}

int Printer::VerticalResolution() const
{
    return kUnitsPerInch;
}

// The paper's edges lie left of and above the printable area's corner, the surface's origin.
int Printer::LeftOffset() const
{
    return static_cast<int>(mPrinterSetup->pageRect(QPrinter::Point).left()
                            - mPrinterSetup->paperRect(QPrinter::Point).left());
}

int Printer::TopOffset() const
{
    return static_cast<int>(mPrinterSetup->pageRect(QPrinter::Point).top()
                            - mPrinterSetup->paperRect(QPrinter::Point).top());
}

std::unique_ptr<Page> Printer::StartPrinting(GlobalsModule &state)
{
    return openJob(state);
}

std::unique_ptr<Page> Printer::StartPrintingWithDialog(GlobalsModule &state, QWidget *parent)
{
    // The dialog stands on its own, as it always has; the parent is not passed on.
    Q_UNUSED(parent);
    if (!platform::PrintDialogs::showPrintDialog(*mPrinterSetup))
        return nullptr;
    return openJob(state);
}

void Printer::PageSetup(QWidget *parent)
{
    platform::PrintDialogs::showPageSetupDialog(*mPrinterSetup, parent);
}

void Printer::EndPrinting()
{
    mFinished = true;
}

std::unique_ptr<Page> Printer::openJob(GlobalsModule &state)
{
    std::unique_ptr<platform::Graphics> surface =
        mSurface ? mSurface(*mPrinterSetup) : platform::printerSheets(*mPrinterSetup);
    if (!surface)
        return nullptr;
    // Read after the dialog: a paper chosen there reaches the page.
    const QRectF paper = mPrinterSetup->paperRect(QPrinter::Point);
    auto page = std::make_unique<Page>(state, std::move(surface), static_cast<int>(paper.height()),
                                       static_cast<int>(paper.width()), *this);
    mFinished = false;
    return page;
}

} // namespace maker
