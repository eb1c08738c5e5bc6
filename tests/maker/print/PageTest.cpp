// The page: its geometry and bands, the line advance and its page break, the page range of
// the print dialog, the page-number placeholder, a stop request, and the column line advance.
#include "PrintFixture.h"

#include "support/MakerTest.h"

#include <gtest/gtest.h>

using maker::Globals;
using maker::Page;
using platform::GraphicsTraceItem;

namespace {

class PageTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        printtest::printSettings();
        Globals.printborder = false; // sheets without frames: only what a test draws
    }
    void TearDown() override { platform::SetUserCancelTest({}); }

    // A font whose ascent is 9 units, so a line is 12 units high.
    static void lineOf12(Page &page)
    {
        page.FontName(QStringLiteral("Arial"));
        page.FontSize(10);
    }

    // Draws a marker on the sheet, then breaks to the next one.
    static void fillSheet(Page &page, const QString &marker)
    {
        page.DrawLeft(marker);
        page.CurrentLine = page.BodyLastLine();
        page.NextLine(1.0);
    }
};

} // namespace

TEST_F(PageTest, TheReportsMarginsAndBandsOnLetterPaperGiveTheWorkedNumbers)
{
    printtest::TraceJob job;
    Page &page = job.openWithReportBands();
    lineOf12(page);

    EXPECT_EQ(page.PrintAreaLeft(), 3);
    EXPECT_EQ(page.PrintAreaTop(), 10);
    EXPECT_EQ(page.PrintAreaWidth(), 568);
    EXPECT_EQ(page.PrintAreaHeight(), 727);
    EXPECT_EQ(page.PrintAreaRight(), 571);
    EXPECT_EQ(page.PrintAreaBottom(), 737);
    EXPECT_EQ(page.HeaderTop(), 10);
    EXPECT_EQ(page.HeaderBottom(), 31);
    EXPECT_EQ(page.BodyTop(), 32);
    EXPECT_EQ(page.BodyBottom(), 700);
    EXPECT_EQ(page.FooterTop(), 701);
    EXPECT_EQ(page.FooterBottom(), 736);
    EXPECT_EQ(page.BodyLastLine(), 697);
    EXPECT_EQ(page.BodyFirstLine(), 44);

    // The renderers' view of the page carries the same print area.
    const maker::PageArea &area = page.area();
    EXPECT_EQ(area.PrintAreaLeft, 3);
    EXPECT_EQ(area.PrintAreaWidth, 568);
}

TEST_F(PageTest, InitialMarginsOfOneInchAndBandsWithoutHeight)
{
    printtest::TraceJob job;
    Page &page = job.open();
    EXPECT_EQ(page.PrintAreaLeft(), 54);
    EXPECT_EQ(page.PrintAreaTop(), 54);
    EXPECT_EQ(page.PrintAreaWidth(), 468);
    EXPECT_EQ(page.PrintAreaHeight(), 648);
    EXPECT_EQ(page.HeaderBottom(), 54);
    EXPECT_EQ(page.BodyTop(), 55);
    EXPECT_EQ(page.BodyBottom(), 701);
    EXPECT_EQ(page.FooterTop(), 702);
    EXPECT_EQ(page.FooterBottom(), 701);
}

TEST_F(PageTest, NextLineMovesDownUntilTheLastBodyLineAndBreaksOnePixelFurther)
{
    printtest::TraceJob job;
    Page &page = job.openWithReportBands();
    lineOf12(page);

    page.NextLine(1.0); // counts from 0, not from the first body line
    EXPECT_EQ(page.CurrentLine, 12);
    page.CurrentLine = 100;
    page.NextLine(1.5);
    EXPECT_EQ(page.CurrentLine, 118);

    page.CurrentLine = 685;
    page.NextLine(1.0);
    EXPECT_EQ(page.CurrentLine, 697);
    EXPECT_EQ(job.trace.ofKind(GraphicsTraceItem::PageBreak).size(), 0u);

    page.CurrentLine = 686;
    page.CurrentLineAcross = 300;
    page.NextLine(1.0);
    EXPECT_EQ(job.trace.ofKind(GraphicsTraceItem::PageBreak).size(), 1u);
    EXPECT_EQ(page.CurrentLine, 64);
    EXPECT_EQ(page.CurrentLineAcross, 64);
    EXPECT_EQ(page.CurrentLineDown, 64);
    EXPECT_EQ(page.ReplaceConstants(QStringLiteral("*PageNumber*")), QStringLiteral("2"));
}

