// The marking report's printout: the score, and the review clues over further pages.
#include "PrintFixture.h"
#include "player/model/Marking.h"
#include "player/print/ReportPrintout.h"

using player::Globals;
using player::MarkingResult;
using platform::GraphicsTraceItem;
using namespace playertest;

namespace {

class ReportPrintoutTest : public PrintTest
{
protected:
    ReportPrintoutTest()
    {
        Globals.totalwords = 3;
        Globals.playername = QStringLiteral("Ann Smith");
        Globals.gtime = QStringLiteral("No Time Available");
        marks.correct = 2;
        marks.incorrect = 1;
        marks.percent = 66;
        marks.reviewclues = {QStringLiteral("Spider's home")};
    }

    MarkingResult marks;
};

TEST_F(ReportPrintoutTest, TheScoreUnderTheHeadingAndTheName)
{
    {
        auto page = sheets();
        player::drawReport(*page, marks, player::ReportOnly);
    }
    EXPECT_EQ(trace.sentSheets(),
              (std::vector<QStringList>{{"Crossword Report", "Ann Smith", "Correct: 2/3", "Incorrect: 1",
                                         "Percentage: 66 %", "Time: No Time Available"}}));
    const GraphicsTraceItem *heading = trace.findText("Crossword Report");
    EXPECT_EQ(heading->y, 43);
    EXPECT_EQ(heading->fontSize, 32);
    EXPECT_TRUE(heading->underline);
    EXPECT_GT(trace.findText("Ann Smith")->x, 30);
    // The four lines 20 apart at the band's left, (576 - 520) / 2 + 40.
    const auto texts = trace.ofKind(GraphicsTraceItem::Text);
    for (int i = 2; i < 6; ++i) {
        EXPECT_EQ(texts[i].x, 68);
        EXPECT_EQ(texts[i].fontSize, 14);
        if (i > 2) {
            EXPECT_EQ(texts[i].y - texts[i - 1].y, 20);
        }
    }
}

TEST_F(ReportPrintoutTest, ReviewCluesGoOnUnderTheContinuationHead)
{
    Globals.instructions = QStringLiteral("Name: Ann");
    marks.reviewclues.clear();
    for (int k = 1; k <= 30; ++k)
        marks.reviewclues << QStringLiteral("Review clue %1").arg(k);
    const int height = 400;
    {
        auto page = sheets(576, height);
        player::drawReport(*page, marks, player::ReportAndClues);
    }
    const std::vector<QStringList> pages = trace.sentSheets();
    ASSERT_GE(pages.size(), 2u);
    EXPECT_TRUE(pages[0].contains("Review Clues"));
    EXPECT_EQ(pages[0].mid(pages[0].indexOf("Review Clues") + 1, 2), (QStringList{"1. ", "Review clue 1"}));
    EXPECT_EQ(pages[1].mid(0, 2), (QStringList{"Animal Crossword", "Name: Ann (Page 2)"}));

    // Every clue once, numbered in order, each page's clues starting at line 90; the last
    // page holds clues, not only a head.
    QStringList clues;
    int number = 0;
    for (const GraphicsTraceItem &item : trace.ofKind(GraphicsTraceItem::Text)) {
        if (item.text.startsWith("Review clue")) {
            clues << item.text;
            EXPECT_LE(item.y, height - 20);
        } else if (item.text.endsWith(". ")) {
            EXPECT_EQ(item.text, QStringLiteral("%1. ").arg(++number));
        }
    }
    EXPECT_EQ(clues, marks.reviewclues);
    EXPECT_TRUE(pages.back().last().startsWith("Review clue"));
    const GraphicsTraceItem *firstOfPage2 = trace.findText(pages[1].at(3));
    EXPECT_EQ(firstOfPage2->y, 90);
    EXPECT_EQ(firstOfPage2->fontName, "Times");
    EXPECT_EQ(firstOfPage2->fontSize, 12);
}

TEST_F(ReportPrintoutTest, AllRightPrintsTheHeadingWithNoClueAndALongNameWraps)
{
    marks = MarkingResult{3, 0, 100, {}};
    Globals.playername = QString(60, u'W');
    {
        auto page = sheets();
        player::drawReport(*page, marks, player::ReportAndClues);
    }
    EXPECT_EQ(trace.texts().last(), "Review Clues");
    EXPECT_NE(trace.findText("Percentage: 100 %"), nullptr);
    const GraphicsTraceItem *name = trace.findText(Globals.playername);
    EXPECT_EQ(name->x, 30);
    EXPECT_EQ(name->wrapWidth, 576 - 60);
}

} // namespace
