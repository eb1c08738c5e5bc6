#include "platform/widgets/Printing.h"

#include "platform/Graphics.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>

#include <cmath>

namespace platform {

namespace {

const QString kSetupTag = QStringLiteral("printer-setup-1");
const QChar kSeparator = u'\t';

std::function<bool()> &cancelTest()
{
    static std::function<bool()> test;
    return test;
}

} // namespace

std::unique_ptr<Graphics> printerSheets(QPrinter &printer)
{
    const QRectF area = printer.pageRect(QPrinter::Point);
    // Qt leaves the range to the program; a "to" page of 0 means every page.
    const bool range = printer.printRange() == QPrinter::PageRange;
    const int first = range && printer.fromPage() > 0 ? printer.fromPage() : 1;
    const int last = range && printer.toPage() > 0 ? printer.toPage() : Graphics::kAllPages;
    return Graphics::pagedSheets(printer, printer.resolution(), static_cast<int>(std::floor(area.width() + 1e-6)),
                                 static_cast<int>(std::floor(area.height() + 1e-6)), first, last);
}

QString printerSetupString(const QPrinter &printer)
{
    const QPageLayout layout = printer.pageLayout();
    return QStringList{kSetupTag, printer.printerName(), layout.pageSize().key(),
                       QString::number(static_cast<int>(layout.orientation()))}
        .join(kSeparator);
}

void applyPrinterSetupString(QPrinter &printer, const QString &setup)
{
    const QStringList fields = setup.split(kSeparator);
    if (fields.size() != 4 || fields.at(0) != kSetupTag)
        return;
    if (!fields.at(1).isEmpty())
        printer.setPrinterName(fields.at(1));
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const QPageSize candidate(static_cast<QPageSize::PageSizeId>(id));
        if (candidate.key() == fields.at(2)) {
            printer.setPageSize(candidate);
            break;
        }
    }
    printer.setPageOrientation(fields.at(3) == QLatin1String("1") ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool UserCancelled()
{
    const std::function<bool()> &test = cancelTest();
    return test && test();
}

void SetUserCancelTest(std::function<bool()> test)
{
    cancelTest() = std::move(test);
}

} // namespace platform