TEST_F(PageTest, ThePageNumberPlaceholderTakesTheSheetNumber)
{
    printtest::TraceJob job;
    Page &page = job.openWithReportBands();
    fillSheet(page, QStringLiteral("one"));
    fillSheet(page, QStringLiteral("two"));
    EXPECT_EQ(page.ReplaceConstants(QStringLiteral("Sheet *PageNumber* (*PageNumber*)")), QStringLiteral("Sheet 3 (3)"));
    EXPECT_EQ(page.ReplaceConstants(QStringLiteral("No number")), QStringLiteral("No number"));
}

TEST_F(PageTest, ARangeOfOneToOneLetsGoOfTheSurfaceAtTheFirstBreak)
{
    Globals.printborder = true;
    Globals.footer = QStringLiteral("Page *PageNumber*");
    printtest::TraceJob job(1, 1);
    Page &page = job.openWithReportBands();
    page.Footer.TextCenter = Globals.footer;

    fillSheet(page, QStringLiteral("sheet 1"));
    EXPECT_EQ(page.g, nullptr);
    const int line = page.CurrentLine;
    const std::size_t traced = job.trace.items().size();

    // The rest of a three-sheet job: nothing is drawn, no sheet is turned, the line stays.
    page.DrawLeft(QStringLiteral("sheet 2"));
    page.NextLine(1.0);
    page.DrawLeft(QStringLiteral("sheet 3"));
    page.NextLine(1.0);
    page.DrawCenter(QStringLiteral("late"));
    page.DrawHeaderAndFooter();
    EXPECT_EQ(page.CurrentLine, line);
    EXPECT_EQ(job.trace.items().size(), traced);
    job.finish();

    // The first sheet's frame is the report's; the page sends it as drawn.
    const auto sent = job.trace.sentSheets();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], QStringList{"sheet 1"});
}

TEST_F(PageTest, ARangeOfTwoToThreeClearsTheFirstSheetAndPrintsTheNextTwo)
{
    Globals.printborder = true;
    printtest::TraceJob job(2, 3);
    Page &page = job.openWithReportBands();
    page.Footer.TextCenter = QStringLiteral("Page *PageNumber*");

    fillSheet(page, QStringLiteral("sheet 1"));
    fillSheet(page, QStringLiteral("sheet 2"));
    ASSERT_NE(page.g, nullptr);
    fillSheet(page, QStringLiteral("sheet 3")); // the range's last sheet: the surface goes
    EXPECT_EQ(page.g, nullptr);
    job.finish();

    const auto sent = job.trace.sentSheets();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].contains(QStringLiteral("sheet 2")));
    EXPECT_TRUE(sent[0].contains(QStringLiteral("Page 2")));
    EXPECT_FALSE(sent[0].contains(QStringLiteral("sheet 1")));
    EXPECT_TRUE(sent[1].contains(QStringLiteral("sheet 3")));
    EXPECT_TRUE(sent[1].contains(QStringLiteral("Page 3")));
}

