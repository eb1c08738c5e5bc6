// The head of a continuation page: the border by its thickness, the title and the page line.
#include "PrintFixture.h"
#include "player/print/PrintPages.h"

using player::Globals;
using player::PrintPages;
using platform::Colour;
using platform::GraphicsTraceItem;
using namespace playertest;

namespace {

class ContinuationHeadTest : public PrintTest
{
};

TEST_F(ContinuationHeadTest, TheBordersPenFollowsItsThickness)
{
    Globals.printborder = true;
    const struct
    {
        int thickness;
        int pen;
    } cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {7, 5}}; // 7: the pen as the page had it
    for (const auto &c : cases) {
        SCOPED_TRACE(c.thickness);
        trace.clear();
        Globals.borderthickness = c.thickness;
        auto page = sheets();
        page->PenWidth(5);
        page->PenHeight(5);
        PrintPages::Printborder2(*page, 2);
        const auto borders = trace.ofKind(GraphicsTraceItem::RoundRect);
        ASSERT_EQ(borders.size(), 1u);
        EXPECT_EQ(borders[0].penWidth, c.pen);
        EXPECT_EQ(borders[0].penHeight, c.pen);
        EXPECT_EQ(QRectF(borders[0].x, borders[0].y, borders[0].width, borders[0].height), QRectF(5, 5, 566, 746));
        EXPECT_EQ(page->PenWidth(), 1);
    }

    trace.clear();
    Globals.printborder = false;
    auto page = sheets();
    PrintPages::Printborder2(*page, 2);
    EXPECT_TRUE(trace.ofKind(GraphicsTraceItem::RoundRect).empty());
}

TEST_F(ContinuationHeadTest, TitleAndPageLineCentredOrWrapped)
{
    Globals.instructions = QStringLiteral("Name: Ann");
    auto page = sheets();
    PrintPages::Printborder2(*page, 2);

    const GraphicsTraceItem *title = trace.findText("Animal Crossword");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->y, 43);
    EXPECT_EQ(title->fontSize, 32);
    EXPECT_TRUE(title->underline);
    const GraphicsTraceItem *line = trace.findText("Name: Ann (Page 2)");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->fontName, "Times");
    EXPECT_FALSE(line->underline);
    EXPECT_NEAR(line->x + page->StringWidth(line->text) / 2, 576 / 2.0, 1.0);
    EXPECT_EQ(line->y, static_cast<int>(page->TextHeight() / 2 + 60));
    EXPECT_EQ(line->wrapWidth, 0);
    // What follows is "Times" 12.
    EXPECT_EQ(page->TextFont(), "Times");
    EXPECT_EQ(page->TextSize(), 12);

    // A page line wider than the page less 60 wraps from 30.
    trace.clear();
    Globals.instructions = QString(120, u'n');
    PrintPages::Printborder2(*page, 3);
    const GraphicsTraceItem *wrapped = trace.findText(Globals.instructions + " (Page 3)");
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->x, 30);
    EXPECT_EQ(wrapped->wrapWidth, 576 - 60);
    EXPECT_GT(wrapped->lines.size(), 1);
}

TEST_F(ContinuationHeadTest, ColoursOnlyWhenPrintingInColourAndNotBeforeTheFirstPrint)
{
    Globals.printborder = true;
    const Colour black;
    const struct
    {
        bool colour;
        int solution;
        Colour border, title, line, after;
    } cases[] = {
        {false, 0, black, black, black, black},
        {true, 1, Globals.BorderColour, black, black, Globals.WordlistColour},
        {true, 0, Globals.BorderColour, Globals.HeaderColour, Globals.InstructionColour, Globals.WordlistColour},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "colour " << c.colour << ", solution " << c.solution);
        trace.clear();
        Globals.printpuzzcolour = c.colour;
        Globals.solution = c.solution;
        auto page = sheets();
        PrintPages::Printborder2(*page, 2);
        EXPECT_EQ(trace.ofKind(GraphicsTraceItem::RoundRect)[0].colour, c.border);
        EXPECT_EQ(trace.findText("Animal Crossword")->colour, c.title);
        EXPECT_EQ(trace.texts().at(1), "Ann (Page 2)");
        EXPECT_EQ(trace.ofKind(GraphicsTraceItem::Text)[1].colour, c.line);
        EXPECT_EQ(page->ForeColor(), c.after);
    }
}

} // namespace
