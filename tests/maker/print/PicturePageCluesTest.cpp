// The picture-page clue printer: the clue lists drawn straight on a Letter-wide surface in
// columns 170 apart from below the grid, new pages started by itself (printer sheets, or the
// page pictures in picture mode), and the ways it always comes to an end.
#include "PrintFixture.h"
#include "maker/print/PrintPages.h"
#include "maker/render/EditorRenderers.h"

#include "support/MakerTest.h"

#include <gtest/gtest.h>

#include <memory>

using maker::Globals;
using maker::PrintPages;
using platform::GraphicsTrace;
using platform::GraphicsTraceItem;

namespace {

class PicturePageCluesTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        printtest::printSettings();
        Globals.yzone = 20;
        Globals.xzone = 25;
        surface = platform::Graphics::traceSheets(612, 792);
        surface->setTrace(&trace);
    }
    void TearDown() override { platform::SetUserCancelTest({}); }

    // n across entries numbered 1..n, each with that clue and the answer CAT; no down entries.
    static void acrossEntries(int n, const QString &clue)
    {
        Globals.totalwords = n;
        Globals.ac = n;
        Globals.dc = 0;
        for (int k = 1; k <= n; ++k) {
            Globals.list(k) = QStringLiteral("CAT");
            Globals.clist(k) = clue;
            Globals.aq(k) = k;
            Globals.acl(k) = k;
        }
    }

    int print() { return PrintPages::printcrossclues31(Globals, *surface); }

    // The entry texts drawn (wrapped at 140), in order.
    std::vector<GraphicsTraceItem> entries() const
    {
        std::vector<GraphicsTraceItem> found;
        for (const GraphicsTraceItem &item : trace.ofKind(GraphicsTraceItem::Text))
            if (item.wrapWidth == 140 && !item.underline)
                found.push_back(item);
        return found;
    }
    std::size_t pageBreaks() const { return trace.ofKind(GraphicsTraceItem::PageBreak).size(); }

    // The height of the text wrapped at 140 in the clue font at that size.
    static int heightOf(const QString &text, int size, bool underline = false)
    {
        QImage image(8, 8, QImage::Format_RGB32);
        platform::Graphics g(image);
        g.TextFont(Globals.cluefont);
        g.TextSize(size);
        g.Underline(underline);
        return g.StringHeight(text, 140);
    }

    GraphicsTrace trace;
    std::unique_ptr<platform::Graphics> surface;
};

const QString kClue = QStringLiteral("A clue long enough to need more than one line of its column");

} // namespace

TEST_F(PicturePageCluesTest, ColumnsStandAt66_236And406ThenANewPageBegins)
{
    Globals.printborder = true;
    acrossEntries(40, kClue);
    const int step = heightOf(kClue + " (3)", 12) + 2;
    print();

    const auto drawn = entries();
    ASSERT_EQ(drawn.size(), 40u);
    const GraphicsTraceItem *heading = trace.findText(Globals.acrosstitle);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->x, 66);
    EXPECT_EQ(heading->y, 520);
    EXPECT_TRUE(heading->underline);
    EXPECT_EQ(heading->fontSize, 12);
    EXPECT_EQ(drawn[0].text, kClue + " (3)");
    EXPECT_EQ(drawn[0].x, 66);
    EXPECT_EQ(drawn[0].y, 540);
    EXPECT_EQ(drawn[1].y, 540 + step);
    const GraphicsTraceItem *number = trace.findText(QStringLiteral("1. "));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->x, 46);
    EXPECT_EQ(number->y, 540);

    // Every column of the first page starts at y0, level with the heading; a later page's at 70.
    std::vector<std::pair<double, double>> columnTops;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (i == 0 || drawn[i].x != drawn[i - 1].x)
            columnTops.emplace_back(drawn[i].x, drawn[i].y);
    ASSERT_GE(columnTops.size(), 5u);
    const std::pair<double, double> expected[] = {{66, 540}, {236, 520}, {406, 520}, {66, 70}, {236, 70}};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(columnTops[i], expected[i]) << "column " << i + 1;
    EXPECT_GE(pageBreaks(), 1u);
    for (const GraphicsTraceItem &item : drawn)
        EXPECT_LE(item.y + step, 772) << "above the page bottom";

    // The later page's border.
    const auto borders = trace.ofKind(GraphicsTraceItem::RoundRect);
    ASSERT_EQ(borders.size(), pageBreaks());
    EXPECT_EQ(borders[0].x, 10);
    EXPECT_EQ(borders[0].width, 592);
    EXPECT_EQ(borders[0].height, 772);
}

TEST_F(PicturePageCluesTest, TheFirstLineFollowsTheGridAndTheInstructions)
{
    acrossEntries(1, kClue);
    EXPECT_EQ(print(), 540 + heightOf(kClue + " (3)", 12) + 2 + 2 * (heightOf(Globals.downtitle, 12, true) + 2));
    Globals.instructions.clear();
    trace.clear();
    print();
    EXPECT_EQ(trace.findText(Globals.acrosstitle)->y, 480);
}

TEST_F(PicturePageCluesTest, WithNoAcrossEntriesTheDownListFollowsTheHeading)
{
    printtest::smallCrossword();
    Globals.xzone = 5;
    maker::EditorRenderers::cluenum();
    Globals.ac = 0;
    print();
    const int h = heightOf(Globals.downtitle, 12, true);
    const GraphicsTraceItem *heading = trace.findText(Globals.downtitle);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->y, 520 + 20 + h + 2);
    const auto drawn = entries();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, QStringLiteral("Farm animal (3)"));
    EXPECT_EQ(drawn[0].y, 520 + 20 + 2 * h + 4);
}