TEST_F(PageTest, TheLastSheetPrintsAtTheEndOnlyWhenItLiesInTheRange)
{
    {
        printtest::TraceJob job(2, 3);
        Page &page = job.openWithReportBands();
        fillSheet(page, QStringLiteral("sheet 1"));
        page.DrawLeft(QStringLiteral("sheet 2"));
        job.finish();
        ASSERT_EQ(job.trace.sentSheets().size(), 1u);
        EXPECT_EQ(job.trace.sentSheets()[0], QStringList{"sheet 2"});
    }
    {
        printtest::TraceJob job(3, 3);
        Page &page = job.openWithReportBands();
        fillSheet(page, QStringLiteral("sheet 1"));
        page.DrawLeft(QStringLiteral("sheet 2"));
        job.finish();
        EXPECT_TRUE(job.trace.sentSheets().empty());
    }
}

TEST_F(PageTest, AStopRequestEndsTheJobForGoodAndNoSheetIsTurned)
{
    printtest::TraceJob job;
    Page &page = job.openWithReportBands();
    EXPECT_TRUE(job.printer->isPrinting());

    platform::SetUserCancelTest([] { return true; });
    page.CurrentLine = page.BodyLastLine();
    page.NextLine(1.0);
    EXPECT_EQ(page.CurrentLine, page.BodyLastLine());
    EXPECT_EQ(job.trace.ofKind(GraphicsTraceItem::PageBreak).size(), 0u);

    platform::SetUserCancelTest({});
    EXPECT_FALSE(job.printer->isPrinting());
    page.NextLine(1.0);
    EXPECT_EQ(job.trace.ofKind(GraphicsTraceItem::PageBreak).size(), 0u);
}

TEST_F(PageTest, TheColumnsWaitForEachOtherBeforeTheMainLineMoves)
{
    printtest::TraceJob job;
    Page &page = job.openWithReportBands();
    lineOf12(page);
    Globals.cluecolumns = 2;
    page.CurrentLine = 200;
    page.PrintAcross = true;
    page.PrintDown = true;

    page.NextLineDColumn(QString());
    EXPECT_FALSE(page.PrintDown);
    EXPECT_TRUE(page.PrintAcross);
    EXPECT_EQ(page.CurrentLine, 200);

    page.NextLineAColumn(QString()); // both wait: one line on, both try again
    EXPECT_EQ(page.CurrentLine, 212);
    EXPECT_TRUE(page.PrintAcross);
    EXPECT_TRUE(page.PrintDown);

    page.NextLineAColumn(QString());
    EXPECT_FALSE(page.PrintAcross);
    EXPECT_TRUE(page.PrintDown);
    EXPECT_EQ(page.CurrentLine, 212);

    // A finished down list lets the across column turn the line on its own.
    page.downcomplete = true;
    page.NextLineAColumn(QString());
    EXPECT_EQ(page.CurrentLine, 224);

    // In one column every wait moves the main line.
    Globals.cluecolumns = 1;
    page.NextLineAColumn(QString());
    EXPECT_EQ(page.CurrentLine, 236);
}

TEST_F(PageTest, NextLineColumnMovesTheCursorOfItsLayout)
{
    printtest::TraceJob job;
    Page &page = job.openWithReportBands();
    page.ColumnWidthPixels = 223;
    page.CurrentLineAcross = 100;
    page.CurrentLineDown = 100;
    page.PrintAcross = true;
    page.PrintDown = true;
    const int line = page.g->StringHeight(QStringLiteral("Test"), 223);

    Globals.cluecolumns = 1;
    page.NextLineColumn(QStringLiteral("Down"), QStringLiteral("Test"));
    EXPECT_EQ(page.CurrentLineAcross, 100 + line);
    EXPECT_EQ(page.CurrentLineDown, 100);

    Globals.cluecolumns = 2;
    page.NextLineColumn(QStringLiteral("Down"), QStringLiteral("Test"));
    EXPECT_EQ(page.CurrentLineDown, 100 + line);
    page.NextLineColumn(QStringLiteral("Sideways"), QStringLiteral("Test"));
    EXPECT_EQ(page.CurrentLineAcross, 100 + line);
    EXPECT_EQ(page.CurrentLineDown, 100 + line);
}
