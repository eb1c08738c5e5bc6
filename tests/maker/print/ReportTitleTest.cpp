// The report's first sheet: the border, the header line with the date, the footer box and the
// title with the instructions.
#include "PrintFixture.h"

#include <QDate>
#include <QLocale>
#include "support/MakerTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using formats::PuzzleKind;
using maker::Globals;
using maker::Page;
using platform::Colour;
using platform::GraphicsTraceItem;

namespace {

const Colour kBlack{0, 0, 0};

class ReportTitleTest : public testsupport::MakerTest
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

    std::vector<GraphicsTraceItem> items(GraphicsTraceItem::Kind kind) const { return trace.ofKind(kind); }

    std::vector<GraphicsTraceItem> textsStartingWith(const QString &start) const
    {
        std::vector<GraphicsTraceItem> found;
        for (const GraphicsTraceItem &item : items(GraphicsTraceItem::Text)) {
            if (item.text.startsWith(start))
                found.push_back(item);
        }
        return found;
    }

    // The width of a text drawn, in its font and style at that size.
    static double widthAt(const GraphicsTraceItem &item, double size)
    {
        auto measure = platform::Graphics::traceSheets(100, 100);
        measure->TextFont(item.fontName);
        measure->TextSize(size);
        measure->Bold(item.bold);
        measure->Italic(item.italic);
        measure->Underline(item.underline);
        return measure->StringWidth(item.text);
    }

    platform::GraphicsTrace trace;
    std::unique_ptr<printtest::ReportRun> report;
};

} // namespace

TEST_F(ReportTitleTest, TheBorderIsShorterWithAFooterWhoseBoxCoversItsEdge)
{
    Globals.printborder = true;
    run();
    ASSERT_EQ(items(GraphicsTraceItem::RoundRect).size(), 1u);
    const GraphicsTraceItem border = items(GraphicsTraceItem::RoundRect)[0];
    EXPECT_EQ((std::array{border.x, border.y, border.width, border.height}), (std::array{3.0, 10.0, 568.0, 723.0}));
    EXPECT_EQ((std::array{border.ovalWidth, border.ovalHeight}), (std::array{20.0, 20.0}));
    EXPECT_EQ(border.penWidth, 2);
    EXPECT_TRUE(items(GraphicsTraceItem::FillRect).empty());

    trace.clear();
    Globals.printfooter = true;
    Globals.footer = QStringLiteral("Page *PageNumber*");
    Globals.printpuzzcolour = true;
    Globals.BorderColour = Colour{27, 64, 143};
    run();
    EXPECT_EQ(items(GraphicsTraceItem::RoundRect)[0].height, 727 - 11);
    const GraphicsTraceItem box = items(GraphicsTraceItem::FillRect)[0];
    EXPECT_EQ((std::array{box.x, box.y, box.width, box.height}), (std::array{103.0, 716.0, 371.0, 15.0}));
    EXPECT_EQ(items(GraphicsTraceItem::Rect)[0].colour, Globals.BorderColour);
    const GraphicsTraceItem *footer = trace.findText(QStringLiteral("Page 1"));
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->y, 736 - 9);
    EXPECT_EQ(footer->colour, Globals.BorderColour);
    EXPECT_EQ(footer->fontSize, 9);

    // Without a border the footer box and text stand alone.
    trace.clear();
    Globals.printborder = false;
    run();
    EXPECT_TRUE(items(GraphicsTraceItem::RoundRect).empty());
    EXPECT_EQ(items(GraphicsTraceItem::FillRect).size(), 1u);
    EXPECT_NE(trace.findText(QStringLiteral("Page 1")), nullptr);
}

