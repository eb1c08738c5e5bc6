// The page's drawing: text at the left, centre and right, the instruction paragraph, the
// print columns and the rule between them, and the frame of a sheet.
#include "PrintFixture.h"

#include "support/MakerTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using maker::Globals;
using maker::Page;
using platform::GraphicsTraceItem;

namespace {

class PageDrawingTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        printtest::printSettings();
        page = &job.openWithReportBands();
        page->FontName(QStringLiteral("Arial"));
        page->FontSize(12);
    }

    // The report's four clue columns: 0.5, 3.3 (pad 0.1), 0.45 and 3.3 (pad 0.1) inches.
    void clueColumns()
    {
        page->AddColumn(QString(), 0.5, 0);
        page->Columns.back().Alignment = 2;
        page->AddColumn(QStringLiteral("Across"), 3.3, 0.1);
        page->AddColumn(QString(), 0.45, 0);
        page->Columns.back().Alignment = 2;
        page->AddColumn(QStringLiteral("Down"), 3.3, 0.1);
    }

    const GraphicsTraceItem &drawn(const QString &text) const
    {
        const GraphicsTraceItem *item = job.trace.findText(text);
        EXPECT_NE(item, nullptr) << text.toStdString();
        static const GraphicsTraceItem none;
        return item ? *item : none;
    }

    std::vector<GraphicsTraceItem> lines() const { return job.trace.ofKind(GraphicsTraceItem::Line); }

    printtest::TraceJob job;
    Page *page = nullptr;
};

} // namespace

TEST_F(PageDrawingTest, TextOnAFreshSheetStandsOnTheFirstBodyLine)
{
    page->DrawLeft(QStringLiteral("Left"));
    EXPECT_EQ(page->CurrentLine, page->BodyFirstLine());
    EXPECT_EQ(drawn("Left").x, 3);
    EXPECT_EQ(drawn("Left").y, page->BodyFirstLine());
    EXPECT_TRUE(drawn("Left").condense);
    EXPECT_EQ(drawn("Left").wrapWidth, 568);
}

TEST_F(PageDrawingTest, RightAndCentredTextsSitByTheirWidths)
{
    page->CurrentLine = 100;
    const QString text = QStringLiteral("Spider's home");
    const double w = page->g->StringWidth(text);
    page->DrawRight(text);
    // The text ends 2 units before the right edge, in a room just wide enough.
    const GraphicsTraceItem &right = drawn(text);
    EXPECT_EQ(right.x, std::trunc(571 - w - 2));
    EXPECT_EQ(right.wrapWidth, 571 - right.x);
    EXPECT_EQ(right.lines, QStringList{text});

    page->DrawCenter(QStringLiteral("Centred"));
    const double c = page->g->StringWidth(QStringLiteral("Centred"));
    EXPECT_EQ(drawn("Centred").x, std::trunc(568 / 2.0 + 3 - c / 2));
}

TEST_F(PageDrawingTest, InstructionsWrapOnlyWhenWiderThanTheAreaLessTwenty)
{
    page->CurrentLine = 100;
    const QString shortText = QStringLiteral("Fill in each answer by using the clues below.");
    page->DrawCenterInstruct(shortText);
    EXPECT_TRUE(drawn(shortText).condense);
    EXPECT_EQ(drawn(shortText).lines.size(), 1);
    EXPECT_EQ(page->CurrentLine, 100 + page->g->StringHeight(shortText, drawn(shortText).wrapWidth) + 2);

    QString longText;
    while (page->g->StringWidth(longText) < 548)
        longText += QStringLiteral("Unscramble each anagram clue to find the answers. ");
    page->CurrentLine = 200;
    page->DrawCenterInstruct(longText);
    const GraphicsTraceItem &wrapped = drawn(longText);
    EXPECT_FALSE(wrapped.condense);
    EXPECT_EQ(wrapped.x, 13);
    EXPECT_EQ(wrapped.wrapWidth, 571 - 3 - 30);
    EXPECT_GE(wrapped.lines.size(), 2);
    EXPECT_EQ(page->CurrentLine, 200 + page->g->StringHeight(longText, 538) + 2);
}

