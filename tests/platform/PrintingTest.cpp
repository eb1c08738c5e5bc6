// The printer's sheets on a real PDF printer, its setup string and the stop request.
#include "platform/Dialogs.h"
#include "platform/widgets/PrintDialogs.h"
#include "platform/Graphics.h"
#include "platform/widgets/Printing.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QFontInfo>
#include <QPrinter>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A printer as the scripted print dialog leaves it: PDF output to path, with the range given.
void printTo(QPrinter &printer, const QString &path, int from = 0, int to = 0)
{
    DialogScript script;
    script.answerPrint(path, from, to);
    ASSERT_TRUE(PrintDialogs::showPrintDialog(printer));
}

} // namespace

TEST(PrinterSheets, EachSentSheetIsOnePdfPageAndAClearedSheetNeverPrints)
{
    testsupport::TempDir dir;
    const QString path = dir.path("sheets.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printTo(printer, path, 2, 3);
    {
        auto g = printerSheets(printer);
        EXPECT_EQ(g->FirstPage(), 2);
        EXPECT_EQ(g->LastPage(), 3);
        EXPECT_EQ(g->Width(), qFloor(printer.pageRect(QPrinter::Point).width() + 1e-6));
        g->TextFont("Arial");
        g->TextSize(12);
        g->DrawString("Drawn and cleared", 20, 40);
        g->ClearRect(0, 0, g->Width(), g->Height());
        g->DrawString("First printed sheet", 20, 40);
        // Every sheet draws in the font set before it began.
        EXPECT_EQ(QFontInfo(g->painter().font()).family(), "Liberation Sans");
        g->DrawRect(20, 60, 100, 40);
        g->NextPage();
        g->DrawString("Last printed sheet", 20, 40);
        EXPECT_EQ(QFontInfo(g->painter().font()).family(), "Liberation Sans");
    }
    const QStringList pages = testsupport::pdfPages(path);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("First printed sheet"));
    EXPECT_FALSE(pages[0].contains("Drawn and cleared"));
    EXPECT_TRUE(pages[1].contains("Last printed sheet"));
}

TEST(PrinterSheets, AJobThatSendsNothingWritesNothing)
{
    testsupport::TempDir dir;
    const QString path = dir.path("nothing.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printTo(printer, path);
    {
        auto g = printerSheets(printer);
        EXPECT_EQ(g->LastPage(), Graphics::kAllPages);
        g->DrawString("Never sent", 20, 40);
        g->Release(false);
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(PrinterSheets, AnUnwritableOutputStopsTheSurfaceAndSaysSo)
{
    QPrinter printer(QPrinter::HighResolution);
    printTo(printer, "/nonexistent-folder/out.pdf");
    auto g = printerSheets(printer);
    g->DrawString("Sheet", 20, 40);
    g->NextPage();
    EXPECT_TRUE(g->OutputFailed());
    EXPECT_TRUE(g->Released());
}

TEST(Printing, TheSetupStringCarriesPaperAndOrientation)
{
    QPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Landscape);
    const QString setup = printerSetupString(printer);

    QPrinter other;
    other.setPageSize(QPageSize(QPageSize::A4));
    applyPrinterSetupString(other, setup);
    EXPECT_EQ(other.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(other.pageLayout().orientation(), QPageLayout::Landscape);

    applyPrinterSetupString(other, "not a setup string");
    EXPECT_EQ(other.pageLayout().pageSize().id(), QPageSize::Letter);
}

TEST(Printing, TheStopRequestIsFalseUnlessATestAsksForIt)
{
    EXPECT_FALSE(UserCancelled());
    SetUserCancelTest([] { return true; });
    EXPECT_TRUE(UserCancelled());
    SetUserCancelTest({});
    EXPECT_FALSE(UserCancelled());
}