TEST_F(ReportTitleTest, TheDateStandsRightOnTheFirstLineInTheFooterColour)
{
    Globals.PrintDate = true;
    Globals.printpuzzcolour = true;
    Globals.FooterColour = Colour{90, 90, 90};
    run();
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    const GraphicsTraceItem *date = nullptr;
    for (const GraphicsTraceItem &item : trace.items()) {
        if (item.kind == GraphicsTraceItem::Text && item.text.startsWith(today))
            date = &item;
    }
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->colour, Globals.FooterColour);
    EXPECT_EQ(date->fontSize, 9);
    // Right-aligned: it ends 2 units before the print area's right edge.
    auto measure = platform::Graphics::traceSheets(100, 100);
    measure->TextSize(9);
    EXPECT_NEAR(date->x + measure->StringWidth(date->text), 571 - 2, 1.0);
    EXPECT_EQ(date->y, std::trunc(10 + measure->TextAscent() + 3));
}

TEST_F(ReportTitleTest, WithoutColourOrOnAnAnswerSheetTheTitleIsBlack)
{
    Globals.printpuzzcolour = true;
    Globals.HeaderColour = Colour{43, 34, 168};
    Globals.InstructionColour = Colour{0, 171, 0};
    Globals.BorderColour = Colour{27, 64, 143};
    Globals.printborder = true;
    run();
    EXPECT_EQ(trace.findText(Globals.Puzzletitle)->colour, Globals.HeaderColour);
    EXPECT_EQ(trace.findText(Globals.instructions)->colour, Globals.InstructionColour);

    trace.clear();
    Globals.solution = 1;
    run();
    EXPECT_EQ(trace.findText(Globals.Puzzletitle)->colour, kBlack);
    EXPECT_EQ(trace.findText(Globals.instructions)->colour, kBlack);
    EXPECT_EQ(items(GraphicsTraceItem::RoundRect)[0].colour, Globals.BorderColour);

    trace.clear();
    Globals.solution = 0;
    Globals.printpuzzcolour = false;
    run();
    EXPECT_EQ(trace.findText(Globals.Puzzletitle)->colour, kBlack);
    EXPECT_EQ(items(GraphicsTraceItem::RoundRect)[0].colour, kBlack);
}

TEST_F(ReportTitleTest, TheHeadingTypeSetsTheTitlesStyle)
{
    struct Case
    {
        int type;
        bool bold;
        bool underline;
    };
    for (const Case c : {Case{0, true, true}, Case{1, true, false}, Case{2, false, true}, Case{3, false, false},
                         Case{7, false, false}}) {
        SCOPED_TRACE(c.type);
        trace.clear();
        Globals.headingtype = c.type;
        run();
        const GraphicsTraceItem *title = trace.findText(Globals.Puzzletitle);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->bold, c.bold);
        EXPECT_EQ(title->underline, c.underline);
        EXPECT_EQ(title->fontSize, Globals.titlesize);
        EXPECT_EQ(title->fontName, Globals.titlefont);
    }
}