TEST_F(PageDrawingTest, ColumnsAreMadeInInchesAndPlacedSideBySide)
{
    clueColumns();
    ASSERT_EQ(page->Columns.size(), 4u);
    EXPECT_EQ(page->Columns[0].Width, 36);
    EXPECT_EQ(page->Columns[0].Pad, 0);
    EXPECT_EQ(page->Columns[1].Width, 237);
    EXPECT_EQ(page->Columns[1].Pad, 7);
    EXPECT_EQ(page->Columns[2].Width, 32);

    Globals.cluecolumns = 1; // no rule in these draws
    page->CurrentLine = 50;
    page->CurrentLineAcross = 120;
    page->CurrentLineDown = 140;
    page->DrawColumn(1, QStringLiteral("12)"));
    page->DrawColumn(2, QStringLiteral("Pet that purrs (3)"));
    page->DrawColumn(3, QStringLiteral("7)"));
    page->DrawColumn(4, QStringLiteral("Farm animal (3)"));
    page->DrawColumn(5, QStringLiteral("nowhere"));

    // Column 1 (right-aligned, no pad) ends its text 2 units before its right edge at 39.
    const double w = page->g->StringWidth(QStringLiteral("12)"));
    EXPECT_EQ(drawn("12)").x, std::trunc(39 - w - 2));
    EXPECT_EQ(drawn("12)").y, 120);
    // Column 2 from 39 with its pad of 7: room 223 from 46.
    EXPECT_EQ(drawn("Pet that purrs (3)").x, 46);
    EXPECT_EQ(drawn("Pet that purrs (3)").wrapWidth, 223);
    EXPECT_EQ(drawn("Pet that purrs (3)").y, 120);
    // Columns 3 and 4 start at 276 and 308, on the down cursor.
    EXPECT_EQ(drawn("7)").x, std::trunc(308 - page->g->StringWidth(QStringLiteral("7)")) - 2));
    EXPECT_EQ(drawn("Farm animal (3)").x, 315);
    EXPECT_EQ(drawn("Farm animal (3)").y, 140);
    EXPECT_EQ(job.trace.findText(QStringLiteral("nowhere")), nullptr);
    EXPECT_EQ(page->ColumnWidthPixels, 223);
}

TEST_F(PageDrawingTest, TheRuleBetweenTheListsGrowsWithThemAndSparesTheHeadings)
{
    clueColumns();
    Globals.cluecolumns = 2;
    Globals.printclues = true;
    page->CurrentLine = 200;
    page->CurrentLineAcross = 320;
    page->CurrentLineDown = 290;

    page->heading = true;
    page->DrawColumn(2, QStringLiteral("Across"));
    EXPECT_TRUE(lines().empty());
    page->heading = false;
    page->DrawColumn(2, QStringLiteral("Pet that purrs"));
    ASSERT_EQ(lines().size(), 1u);
    const GraphicsTraceItem rule = lines()[0];
    EXPECT_EQ(rule.x, 276); // the right edge of column 2
    EXPECT_EQ(rule.y, 190);
    EXPECT_EQ(rule.x2, 276);
    EXPECT_EQ(rule.y2, 310);

    // On a later sheet the rule starts 20 below the body's top.
    page->CurrentLine = page->BodyLastLine();
    page->NextLine(1.0);
    page->CurrentLineAcross = 320;
    page->CurrentLineDown = 290;
    page->DrawColumn(4, QStringLiteral("Farm animal"));
    EXPECT_EQ(lines().back().y, page->BodyTop() + 20);
    EXPECT_EQ(lines().back().y2, 320);

    const std::size_t before = lines().size();
    Globals.printclues = false;
    page->DrawColumn(2, QStringLiteral("No rule without clues"));
    Globals.printclues = true;
    Globals.cluecolumns = 1;
    page->DrawColumn(2, QStringLiteral("No rule in one column"));
    EXPECT_EQ(lines().size(), before);
}

