// The printed puzzle page: border, title, name line, grid and clues, and what a print leaves.
#include "PrintFixture.h"
#include "player/print/PrintPages.h"

using player::Globals;
using player::PrintPages;
using platform::Colour;
using platform::GraphicsTraceItem;
using namespace playertest;

namespace {

class PuzzlePageTest : public PrintTest
{
protected:
    PuzzlePageTest() { smallPuzzle(); }

    void printPage()
    {
        auto page = sheets();
        PrintPages::drawPuzzlePage(*page);
    }
};

TEST_F(PuzzlePageTest, TitleNameGridAndCluesOnOnePage)
{
    Globals.printborder = true;
    Globals.saveinstructions = QStringLiteral("Solve it.");
    printPage();

    const auto borders = trace.ofKind(GraphicsTraceItem::RoundRect);
    ASSERT_EQ(borders.size(), 1u);
    EXPECT_EQ(QRectF(borders[0].x, borders[0].y, borders[0].width, borders[0].height), QRectF(10, 10, 556, 736));
    EXPECT_EQ(borders[0].penWidth, 2);

    const GraphicsTraceItem *title = trace.findText("Animal Crossword");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->y, 43);
    EXPECT_TRUE(title->underline);
    const GraphicsTraceItem *name = trace.findText("Name: Ann");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->fontName, "Times");
    EXPECT_EQ(name->fontSize, 18);
    EXPECT_FALSE(name->underline);
    EXPECT_EQ(name->wrapWidth, 0);
    EXPECT_GT(name->x, 30);

    // The grid in the band centred on the page: a 5-wide grid 200 units into the band that
    // starts at (576 - 520) / 2 + 10 = 38.
    EXPECT_EQ(trace.ofKind(GraphicsTraceItem::Rect).front().x, 238);
    for (const char *clue : {"Across Clues", "Pet that purrs", "Spider's home", "Down Clues", "Farm animal"})
        EXPECT_NE(trace.findText(clue), nullptr) << clue;
    EXPECT_EQ(trace.sentSheets().size(), 1u);

    // The name stays in the instructions; the file's own instruction line is left alone. The
    // next print has no border unless asked for again, and is no longer the run's first.
    EXPECT_EQ(Globals.instructions, "Name: Ann");
    EXPECT_EQ(Globals.saveinstructions, "Solve it.");
    EXPECT_FALSE(Globals.printborder);
    EXPECT_EQ(Globals.solution, 0);
}

TEST_F(PuzzlePageTest, WithoutCluesNothingFollowsTheGrid)
{
    Globals.printwordlist = false;
    printPage();
    for (const GraphicsTraceItem &item : trace.ofKind(GraphicsTraceItem::Text))
        EXPECT_LE(item.y, 90 + 20 * 4) << item.text.toStdString();
}

TEST_F(PuzzlePageTest, TheFirstPrintIsBlackAndLaterOnesInTheirColours)
{
    Globals.printpuzzcolour = true;
    Globals.printborder = true;
    printPage();
    EXPECT_EQ(trace.findText("Animal Crossword")->colour, Colour{});
    EXPECT_EQ(trace.findText("Name: Ann")->colour, Colour{});
    EXPECT_EQ(trace.ofKind(GraphicsTraceItem::RoundRect)[0].colour, Globals.BorderColour);

    trace.clear();
    Globals.instructions = QStringLiteral("Ann");
    printPage();
    EXPECT_EQ(trace.findText("Animal Crossword")->colour, Globals.HeaderColour);
    EXPECT_EQ(trace.findText("Name: Ann")->colour, Globals.InstructionColour);
}

TEST_F(PuzzlePageTest, AnEmptyNameIsCentredAndALongOneWrapsFromTheLeft)
{
    Globals.instructions.clear();
    printPage();
    const GraphicsTraceItem *empty = trace.findText("Name: ");
    ASSERT_NE(empty, nullptr);
    EXPECT_GT(empty->x, 200);

    trace.clear();
    Globals.instructions = QString(180, u'm');
    printPage();
    const GraphicsTraceItem *wrapped = trace.findText("Name: " + QString(180, u'm'));
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->x, 30);
    EXPECT_EQ(wrapped->wrapWidth, 576 - 60);
    // The grid does not move down for it.
    EXPECT_EQ(trace.ofKind(GraphicsTraceItem::Rect).front().y, 90);
}

} // namespace