TEST_F(ReportTitleTest, TheTitleAndInstructionsLeaveTheLineBelowThem)
{
    Globals.worksheet = PuzzleKind::None; // no border; the title is still printed
    Globals.printborder = true;
    Page &page = *run().page();
    EXPECT_TRUE(items(GraphicsTraceItem::RoundRect).empty());

    const GraphicsTraceItem *instructions = trace.findText(Globals.instructions);
    ASSERT_NE(instructions, nullptr);
    EXPECT_TRUE(instructions->italic);
    EXPECT_EQ(instructions->fontName, QStringLiteral("Arial"));
    EXPECT_EQ(instructions->fontSize, 12);
    EXPECT_GT(instructions->y, trace.findText(Globals.Puzzletitle)->y);
    // The surface is left at 12 points, plain, in Arial.
    EXPECT_EQ(page.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(page.FontSize(), 12);
    EXPECT_FALSE(page.FontItalic());
    EXPECT_FALSE(page.FontBold());

    // Without instructions: half a line and one and a half lines at 12 points in the title font.
    trace.clear();
    Globals.instructions.clear();
    Page &plain = *run().page();
    EXPECT_EQ(plain.FontName(), Globals.titlefont);
    const int lineHeight = plain.BodyFirstLine() - plain.BodyTop();
    const double titleLine = trace.findText(Globals.Puzzletitle)->y;
    const int afterHalf = static_cast<int>(titleLine + 0.5 * lineHeight);
    EXPECT_EQ(plain.CurrentLine, static_cast<int>(afterHalf + 1.5 * lineHeight));
}

// A title that passes the options' length check can be wider than the sheet in a wide font:
// on every sheet that prints one it is drawn at the largest size that keeps it 10 units inside
// the print area's sides, and a title that fits keeps its own size.
TEST_F(ReportTitleTest, EveryTitleShrinksToTheLargestSizeThatFitsThePrintArea)
{
    printtest::smallCrossword();
    Globals.worksheet = PuzzleKind::Communicative;
    Globals.Communicative = 3;
    Globals.printsolution = true;
    Globals.titlefont = QStringLiteral("Arial");
    Globals.titlesize = 32;
    Globals.headingtype = 0;
    const QString wide = QStringLiteral("WORLD CAPITALS AND GREAT RIVERS");
    for (const QString &title : {wide, QStringLiteral("Rivers")}) {
        SCOPED_TRACE(title.toStdString());
        trace.clear();
        Globals.Puzzletitle = title;
        Page &page = *run().page();
        const std::vector<GraphicsTraceItem> titles = textsStartingWith(title);
        // The puzzle's first sheet, the second partner's sheet and the answer sheet.
        ASSERT_EQ(titles.size(), 3u);
        for (const GraphicsTraceItem &item : titles) {
            SCOPED_TRACE(item.text.toStdString());
            const double ownSize = item.text == title ? 32 : 24;
            const double room = page.PrintAreaWidth() - 20;
            EXPECT_GE(item.x, page.PrintAreaLeft());
            EXPECT_LE(item.x + widthAt(item, item.fontSize), page.PrintAreaRight());
            if (widthAt(item, ownSize) <= room) {
                EXPECT_EQ(item.fontSize, ownSize);
            } else {
                EXPECT_LT(item.fontSize, ownSize);
                EXPECT_GT(widthAt(item, item.fontSize + 1), room) << "the largest size that fits";
            }
        }
        if (title == wide) {
            EXPECT_GT(widthAt(titles[0], 32), page.PrintAreaWidth()) << "wider than the sheet at its own size";
        }
    }
}

// A footer wider than its box is drawn at the largest size, up to its own, that keeps it 2 units
// clear of the box's sides, on the first sheet and on every sheet after it; a footer that fits
// keeps its size.
TEST_F(ReportTitleTest, AFooterShrinksToFitInsideItsBox)
{
    Globals.printborder = true;
    Globals.printfooter = true;
    const QString wide = QStringLiteral("Printed for the puzzle club of the town library, with thanks to all who "
                                        "set and solve, sheet *PageNumber*");
    for (const QString &footer : {wide, QStringLiteral("Sheet *PageNumber*")}) {
        SCOPED_TRACE(footer.toStdString());
        trace.clear();
        Globals.footer = footer;
        Page &page = *run().page();
        // The frame every later sheet gets.
        page.DrawHeaderAndFooter();

        const GraphicsTraceItem box = items(GraphicsTraceItem::Rect).at(0);
        const QString start = footer.left(footer.indexOf(u'*'));
        const std::vector<GraphicsTraceItem> footers = textsStartingWith(start);
        ASSERT_EQ(footers.size(), 2u);
        for (const GraphicsTraceItem &item : footers) {
            SCOPED_TRACE(item.text.toStdString());
            const auto clear = [&](double size) {
                const double w = widthAt(item, size);
                const int x = static_cast<int>(page.PrintAreaLeft() + page.PrintAreaWidth() / 2.0 - w / 2);
                return x >= box.x + 3 && x + w <= box.x + box.width - 3;
            };
            EXPECT_TRUE(clear(item.fontSize)) << item.x << " " << widthAt(item, item.fontSize);
            if (footer == wide) {
                EXPECT_FALSE(clear(9)) << "wider than the box at its own size";
                EXPECT_FALSE(clear(item.fontSize + 1)) << "the largest size that fits";
            } else {
                EXPECT_EQ(item.fontSize, 9);
            }
        }
    }
}
