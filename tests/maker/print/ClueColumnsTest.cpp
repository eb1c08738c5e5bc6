// The clue column printers, run by the report under the small crossword: the entries' texts,
// both layouts across a page break, an entry taller than a sheet, and the end of a job.
#include "PrintFixture.h"

#include "support/MakerTest.h"

#include <gtest/gtest.h>

using maker::Globals;
using platform::GraphicsTraceItem;

namespace {

// A clue of that many lines in the clue columns of the layout (Arial at 12), made of the word
// numbered on.
QString clueOfLines(int lines, int layout, const QString &word = QStringLiteral("furry pet"))
{
    auto measure = platform::Graphics::traceSheets(100, 100);
    measure->TextFont(QStringLiteral("Arial"));
    measure->TextSize(12);
    const int room = layout == 1 ? 454 : 223;
    const auto clue = [&word](int words) {
        QStringList parts;
        for (int i = 0; i < words; ++i)
            parts << word + QString::number(i);
        return parts.join(u' ');
    };
    // The fewest words that fill the lines, found by halving.
    int few = 1;
    int enough = 4096;
    while (enough - few > 1) {
        const int middle = (few + enough) / 2;
        if (measure->StringHeight(clue(middle), room) >= lines * measure->TextHeight() - 1e-6)
            enough = middle;
        else
            few = middle;
    }
    return clue(enough);
}

class ClueColumnsTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        printtest::printSettings();
        printtest::smallCrossword();
        Globals.printborder = false;
        Globals.printfooter = false;
    }
    void TearDown() override { platform::SetUserCancelTest({}); }

    printtest::ReportRun &run(int first = 1, int last = platform::Graphics::kAllPages)
    {
        report = std::make_unique<printtest::ReportRun>(trace, first, last);
        report->Run(false, nullptr);
        return *report;
    }

    // Ends the job and gives the texts of each sheet printed.
    std::vector<QStringList> sheets()
    {
        report.reset();
        return trace.sentSheets();
    }

    const GraphicsTraceItem *drawn(const QString &text) const { return trace.findText(text); }

    platform::GraphicsTrace trace;
    std::unique_ptr<printtest::ReportRun> report;
};

} // namespace

TEST_F(ClueColumnsTest, EachEntryShowsItsClueOrHintForm)
{
    Globals.xzone = 10;
    printtest::placeWord(4, QStringLiteral("ICE-CREAM"), 2, 1, 5, QStringLiteral("Cold dessert"));
    Globals.clist(3).clear(); // WEB has no clue

    struct Case
    {
        int type;
        bool length;
        QString iceCream;
        QString web;
    };
    const Case cases[] = {
        {1, true, "Cold dessert [x2] (9)", " (3)"},
        {1, false, "Cold dessert [x2]", " "},
        {3, true, "I__E__C__E__M", "W__B"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        trace.clear();
        Globals.wordlisttype = c.type;
        Globals.answerlength = c.length;
        run();
        EXPECT_NE(drawn(c.iceCream), nullptr) << c.iceCream.toStdString();
        EXPECT_NE(drawn(c.web), nullptr) << c.web.toStdString();
        EXPECT_NE(drawn("3)"), nullptr);
    }

    // Anagrams are drawn anew from the random source for each job.
    trace.clear();
    Globals.wordlisttype = 2;
    {
        // CAT: positions 3, 1, 2; COW: 2, 3, 1; WEB: 1, 2, 3; ICE-CREAM in order.
        platform::ScriptedRandom script({0.7, 0.1, 0.5, 0.5, 0.7, 0.1, 0.1, 0.5, 0.7, 0.0, 0.12, 0.23, 0.34, 0.45,
                                         0.56, 0.67, 0.78, 0.89});
        run();
    }
    EXPECT_NE(drawn("TCA"), nullptr);
    EXPECT_NE(drawn("OWC"), nullptr);
    EXPECT_NE(drawn("WEB"), nullptr);
    EXPECT_NE(drawn("ICE-CREAM"), nullptr);
}

TEST_F(ClueColumnsTest, SideBySideTheWaitingEntryGoesOnTheNextSheetWithoutHeadings)
{
    Globals.cluecolumns = 2;
    Globals.clist(1) = clueOfLines(30, 2);
    Globals.clist(3) = clueOfLines(12, 2, QStringLiteral("silk thread"));
    maker::Page &page = *run().page();
    const int sheetTop = page.BodyFirstLine() + 20;

    const GraphicsTraceItem *web = drawn(Globals.clist(3) + QStringLiteral(" (3)"));
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->y, sheetTop);
    EXPECT_EQ(drawn("2)")->y, sheetTop);
    // The down column ran beside the first across entry.
    EXPECT_EQ(drawn("Farm animal (3)")->y, drawn(Globals.clist(1) + QStringLiteral(" (3)"))->y);

    const auto sent = sheets();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].contains("Across Clues"));
    EXPECT_TRUE(sent[0].contains("Down Clues"));
    EXPECT_TRUE(sent[0].contains("Farm animal (3)"));
    EXPECT_FALSE(sent[0].contains("2)"));
    EXPECT_FALSE(sent[1].contains("Across Clues"));
    EXPECT_FALSE(sent[1].contains("Down Clues"));
    EXPECT_TRUE(sent[1].contains("2)"));
}

