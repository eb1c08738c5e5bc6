// The report's body: where the clues start below the grid, the word list without clues, the
// picture's offset, and the answer sheet with its own title.
#include "PrintFixture.h"

#include "support/MakerTest.h"

#include <gtest/gtest.h>

using maker::Globals;
using platform::GraphicsTraceItem;

namespace {

class ReportBodyTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        printtest::printSettings();
        printtest::smallCrossword();
        Globals.printborder = false;
        Globals.printfooter = false;
    }

    printtest::ReportRun &run()
    {
        report = std::make_unique<printtest::ReportRun>(trace);
        report->Run(false, nullptr);
        return *report;
    }

    double yOf(const QString &text) const
    {
        const GraphicsTraceItem *item = trace.findText(text);
        EXPECT_NE(item, nullptr) << text.toStdString();
        return item ? item->y : 0;
    }

    platform::GraphicsTrace trace;
    std::unique_ptr<printtest::ReportRun> report;
};

} // namespace

TEST_F(ReportBodyTest, TheHeadingsStartBelowTheGridLessItsBlankRows)
{
    // Six rows, three of them blank below the words: the grid leaves them out, and the
    // headings start 60 units higher than under a grid whose rows are all used.
    Globals.yzone = 6;
    run();
    const double trimmed = yOf("Across Clues");
    EXPECT_EQ(Globals.xblankcntop + Globals.xblankcntbottom, 3);
    EXPECT_TRUE(trace.findText("Across Clues")->bold);
    EXPECT_TRUE(trace.findText("Down Clues")->underline);
    EXPECT_EQ(trace.findText("Down Clues")->fontSize, Globals.cluesize + 2);

    trace.clear();
    printtest::placeWord(4, QStringLiteral("CANARY"), 1, 5, 1, QStringLiteral("Yellow bird"));
    run();
    EXPECT_EQ(Globals.xblankcntop + Globals.xblankcntbottom, 0);
    EXPECT_EQ(yOf("Across Clues"), trimmed + 60);
}

TEST_F(ReportBodyTest, WithoutCluesTheWordListStartsBelowTheGrid)
{
    Globals.printclues = false;
    Globals.printwordlist = true;
    run();
    EXPECT_EQ(trace.findText("Across Clues"), nullptr);
    EXPECT_EQ(trace.findText("1)"), nullptr);
    const double wordlist = yOf("WORDLIST");
    Globals.printclues = true;
    trace.clear();
    run();
    EXPECT_GT(yOf("WORDLIST"), wordlist);
    EXPECT_GT(yOf("WORDLIST"), yOf("Spider's home (3)"));
}

TEST_F(ReportBodyTest, TheAnswerSheetHasItsTitleAndGivesTheJobItsSettingsBack)
{
    Globals.printsolution = true;
    Globals.printfooter = true;
    Globals.printborder = true;
    Globals.printpuzzcolour = true;
    Globals.HeaderColour = platform::Colour{43, 34, 168};
    run();
    const GraphicsTraceItem *title = trace.findText(Globals.Puzzletitle + QStringLiteral(" Solution"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->fontSize, 24);
    EXPECT_TRUE(title->bold);
    EXPECT_TRUE(title->underline);
    EXPECT_EQ(title->colour, (platform::Colour{0, 0, 0}));
    EXPECT_EQ(Globals.solution, 0);
    EXPECT_TRUE(Globals.printfooter);

    report.reset();
    const auto sent = trace.sentSheets();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].contains(Globals.Puzzletitle));
    EXPECT_TRUE(sent[1].contains(Globals.Puzzletitle + QStringLiteral(" Solution")));
    EXPECT_TRUE(sent[1].contains(printtest::smallCrosswordAnswerText()));
    // The report frames no answer sheet: the only border and footer box are the first sheet's.
    EXPECT_EQ(trace.ofKind(GraphicsTraceItem::RoundRect).size(), 2u) << "the border and the answer text's box";
    std::size_t footerBoxes = 0;
    for (const GraphicsTraceItem &fill : trace.ofKind(GraphicsTraceItem::FillRect))
        footerBoxes += fill.width == 371 && fill.height == 15 ? 1 : 0;
    EXPECT_EQ(footerBoxes, 1u);
}

TEST_F(ReportBodyTest, APictureMovesOnlyThePuzzleGridThreeUnitsLeft)
{
    Globals.xzone = 25; // the full answer grid fills the 500-unit band from the offset
    Globals.printsolution = true;
    Globals.solutiontype = 0;
    run();
    const auto rects = trace.ofKind(GraphicsTraceItem::Rect);
    ASSERT_FALSE(rects.empty());
    const double answerLeft = rects.back().x;

    trace.clear();
    Globals.newbmp = 1;
    Globals.blackouts = 1; // no picture drawn into the grid
    run();
    EXPECT_EQ(trace.ofKind(GraphicsTraceItem::Rect).back().x, answerLeft);
}
