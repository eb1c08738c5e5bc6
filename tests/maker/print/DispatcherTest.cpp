// The page dispatcher: the puzzle sheet or the answer sheet of each puzzle kind.
#include "PrintFixture.h"
#include "maker/print/PrintPages.h"

#include "support/MakerTest.h"

#include <gtest/gtest.h>

using maker::Globals;
using maker::PrintPages;
using platform::GraphicsTraceItem;

namespace {

class DispatcherTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        printtest::printSettings();
        printtest::smallCrossword();
        page = &job.openWithReportBands();
        page->CurrentLine = 100;
    }

    // The boxes of the given size drawn so far.
    std::size_t boxes(double size) const
    {
        std::size_t n = 0;
        for (const GraphicsTraceItem &item : job.trace.ofKind(GraphicsTraceItem::Rect))
            n += item.width == size ? 1 : 0;
        return n;
    }
    bool answerText() const { return job.trace.findText(printtest::smallCrosswordAnswerText()) != nullptr; }

    printtest::TraceJob job;
    maker::Page *page = nullptr;
};

} // namespace

TEST_F(DispatcherTest, TheCrosswordPuzzleSheetIsTheGridAtTheCurrentLine)
{
    PrintPages::drawpgrid(*page, 38);
    EXPECT_GT(job.trace.ofKind(GraphicsTraceItem::Rect).size(), 0u);
    EXPECT_NE(job.trace.findText(QStringLiteral("1")), nullptr) << "the clue numbers";
    EXPECT_FALSE(answerText());
    EXPECT_EQ(page->CurrentLine, 100);
}

TEST_F(DispatcherTest, TheCrosswordKindsShareTheAnswerSheetInTheChosenStyle)
{
    struct Case
    {
        int kind;
        int solution;
        int style;
        std::size_t fullBoxes; // 21 units
        std::size_t smallBoxes; // 11 units
        bool text;
    };
    const Case cases[] = {
        {1, 1, 0, 7, 0, true},  {1, 2, 0, 7, 0, true},   {1, 1, 1, 0, 25, true}, {1, 1, 2, 0, 0, true},
        {1, 1, 3, 0, 0, false}, {12, 1, 2, 0, 0, true},  {14, 1, 2, 0, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " solution " << c.solution << " style " << c.style);
        job.trace.clear();
        Globals.worksheet = c.kind;
        Globals.solution = c.solution;
        Globals.solutiontype = c.style;
        PrintPages::drawpgrid(*page, 38);
        EXPECT_EQ(boxes(21), c.fullBoxes);
        EXPECT_EQ(boxes(11), c.smallBoxes);
        EXPECT_EQ(answerText(), c.text);
    }
}

TEST_F(DispatcherTest, KindsWithoutSheetsYetAndUnknownKindsDrawNothing)
{
    for (const int kind : {0, 2, 4, 12, 13, 14, 15}) {
        for (const int solution : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind << " solution " << solution);
            job.trace.clear();
            Globals.worksheet = kind;
            Globals.solution = solution;
            Globals.solutiontype = 3; // the crossword kinds' answer sheets draw nothing either
            PrintPages::drawpgrid(*page, 38);
            EXPECT_TRUE(job.trace.items().empty());
            EXPECT_EQ(page->CurrentLine, 100);
        }
    }
}

TEST_F(DispatcherTest, NothingIsDrawnOnceTheRangeIsUsedUp)
{
    printtest::TraceJob ended(1, 1);
    maker::Page &used = ended.openWithReportBands();
    used.CurrentLine = used.BodyLastLine();
    used.NextLine(1.0);
    ASSERT_EQ(used.g, nullptr);
    const std::size_t traced = ended.trace.items().size();
    PrintPages::drawpgrid(used, 38);
    Globals.solution = 1;
    PrintPages::drawpgrid(used, 38);
    EXPECT_EQ(ended.trace.items().size(), traced);
}
