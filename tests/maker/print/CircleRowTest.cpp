// The circle find-a-word's row: the puzzle sheet builds the rings, the answer sheet of the same
// job reads them, and the word lists borrow the full second grid only for their call.
#include "PrintFixture.h"
#include "maker/print/PrintPages.h"

#include "support/MakerTest.h"

#include <gtest/gtest.h>

using formats::PuzzleKind;
using maker::Globals;
using maker::PrintPages;
using platform::GraphicsTraceItem;

namespace {

class CircleRowTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        printtest::printSettings();
        auto &g = Globals;
        g.worksheet = PuzzleKind::CircleFindAWord;
        g.Puzzletitle = QStringLiteral("Sky Circle");
        g.printborder = false;
        g.printfooter = false;
        g.flettercase = 1;
        // MOON round ring 3 from position 5.
        const QString moon = QStringLiteral("MOON");
        for (int i = 0; i < moon.size(); ++i)
            g.fletter(5 + i, 3) = moon.mid(i, 1);
    }

    // The drawing calls after the circle's outer outline, the last one the sheet draws.
    static std::vector<GraphicsTraceItem> afterCircle(const platform::GraphicsTrace &trace)
    {
        const auto &items = trace.items();
        std::size_t last = 0;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].kind == GraphicsTraceItem::Oval && items[i].width == 400)
                last = i + 1;
        return {items.begin() + static_cast<std::ptrdiff_t>(last), items.end()};
    }
};

} // namespace

TEST_F(CircleRowTest, ThePuzzleSheetBuildsTheRingsAndTheAnswerSheetReadsThem)
{
    printtest::TraceJob job;
    maker::Page &page = job.openWithReportBands();
    page.CurrentLine = 100;
    Globals.printclues = false;
    PrintPages::drawpgrid(page, 38);
    EXPECT_EQ(Globals.circlet(3).mid(4, 4), QStringLiteral("MOON"));
    EXPECT_EQ(Globals.fxzone, 20);
    EXPECT_EQ(Globals.fyzone, 8);
    EXPECT_EQ(job.trace.ofKind(GraphicsTraceItem::Text).size(), 160u);

    const QString ring8 = Globals.circlet(8);
    job.trace.clear();
    Globals.solution = 1;
    PrintPages::drawpgrid(page, 38);
    EXPECT_EQ(Globals.circlet(8), ring8) << "no new filler letters for the answer sheet";
    EXPECT_EQ(Globals.fxzone, 20);
    EXPECT_EQ(Globals.fyzone, 8);
    // The circle shows the word letters only; the answer word list follows it.
    const QStringList texts = job.trace.texts();
    ASSERT_GE(texts.size(), 4);
    EXPECT_EQ(texts.mid(0, 4), (QStringList{"M", "O", "O", "N"}));
}

TEST_F(CircleRowTest, TheWordListPrintsNothingOverALowCircle)
{
    // Low enough that the list's fixed line 520 would cut through the rings.
    printtest::TraceJob job;
    maker::Page &page = job.openWithReportBands();
    page.CurrentLine = 250;
    Globals.printclues = true;
    Globals.ftotalwords = 1;
    Globals.flist(1) = QStringLiteral("MOON");
    PrintPages::drawpgrid(page, 38);
    const double circleBottom = job.trace.ofKind(GraphicsTraceItem::Oval).back().y + 400;
    for (const GraphicsTraceItem &item : afterCircle(job.trace)) {
        // What follows a page break stands on the next sheet.
        if (item.kind == GraphicsTraceItem::PageBreak || item.kind == GraphicsTraceItem::SheetSent)
            break;
        if (item.kind == GraphicsTraceItem::Text) {
            EXPECT_GT(item.y, circleBottom) << item.text.toStdString();
        }
    }
}

TEST_F(CircleRowTest, ARangeUsedUpByTheCirclesAdvanceEndsTheRow)
{
    printtest::TraceJob job(1, 1);
    maker::Page &page = job.openWithReportBands();
    page.CurrentLine = page.BodyLastLine();
    Globals.printclues = true;
    PrintPages::drawpgrid(page, 38);
    EXPECT_EQ(page.g, nullptr);
    EXPECT_EQ(job.trace.ofKind(GraphicsTraceItem::Text).size(), 0u);
    EXPECT_EQ(Globals.fyzone, 8);
}

TEST_F(CircleRowTest, AJobPrintsThePuzzleAndThenTheAnswerSheetWithTheWordLettersOnly)
{
    Globals.printsolution = true;
    Globals.printclues = false;
    platform::GraphicsTrace trace;
    {
        // The last sheet goes out as the report lets go of its page.
        printtest::ReportRun report(trace);
        report.Run(false, nullptr);
    }
    const std::vector<QStringList> sheets = trace.sentSheets();
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_GE(sheets[0].size(), 160);
    EXPECT_TRUE(sheets[0].contains(QStringLiteral("Sky Circle")));
    ASSERT_GE(sheets[1].size(), 5);
    EXPECT_EQ(sheets[1].mid(0, 5), (QStringList{"Sky Circle Solution", "M", "O", "O", "N"}));
}