TEST_F(PicturePageCluesTest, EntryTextsByListTypeAndNumberSizes)
{
    printtest::smallCrossword();
    Globals.xzone = 5;
    Globals.list(3) = QStringLiteral("WE-B");
    maker::EditorRenderers::cluenum();
    const struct
    {
        int type;
        bool length;
        int cluesize;
        QStringList texts;
        int numberSize;
    } cases[] = {
        {1, true, 14, {"Pet that purrs (3)", "Spider's home [x2] (4)", "Farm animal (3)"}, 14},
        {1, false, 16, {"Pet that purrs", "Spider's home [x2]", "Farm animal"}, 12},
        // No shown text: only a hyphenated answer's mark, with its number.
        {4, false, 12, {" [x2]"}, 12},
        {5, true, 12, {" (3)", " [x2] (4)", " (3)"}, 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.length << " " << c.cluesize);
        trace.clear();
        Globals.wordlisttype = c.type;
        Globals.answerlength = c.length;
        Globals.cluesize = c.cluesize;
        print();
        QStringList texts;
        for (const GraphicsTraceItem &item : entries()) {
            texts << item.text;
            EXPECT_EQ(item.fontSize, c.cluesize);
        }
        EXPECT_EQ(texts, c.texts);
        std::size_t numbers = 0;
        for (const GraphicsTraceItem &item : trace.ofKind(GraphicsTraceItem::Text)) {
            if (item.text.endsWith(QStringLiteral(". "))) {
                ++numbers;
                EXPECT_EQ(item.fontSize, c.numberSize);
                EXPECT_EQ(item.wrapWidth, 0);
            }
        }
        EXPECT_EQ(numbers, static_cast<std::size_t>(c.texts.size()));
        EXPECT_TRUE(trace.findText(Globals.acrosstitle) && trace.findText(Globals.downtitle));
    }
}

TEST_F(PicturePageCluesTest, AnEntryTallerThanAnyColumnIsDrawnCutAtTheTopOfALaterPage)
{
    QString huge;
    for (int i = 0; i < 400; ++i)
        huge += QStringLiteral("word%1 ").arg(i);
    acrossEntries(3, QStringLiteral("Short"));
    Globals.clist(2) = huge;
    print();

    const auto drawn = entries();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[1].x, 66);
    EXPECT_EQ(drawn[1].y, 70);
    EXPECT_TRUE(huge.startsWith(drawn[1].text));
    EXPECT_LT(drawn[1].text.size(), huge.size());
    EXPECT_LE(70 + heightOf(drawn[1].text, 12) + 2, 772);
    // The next entry goes on in the next column.
    EXPECT_EQ(drawn[2].text, QStringLiteral("Short (3)"));
    EXPECT_EQ(drawn[2].x, 236);
    EXPECT_EQ(drawn[2].y, 70);
    EXPECT_EQ(pageBreaks(), 1u);
}

TEST_F(PicturePageCluesTest, AReleasedSurfaceOrAStoppedJobEndsThePrinter)
{
    acrossEntries(100, kClue);
    // Stopped after the fifth entry has been drawn.
    int asked = 0;
    platform::SetUserCancelTest([&asked] { return ++asked > 5; });
    print();
    EXPECT_EQ(entries().size(), 5u);
    EXPECT_EQ(trace.findText(Globals.downtitle), nullptr);

    platform::SetUserCancelTest({});
    surface->Release();
    trace.clear();
    EXPECT_EQ(print(), 540) << "ended before the first entry";
    EXPECT_TRUE(trace.items().empty());
}

TEST_F(PicturePageCluesTest, InPictureModeLaterPagesAreThePagePicturesAndAMissingOneEndsIt)
{
    Globals.preview = 1;
    acrossEntries(60, kClue);
    const auto blankPicture = [] {
        QImage picture(612, 792, QImage::Format_RGB32);
        picture.fill(Qt::white);
        return picture;
    };
    const auto inked = [](const QImage &picture) {
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    };

    // Four pictures hold the pages after the first; no printer sheet is started.
    Globals.tempic = blankPicture();
    Globals.tempic2 = blankPicture();
    Globals.tempic3 = blankPicture();
    Globals.tempic4 = blankPicture();
    print();
    EXPECT_EQ(pageBreaks(), 0u);
    EXPECT_EQ(Globals.totalpages, 1);
    EXPECT_TRUE(inked(Globals.tempic));
    EXPECT_FALSE(inked(Globals.tempic2));
    EXPECT_NE(trace.findText(Globals.acrosstitle), nullptr);

    // Without the second picture the across list ends with its second page: the down heading
    // follows on the first picture, and a down list that runs over ends the printer there.
    maker::resetGlobals();
    printtest::printSettings();
    Globals.yzone = 20;
    Globals.preview = 1;
    acrossEntries(100, kClue);
    Globals.dc = 100;
    for (int k = 1; k <= 100; ++k) {
        Globals.dq(k) = k;
        Globals.dcl(k) = k;
    }
    Globals.tempic = blankPicture();
    trace.clear();
    print();
    EXPECT_EQ(Globals.totalpages, 3) << "the first picture, the missing one, and the end of the down list";
    EXPECT_EQ(pageBreaks(), 0u);
    EXPECT_TRUE(inked(Globals.tempic));
}
