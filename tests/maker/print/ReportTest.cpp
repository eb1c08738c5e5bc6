// The report: the order of its events and the page set-up (margins, date header, footer and
// clue columns).
#include "PrintFixture.h"
#include "platform/Dialogs.h"

#include <QDate>
#include <QLocale>
#include "support/MakerTest.h"

#include <gtest/gtest.h>

using formats::PuzzleKind;
using maker::Globals;
using maker::Page;
using platform::GraphicsTraceItem;

namespace {

// Records the events a run raises; its body fills three sheets.
class EventLog : public maker::ReportTemplate
{
public:
    explicit EventLog(platform::GraphicsTrace &trace) : maker::ReportTemplate(maker::Globals)
    {
        myPrinter = printtest::tracePrinter(trace);
    }
    QStringList events;

protected:
    void DefineMargins() override { events << "DefineMargins"; }
    void DefineHeaders() override { events << "DefineHeaders"; }
    void DefineFooters() override { events << "DefineFooters"; }
    void DefineColumns() override { events << "DefineColumns"; }
    void DrawBord() override { events << "DrawBord"; }
    void DrawTitle() override { events << "DrawTitle"; }
    void DrawBody() override
    {
        events << "DrawBody";
        for (int sheet = 1; sheet <= 2; ++sheet) {
            myPage->CurrentLine = myPage->BodyLastLine();
            myPage->NextLine(1.0);
        }
    }
};

class ReportTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        printtest::printSettings();
        // The code words with no jumble word: the sheet draws only its headings, which these
        // tests of the report's own drawing never look at.
        Globals.worksheet = PuzzleKind::CodeWords;
        Globals.printborder = false;
        Globals.printfooter = false;
        Globals.PrintDate = false;
    }

    // Runs the report without a dialog; its page stays open for the test.
    printtest::ReportRun &run()
    {
        report = std::make_unique<printtest::ReportRun>(trace);
        report->Run(false, nullptr);
        return *report;
    }

    platform::GraphicsTrace trace;
    std::unique_ptr<printtest::ReportRun> report;
};

} // namespace

TEST_F(ReportTest, RunRaisesEachEventOnceInItsOrderAndACancelledDialogNone)
{
    platform::GraphicsTrace sheets;
    EventLog log(sheets);
    log.Run(false, nullptr);
    EXPECT_EQ(log.events, (QStringList{"DefineMargins", "DefineHeaders", "DefineFooters", "DefineColumns",
                                       "DrawBord", "DrawTitle", "DrawBody"}));
    EXPECT_EQ(sheets.ofKind(GraphicsTraceItem::PageBreak).size(), 2u) << "the printer set before was used";
    EXPECT_FALSE(log.myPrinter->isPrinting()) << "the job was ended";

    platform::DialogScript script;
    script.cancelPrint();
    EventLog cancelled(sheets);
    cancelled.Run(true, nullptr);
    EXPECT_TRUE(cancelled.events.isEmpty());
    EXPECT_EQ(script.printDialogs(), 1);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(ReportTest, TheClueColumnsFollowTheLayout)
{
    struct Case
    {
        int layout;
        std::vector<int> widths;
    };
    const Case cases[] = {{1, {36, 468}}, {2, {36, 237, 32, 237}}, {3, {36, 237, 32, 237}}, {0, {}}, {4, {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.layout);
        Globals.cluecolumns = c.layout;
        Page &page = *run().page();
        std::vector<int> widths;
        for (const maker::Column &column : page.Columns)
            widths.push_back(column.Width);
        EXPECT_EQ(widths, c.widths);
        if (!c.widths.empty()) {
            EXPECT_EQ(page.Columns[0].Alignment, 2);
            EXPECT_EQ(page.Columns[1].Name, Globals.acrosstitle);
            EXPECT_EQ(page.Columns[1].Pad, 7);
        }
        if (c.widths.size() == 4) {
            EXPECT_EQ(page.Columns[2].Alignment, 2);
            EXPECT_EQ(page.Columns[3].Name, Globals.downtitle);
        }
    }
}

TEST_F(ReportTest, TheDateHeaderAndTheFooterAreSetOnlyForAPuzzleSheet)
{
    Globals.PrintDate = true;
    Globals.printfooter = true;
    Globals.footer.clear();
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    {
        Page &page = *run().page();
        EXPECT_DOUBLE_EQ(page.Header.Height, 0.3);
        EXPECT_EQ(page.Header.FontSize, 9);
        EXPECT_TRUE(page.Header.TextRight.startsWith(today + QLatin1Char(' ')));
        EXPECT_TRUE(page.Header.TextRight.endsWith(QStringLiteral("   ")));
        EXPECT_DOUBLE_EQ(page.Footer.Height, 0.5);
        EXPECT_EQ(page.Footer.TextCenter, QString());
        EXPECT_EQ(page.Footer.FontSize, 9);
        EXPECT_EQ(page.TopMargin, 0.4);
        EXPECT_EQ(page.BottomMargin, 0.5);
        EXPECT_EQ(page.PrintAreaLeft(), 3);
        EXPECT_EQ(page.PrintAreaWidth(), 568);
    }

    Globals.solution = 1;
    Page &answer = *run().page();
    EXPECT_EQ(answer.Header.Height, 0);
    EXPECT_TRUE(answer.Header.TextRight.isEmpty());
    EXPECT_EQ(answer.Footer.Height, 0);
}
