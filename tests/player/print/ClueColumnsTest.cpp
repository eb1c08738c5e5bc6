// The clue columns under the printed grid and the continuation pages they go on to.
#include "PrintFixture.h"
#include "player/print/PrintPages.h"

#include <QFontMetricsF>
#include <QRectF>

#include <algorithm>
#include <iterator>

using player::Globals;
using player::PrintPages;
using platform::GraphicsTraceItem;
using namespace playertest;

namespace {

// A Letter page's printable width: the columns stand at 48, 218 and 388.
constexpr int kWidth = 576;
constexpr int kFirstColumn = 48;

class ClueColumnsTest : public PrintTest
{
protected:
    ClueColumnsTest()
    {
        Globals.yzone = 4;
        Globals.scalecrossy = 1;
    }

    // across Across and down Down clues, numbered in order, each its own answer.
    static void clueLists(int across, int down)
    {
        auto &g = player::Globals;
        g.ac = across;
        g.dc = down;
        for (int k = 1; k <= across; ++k) {
            g.aq(k) = k;
            g.acl(k) = k;
            g.clist(k) = QStringLiteral("Across clue %1").arg(k);
        }
        for (int k = 1; k <= down; ++k) {
            g.dq(k) = k;
            g.dcl(k) = across + k;
            g.clist(across + k) = QStringLiteral("Down clue %1").arg(k);
        }
        g.totalwords = across + down;
    }

    // The texts of each sheet, in the order drawn, with where each stands.
    struct Sheet
    {
        std::vector<GraphicsTraceItem> texts;
        int roundRects = 0;
    };
    std::vector<Sheet> printClues(int height)
    {
        auto page = sheets(kWidth, height);
        PrintPages::printcrossclues3(*page);
        page->Release();
        std::vector<Sheet> result(1);
        for (const GraphicsTraceItem &item : trace.items()) {
            if (item.kind == GraphicsTraceItem::PageBreak)
                result.emplace_back();
            else if (item.kind == GraphicsTraceItem::Text)
                result.back().texts.push_back(item);
            else if (item.kind == GraphicsTraceItem::RoundRect)
                ++result.back().roundRects;
        }
        return result;
    }

    static bool isClue(const GraphicsTraceItem &item) { return item.text.contains(QLatin1String(" clue ")); }
};

// The room a text takes: from a line above its baseline to its last line's baseline.
QRectF areaOf(const GraphicsTraceItem &item)
{
    QFont font(item.fontName);
    font.setPixelSize(static_cast<int>(item.fontSize));
    const double line = QFontMetricsF(font).lineSpacing();
    const double width = item.wrapWidth > 0 ? item.wrapWidth : QFontMetricsF(font).horizontalAdvance(item.text);
    return QRectF(item.x, item.y - line + 1, width, line * item.lines.size() - 1);
}

// No heading or clue stands over another (the numbers stand beside their clues).
void expectNoOverlaps(const std::vector<GraphicsTraceItem> &items)
{
    std::vector<GraphicsTraceItem> texts;
    std::copy_if(items.begin(), items.end(), std::back_inserter(texts),
                 [](const GraphicsTraceItem &item) { return item.wrapWidth > 0; });
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            EXPECT_FALSE(areaOf(texts[i]).intersects(areaOf(texts[j])))
                << texts[i].text.toStdString() << " at " << texts[i].x << "," << texts[i].y << " and "
                << texts[j].text.toStdString() << " at " << texts[j].x << "," << texts[j].y;
        }
    }
}

TEST_F(ClueColumnsTest, ClueListsThatFitStayOnThePuzzlePage)
{
    smallPuzzle();
    const std::vector<Sheet> sheets = printClues(756);
    ASSERT_EQ(sheets.size(), 1u);
    QStringList texts;
    for (const GraphicsTraceItem &item : sheets[0].texts)
        texts << item.text;
    EXPECT_EQ(texts, (QStringList{"Across Clues", "1. ", "Pet that purrs", "2. ", "Spider's home", "Down Clues", "1. ",
                                  "Farm animal"}));

    // The Across heading 140 units below the top of a 4-row grid's place, underlined.
    const GraphicsTraceItem &heading = sheets[0].texts[0];
    EXPECT_EQ(QPointF(heading.x, heading.y), QPointF(kFirstColumn, 60 + 140));
    EXPECT_TRUE(heading.underline);
    EXPECT_EQ(heading.fontSize, 12);
    // The first clue 20 units below it, its number 20 units to its left.
    EXPECT_EQ(QPointF(sheets[0].texts[1].x, sheets[0].texts[1].y), QPointF(kFirstColumn - 20, 220));
    EXPECT_EQ(QPointF(sheets[0].texts[2].x, sheets[0].texts[2].y), QPointF(kFirstColumn, 220));
    EXPECT_EQ(sheets[0].texts[2].wrapWidth, 140);
    // The Down list follows in the same column.
    EXPECT_EQ(sheets[0].texts[5].x, kFirstColumn);
    EXPECT_GT(sheets[0].texts[5].y, sheets[0].texts[4].y);
    expectNoOverlaps(sheets[0].texts);
    EXPECT_EQ(view.pagebottom, 756 - 20);
}

