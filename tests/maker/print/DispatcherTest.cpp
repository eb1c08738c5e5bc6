// The page dispatcher: the puzzle sheet or the answer sheet of each puzzle kind.
#include "PrintFixture.h"
#include "maker/print/PrintPages.h"

#include "support/MakerTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using formats::PuzzleKind;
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

    // The items drawn on each sheet, split at the page breaks.
    std::vector<std::vector<GraphicsTraceItem>> sheets() const
    {
        std::vector<std::vector<GraphicsTraceItem>> found(1);
        for (const GraphicsTraceItem &item : job.trace.items()) {
            if (item.kind == GraphicsTraceItem::PageBreak)
                found.emplace_back();
            else
                found.back().push_back(item);
        }
        return found;
    }
    static std::vector<GraphicsTraceItem> ofKind(const std::vector<GraphicsTraceItem> &items,
                                                 GraphicsTraceItem::Kind kind)
    {
        std::vector<GraphicsTraceItem> found;
        for (const GraphicsTraceItem &item : items)
            if (item.kind == kind)
                found.push_back(item);
        return found;
    }
    // The written-in and given letters of a sheet, in the puzzle font.
    static QString letters(const std::vector<GraphicsTraceItem> &items)
    {
        QString text;
        for (const GraphicsTraceItem &item : ofKind(items, GraphicsTraceItem::Text))
            if (item.fontName == Globals.puzzlefont)
                text += item.text;
        return text;
    }
    // The top of the grid on a sheet: its highest box.
    static double gridTop(const std::vector<GraphicsTraceItem> &items)
    {
        double top = 1e9;
        for (const GraphicsTraceItem &item : ofKind(items, GraphicsTraceItem::Rect))
            top = std::min(top, item.width == 21 ? item.y : top);
        return top;
    }
    // The page's line height in that font at 12 units.
    int lineHeightOf(const QString &font)
    {
        page->FontName(font);
        page->FontSize(12);
        return lineHeight();
    }
    // The page's line height in the surface's current font, as its line advance takes it.
    int lineHeight()
    {
        const int line = page->CurrentLine;
        page->NextLine(1.0);
        const int height = page->CurrentLine - line;
        page->CurrentLine = line;
        return height;
    }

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
        PuzzleKind kind;
        int solution;
        int style;
        std::size_t fullBoxes; // 21 units
        std::size_t smallBoxes; // 11 units
        bool text;
    };
    const Case cases[] = {
        {PuzzleKind::Crossword, 1, 0, 7, 0, true},     {PuzzleKind::Crossword, 2, 0, 7, 0, true},
        {PuzzleKind::Crossword, 1, 1, 0, 25, true},    {PuzzleKind::Crossword, 1, 2, 0, 0, true},
        {PuzzleKind::Crossword, 1, 3, 0, 0, false},    {PuzzleKind::NoPeeky, 1, 2, 0, 0, true},
        {PuzzleKind::Communicative, 1, 2, 0, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << formats::storedNumber(c.kind) << " solution " << c.solution
                                          << " style " << c.style);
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
    // Kind 14 with no communicative sheet chosen (Globals.Communicative 0) draws no puzzle
    // sheet either.
    for (const int kind : {0, 14, 15}) {
        for (const int solution : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind << " solution " << solution);
            job.trace.clear();
            Globals.worksheet = static_cast<PuzzleKind>(kind);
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

TEST_F(DispatcherTest, TheNoPeekyPuzzleSheetBoxesEveryCellInTheBand)
{
    Globals.worksheet = PuzzleKind::NoPeeky;
    Globals.blackouts = 0;
    PrintPages::drawpgrid(*page, 38);
    // The whole 5 x 5 grid, centred in the band from 38, its top 15 above the line.
    const auto frames = job.trace.ofKind(GraphicsTraceItem::Rect);
    ASSERT_EQ(frames.size(), 25u);
    EXPECT_EQ(frames[0].x, 38 + 10 * (25 - 5));
    EXPECT_EQ(frames[0].y, 85);
    EXPECT_EQ(Globals.blackouts, 1);
    EXPECT_EQ(page->CurrentLine, 100) << "the report moves past it";
}

TEST_F(DispatcherTest, CommunicativeSheetsByChoiceWithRuledLinesBelowEachGrid)
{
    Globals.worksheet = PuzzleKind::Communicative;
    Globals.puzzlefont = QStringLiteral("Courier");
    Globals.scaletofit = 1;
    const struct
    {
        int communicative;
        std::vector<const char *> sheetLetters;
    } cases[] = {
        {1, {"CATWEB"}},
        {2, {"COW"}},
        {3, {"CATWEB", "COW"}},
        {0, {""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.communicative);
        job.trace.clear();
        page->CurrentLine = 100;
        Globals.Communicative = c.communicative;
        // The line advance after the grid is taken in the font its last letter left.
        const int line = lineHeightOf(Globals.puzzlefont);
        PrintPages::drawpgrid(*page, 38);

        const auto drawn = sheets();
        ASSERT_EQ(drawn.size(), c.sheetLetters.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(letters(drawn[i]), QString::fromLatin1(c.sheetLetters[i])) << "sheet " << i + 1;
            if (c.communicative == 0) {
                EXPECT_TRUE(drawn[i].empty());
                continue;
            }
            // The numbers 1 and 2 on every sheet.
            int numbers = 0;
            for (const GraphicsTraceItem &item : ofKind(drawn[i], GraphicsTraceItem::Text))
                numbers += item.fontName == "Times" && (item.text == "1" || item.text == "2") ? 1 : 0;
            EXPECT_EQ(numbers, 2);

            // The used 3 rows and 20 more, one line, then 21 lines 20 apart across the sheet.
            const double top = gridTop(drawn[i]);
            const auto lines = ofKind(drawn[i], GraphicsTraceItem::Line);
            ASSERT_EQ(lines.size(), 21u);
            EXPECT_EQ(lines[0].y, top + 3 * 20 + 20 + line);
            for (std::size_t k = 0; k < lines.size(); ++k) {
                EXPECT_EQ(lines[k].x, 40);
                EXPECT_EQ(lines[k].x2, page->PrintAreaRight() - 40);
                EXPECT_EQ(lines[k].y, lines[0].y + 20.0 * static_cast<double>(k));
                EXPECT_EQ(lines[k].y2, lines[k].y);
            }
        }
        if (c.communicative == 0)
            EXPECT_EQ(page->CurrentLine, 100);
        else
            EXPECT_EQ(page->CurrentLine, ofKind(drawn.back(), GraphicsTraceItem::Line)[0].y)
                << "the line stays above the ruled lines";
    }
}

TEST_F(DispatcherTest, NearTheFootOnlyTheRuledLinesAboveItAreDrawn)
{
    Globals.worksheet = PuzzleKind::Communicative;
    Globals.Communicative = 1;
    Globals.puzzlefont = QStringLiteral("Courier");
    Globals.scaletofit = 1;
    const int line = lineHeightOf(Globals.puzzlefont);
    // The grid's advance and one line bring the ruled lines' start to 110 above the foot's
    // limit (the print area's bottom less 40): lines at 110, 90, .., 10 above it.
    const int limit = page->PrintAreaBottom() - 40;
    page->CurrentLine = limit - 110 - (3 * 20 + 20) - line;
    PrintPages::drawpgrid(*page, 38);
    const auto lines = job.trace.ofKind(GraphicsTraceItem::Line);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines.front().y, limit - 110);
    EXPECT_EQ(lines.back().y, limit - 10);
}

TEST_F(DispatcherTest, TheSecondCommunicativeSheetHasItsOwnFrameTitleAndInstructions)
{
    Globals.worksheet = PuzzleKind::Communicative;
    Globals.Communicative = 3;
    Globals.printborder = true;
    Globals.puzzlefont = QStringLiteral("Courier");
    Globals.headingtype = 0;
    for (const bool instructions : {true, false}) {
        SCOPED_TRACE(instructions);
        job.trace.clear();
        page->CurrentLine = 100;
        if (!instructions)
            Globals.instructions.clear();
        PrintPages::drawpgrid(*page, 38);

        const auto drawn = sheets();
        ASSERT_EQ(drawn.size(), 2u);
        const auto &second = drawn[1];
        EXPECT_EQ(ofKind(second, GraphicsTraceItem::RoundRect).size(), 1u) << "the border";
        const auto textOnSheet = [&second](const QString &text) -> const GraphicsTraceItem * {
            for (const GraphicsTraceItem &item : second)
                if (item.kind == GraphicsTraceItem::Text && item.text == text)
                    return &item;
            return nullptr;
        };
        const GraphicsTraceItem *title = textOnSheet(Globals.Puzzletitle);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->fontName, "Times");
        EXPECT_EQ(title->fontSize, 24);
        EXPECT_TRUE(title->bold);
        EXPECT_TRUE(title->underline);
        EXPECT_EQ(title->y, page->BodyFirstLine() + 20);

        // After the title the text is 12 units in the title font: one and a half lines of it.
        const double below = title->y + static_cast<int>(1.5 * lineHeightOf(QStringLiteral("Times")));
        if (instructions) {
            const GraphicsTraceItem *instruct = textOnSheet(Globals.instructions);
            ASSERT_NE(instruct, nullptr);
            EXPECT_EQ(instruct->y, below);
            EXPECT_TRUE(instruct->italic);
            EXPECT_FALSE(instruct->bold);
            EXPECT_FALSE(instruct->underline);
            EXPECT_EQ(instruct->fontName, "Arial");
            EXPECT_GT(gridTop(second), instruct->y);
        } else {
            EXPECT_EQ(gridTop(second), below);
        }
        EXPECT_EQ(letters(second), "COW");
    }
}