TEST_F(ClueColumnsTest, InOneColumnTheDownHeadingFollowsTheAcrossListOnTheNextSheet)
{
    Globals.cluecolumns = 1;
    Globals.clist(1) = clueOfLines(12, 1);
    Globals.clist(3) = clueOfLines(30, 1, QStringLiteral("silk thread"));
    maker::Page &page = *run().page();
    const int sheetTop = page.BodyFirstLine() + 20;
    EXPECT_EQ(drawn(Globals.clist(3) + QStringLiteral(" (3)"))->y, sheetTop);
    // Two lines of clue text, the heading, one more line, then the down entries.
    const GraphicsTraceItem *heading = drawn("Down Clues");
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->bold);
    EXPECT_TRUE(heading->underline);
    EXPECT_EQ(heading->fontSize, Globals.cluesize + 2);
    EXPECT_GT(drawn("Farm animal (3)")->y, heading->y);
    EXPECT_EQ(drawn("Farm animal (3)")->x, drawn(Globals.clist(3) + QStringLiteral(" (3)"))->x);

    const auto sent = sheets();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].contains("Across Clues"));
    EXPECT_FALSE(sent[1].contains("Across Clues"));
    EXPECT_TRUE(sent[1].contains("Down Clues"));
}

TEST_F(ClueColumnsTest, AnEntryTallerThanASheetIsCutToAFreshSheetAndThePrinterGoesOn)
{
    for (const int layout : {1, 2}) {
        SCOPED_TRACE(layout);
        trace.clear();
        Globals.cluecolumns = layout;
        Globals.clist(1) = clueOfLines(120, layout);
        maker::Page &page = *run().page();
        const int sheetTop = page.BodyFirstLine() + 20;
        const int limit = layout == 2 ? page.BodyBottom() + 10 : page.BodyBottom();

        const GraphicsTraceItem *cut = nullptr;
        for (const GraphicsTraceItem &item : trace.items()) {
            if (item.kind == GraphicsTraceItem::Text && item.text.startsWith(QStringLiteral("furry pet0 ")))
                cut = &item;
        }
        ASSERT_NE(cut, nullptr);
        EXPECT_EQ(cut->y, sheetTop);
        EXPECT_LT(cut->text.size(), Globals.clist(1).size());
        EXPECT_LE(sheetTop + page.g->StringHeight(cut->text, cut->wrapWidth), limit);
        EXPECT_NE(drawn("Spider's home (3)"), nullptr) << "the entries after it are printed";
    }
}

TEST_F(ClueColumnsTest, ThePrintersEndWhenTheRangeIsUsedUpOrTheJobIsStopped)
{
    for (const int layout : {1, 2}) {
        SCOPED_TRACE(layout);
        trace.clear();
        Globals.cluecolumns = layout;
        Globals.clist(1) = clueOfLines(30, layout);
        Globals.clist(3) = clueOfLines(30, layout, QStringLiteral("silk thread"));
        run(1, 1);
        EXPECT_EQ(report->page()->g, nullptr);
        EXPECT_EQ(drawn(Globals.clist(3) + QStringLiteral(" (3)")), nullptr);
        EXPECT_EQ(sheets().size(), 1u);
    }

    // Stopped while the clues wait for the next sheet: no sheet is turned and the job ends.
    trace.clear();
    Globals.cluecolumns = 2;
    int reads = 0;
    platform::SetUserCancelTest([&reads] { return ++reads > 6; });
    run();
    EXPECT_TRUE(trace.ofKind(GraphicsTraceItem::PageBreak).empty());
    EXPECT_FALSE(report->myPrinter->isPrinting());
}