TEST_F(ClueColumnsTest, AcrossCluesFillingThePageGoOnBeforeTheDownList)
{
    for (const int size : {12, 16}) {
        SCOPED_TRACE(testing::Message() << "clue size " << size);
        trace.clear();
        Globals.cluesize = size;
        clueLists(40, 4);
        const std::vector<Sheet> sheets = printClues(400);
        ASSERT_EQ(sheets.size(), 2u);

        // The first page holds Across clues only, in three columns; no Down heading over them.
        QStringList first;
        for (const GraphicsTraceItem &item : sheets[0].texts) {
            if (isClue(item))
                first << item.text;
        }
        ASSERT_LT(first.size(), 40);
        for (int k = 1; k <= first.size(); ++k)
            EXPECT_EQ(first[k - 1], QStringLiteral("Across clue %1").arg(k));
        EXPECT_EQ(sheets[0].texts.back().x, kFirstColumn + 2 * 170);
        EXPECT_FALSE(std::any_of(sheets[0].texts.begin(), sheets[0].texts.end(),
                                 [](const GraphicsTraceItem &item) { return item.text == "Down Clues"; }));

        // The next page: the remaining Across clues from line 70, then the Down heading and
        // clues.
        QStringList second;
        for (const GraphicsTraceItem &item : sheets[1].texts) {
            if (isClue(item) || item.text == "Down Clues")
                second << item.text;
        }
        QStringList expected;
        for (int k = first.size() + 1; k <= 40; ++k)
            expected << QStringLiteral("Across clue %1").arg(k);
        expected << "Down Clues" << "Down clue 1" << "Down clue 2" << "Down clue 3" << "Down clue 4";
        EXPECT_EQ(second, expected);
        EXPECT_EQ(sheets[1].texts[1].y, 70);

        if (size == 12) {
            expectNoOverlaps(sheets[0].texts);
            expectNoOverlaps(sheets[1].texts);
        } else {
            // Large clues' numbers: at the heading's size on the puzzle page, at the clues'
            // size after it.
            EXPECT_EQ(sheets[0].texts[1].text, "1. ");
            EXPECT_EQ(sheets[0].texts[1].fontSize, 12);
            EXPECT_EQ(sheets[1].texts[0].fontSize, 16);
        }
    }
}

TEST_F(ClueColumnsTest, LongListsGoOnOverPagesEachClueOnceAndNothingOverlaps)
{
    Globals.printborder = true;
    clueLists(60, 70);
    const int height = 400;
    const std::vector<Sheet> sheets = printClues(height);
    ASSERT_GE(sheets.size(), 3u);

    QStringList clues;
    for (size_t s = 0; s < sheets.size(); ++s) {
        SCOPED_TRACE(testing::Message() << "sheet " << s + 1);
        expectNoOverlaps(sheets[s].texts);
        for (const GraphicsTraceItem &item : sheets[s].texts) {
            if (!isClue(item))
                continue;
            clues << item.text;
            // Every clue starts above the page's limit, where it can be read whole.
            EXPECT_LE(item.y, height - 20) << item.text.toStdString();
        }
        // Each further page has its border, and a page on which the Down list goes on starts
        // with the Down heading at line 50.
        EXPECT_EQ(sheets[s].roundRects, s == 0 ? 0 : 1);
        if (s > 0) {
            const auto firstClue = std::find_if(sheets[s].texts.begin(), sheets[s].texts.end(), isClue);
            ASSERT_NE(firstClue, sheets[s].texts.end());
            if (firstClue->text.startsWith("Down")) {
                EXPECT_EQ(sheets[s].texts.front().text, "Down Clues");
                EXPECT_EQ(sheets[s].texts.front().y, 50);
            } else {
                EXPECT_EQ(firstClue->y, 70);
            }
        }
    }
    QStringList expected;
    for (int k = 1; k <= 60; ++k)
        expected << QStringLiteral("Across clue %1").arg(k);
    for (int k = 1; k <= 70; ++k)
        expected << QStringLiteral("Down clue %1").arg(k);
    EXPECT_EQ(clues, expected);
    EXPECT_FALSE(sheets.back().texts.empty());
}

TEST_F(ClueColumnsTest, TheDownHeadingStaysWithItsFirstClue)
{
    // However many Across clues there are, the Down heading never stands where its first clue
    // would fall below the page's limit.
    const int height = 400;
    for (int across = 1; across <= 13; ++across) {
        SCOPED_TRACE(testing::Message() << across << " Across clues");
        trace.clear();
        clueLists(across, 2);
        const std::vector<Sheet> sheets = printClues(height);
        for (const Sheet &sheet : sheets) {
            expectNoOverlaps(sheet.texts);
            for (size_t i = 0; i < sheet.texts.size(); ++i) {
                if (sheet.texts[i].text != "Down Clues")
                    continue;
                ASSERT_LT(i + 2, sheet.texts.size());
                const GraphicsTraceItem &firstClue = sheet.texts[i + 2];
                EXPECT_EQ(firstClue.text, "Down clue 1");
                EXPECT_EQ(firstClue.x, sheet.texts[i].x);
                EXPECT_LE(firstClue.y, height - 20);
            }
        }
    }
}

} // namespace