TEST_F(PageDrawingTest, TheFrameOfASheetFollowsTheBorderAndFooterSettings)
{
    page->Footer.TextCenter = QStringLiteral("Sheet *PageNumber*");
    page->Footer.FontSize = 9;
    Globals.printborder = false;
    Globals.printfooter = true;
    page->DrawHeaderAndFooter();
    EXPECT_TRUE(job.trace.items().empty()) << "no border: no frame and no footer texts";

    Globals.printborder = true;
    Globals.printfooter = false;
    page->DrawHeaderAndFooter();
    ASSERT_EQ(job.trace.ofKind(GraphicsTraceItem::RoundRect).size(), 1u);
    const GraphicsTraceItem border = job.trace.ofKind(GraphicsTraceItem::RoundRect)[0];
    EXPECT_EQ((std::array{border.x, border.y, border.width, border.height}), (std::array{3.0, 10.0, 568.0, 723.0}));
    EXPECT_EQ(border.penWidth, 2);
    EXPECT_TRUE(job.trace.ofKind(GraphicsTraceItem::FillRect).empty());

    job.trace.clear();
    Globals.printfooter = true;
    Globals.printpuzzcolour = true;
    Globals.BorderColour = platform::Colour{27, 64, 143};
    page->CurrentLine = 321;
    page->FontName(QStringLiteral("Times"));
    page->FontSize(14);
    page->FontBold(true);
    page->DrawHeaderAndFooter();
    EXPECT_EQ(job.trace.ofKind(GraphicsTraceItem::RoundRect)[0].height, 727 - 11);
    const GraphicsTraceItem box = job.trace.ofKind(GraphicsTraceItem::FillRect)[0];
    EXPECT_EQ((std::array{box.x, box.y, box.width, box.height}), (std::array{103.0, 716.0, 371.0, 15.0}));
    EXPECT_EQ(box.colour, (platform::Colour{255, 255, 255}));
    EXPECT_EQ(job.trace.ofKind(GraphicsTraceItem::Rect)[0].colour, Globals.BorderColour);
    const GraphicsTraceItem &footer = drawn("Sheet 1");
    EXPECT_EQ(footer.y, 736 - 9);
    EXPECT_EQ(footer.colour, Globals.BorderColour);
    EXPECT_EQ(footer.fontSize, 9);

    // The page's line and text style are as they were; the colour stays the border's.
    EXPECT_EQ(page->CurrentLine, 321);
    EXPECT_EQ(page->FontName(), QStringLiteral("Times"));
    EXPECT_EQ(page->FontSize(), 14);
    EXPECT_TRUE(page->FontBold());
    EXPECT_EQ(page->g->ForeColor(), Globals.BorderColour);

    // On the fourth sheet the footer says so.
    for (int sheet = 2; sheet <= 4; ++sheet) {
        page->CurrentLine = page->BodyLastLine();
        page->NextLine(1.0);
    }
    EXPECT_NE(job.trace.findText(QStringLiteral("Sheet 4")), nullptr);
}

TEST_F(PageDrawingTest, ThePageDrawsFromTheStateItPrintsNotTheSharedOne)
{
    maker::GlobalsModule printed = Globals;
    printed.printborder = true;
    printed.printfooter = false;
    Globals.printborder = false;

    printtest::TraceJob own;
    Page &ownPage = own.open(printed);
    ownPage.DrawHeaderAndFooter();
    EXPECT_EQ(own.trace.ofKind(GraphicsTraceItem::RoundRect).size(), 1u);
}

TEST_F(PageDrawingTest, WithoutColourPrintingTheFrameIsBlack)
{
    Globals.printborder = true;
    Globals.printfooter = true;
    Globals.printpuzzcolour = false;
    Globals.BorderColour = platform::Colour{27, 64, 143};
    page->DrawHeaderAndFooter();
    EXPECT_EQ(job.trace.ofKind(GraphicsTraceItem::RoundRect)[0].colour, (platform::Colour{0, 0, 0}));
    EXPECT_EQ(job.trace.ofKind(GraphicsTraceItem::Rect)[0].colour, (platform::Colour{0, 0, 0}));
}
