// The answer page's three styles on a Letter sheet (612 units wide): the full grid with its
// numbers, the small grid centred on the sheet, and the answer text in its box at each style's
// place.
#include "SheetFixture.h"

using maker::CrosswordSheets;
using maker::Globals;
using platform::Colour;
using platform::GraphicsTrace;
using platform::GraphicsTraceItem;

namespace {

const Colour kWhite{255, 255, 255};
const Colour kBlack{0, 0, 0};
const Colour kEmptyCell{100, 100, 100};

const QString kCR(QChar(13));
// The small crossword's answers.
const QString kAnswers = "ACROSS: " + kCR + "1.CAT   2.WEB   " + kCR + kCR + "DOWN: " + kCR + "1.COW   ";

class AnswerSheetsTest : public rendertest::SheetFixture
{
protected:
    static int textHeight(const QString &text, double wrap)
    {
        Measure measure(QStringLiteral("Times"), 12);
        return measure.g.StringHeight(text, wrap);
    }

    // The one answer box, its height the text's, measured at measureWidth, plus extraHeight, and
    // the text in it, textDrop below its top and wrapped at wrap.
    static void expectAnswerBox(const GraphicsTrace &trace, const QString &text, int left, int top, int width,
                                int measureWidth, int extraHeight, int textDrop, int wrap)
    {
        const auto boxes = trace.ofKind(GraphicsTraceItem::RoundRect);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].x, left);
        EXPECT_EQ(boxes[0].y, top);
        EXPECT_EQ(boxes[0].width, width);
        EXPECT_EQ(boxes[0].height, textHeight(text, measureWidth) + extraHeight);
        EXPECT_EQ(boxes[0].ovalWidth, 20);
        EXPECT_EQ(boxes[0].ovalHeight, 20);
        const GraphicsTraceItem *drawn = trace.findText(text);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->x, left + 10);
        EXPECT_EQ(drawn->y, top + textDrop);
        EXPECT_EQ(drawn->wrapWidth, wrap);
        EXPECT_EQ(drawn->fontName, "Times");
        EXPECT_EQ(drawn->fontSize, 12);
    }
};

TEST_F(AnswerSheetsTest, FullStyleDrawsTheAnswerCellsWithNumbersAndTheTextBelow)
{
    Globals.solutiontype = 0;
    const GraphicsTrace trace = draw([](platform::Graphics &g) {
        CrosswordSheets::DrawCrosswordSol(Globals, g, 56);
        CrosswordSheets::DrawCrosswordSolText(Globals, g);
    });
    EXPECT_TRUE(oldRenderer);

    // Ten columns centred in the band from 56: the grid starts 150 further right.
    const int left = 56 + 150;
    const int lettered[][2] = {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}};
    EXPECT_EQ(trace.ofKind(GraphicsTraceItem::Rect).size(), 7u);
    for (const auto &cell : lettered) {
        const auto box = at(trace, GraphicsTraceItem::Rect, left + 20 * (cell[0] - 1), 90 + 20 * (cell[1] - 1));
        ASSERT_EQ(box.size(), 1u);
        EXPECT_EQ(box[0].width, 21);
        EXPECT_EQ(box[0].colour, kBlack);
    }
    const auto one = at(trace, GraphicsTraceItem::Text, left + 2, 90 + 7);
    const auto two = at(trace, GraphicsTraceItem::Text, left + 2, 130 + 7);
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(one[0].text, "1");
    EXPECT_EQ(two[0].text, "2");
    EXPECT_EQ(one[0].fontName, "Times");
    EXPECT_EQ(one[0].fontSize, 8);

    Measure letters(QStringLiteral("Arial"), 12);
    const auto w = at(trace, GraphicsTraceItem::Text,
                      left + static_cast<int>((20 - letters.g.StringWidth("W")) / 2 + 1), 130 + 18);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].text, "W");
    EXPECT_EQ(w[0].fontSize, 12);

    // The box 40 below the grid's last row, from (612 - 520) / 2 to 60 short of the edge.
    expectAnswerBox(trace, kAnswers, 46, 130 + 20 * 8, 612 - 46 - 60, 612 - 46 - 60, 30, 20, 612 - 46 - 70);
}

TEST_F(AnswerSheetsTest, SmallStyleCentresEveryCellOnTheSheetAndBoxesTheTextUnderIt)
{
    const GraphicsTrace trace =
        draw([](platform::Graphics &g) { CrosswordSheets::DrawCrosswordSolSmall(Globals, g, 56); });
    EXPECT_TRUE(oldRenderer);

    // 10 x 8 cells at pitch 10, centred on the sheet.
    const int left = 306 - 50;
    EXPECT_EQ(trace.ofKind(GraphicsTraceItem::Rect).size(), 80u);
    const auto answer = at(trace, GraphicsTraceItem::FillRect, left, 90);
    const auto empty = at(trace, GraphicsTraceItem::FillRect, left + 10, 100);
    ASSERT_EQ(answer.size(), 1u);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(answer[0].colour, kWhite);
    EXPECT_EQ(answer[0].width, 11);
    EXPECT_EQ(empty[0].colour, kEmptyCell);
    EXPECT_EQ(pixel(left + 15, 105), kEmptyCell);
    EXPECT_EQ(pixel(left + 10, 105), kBlack);

    // Letters in "Times" 6, no numbers.
    QStringList grid;
    for (const GraphicsTraceItem &item : trace.ofKind(GraphicsTraceItem::Text))
        if (item.fontSize == 6)
            grid << item.text;
    EXPECT_EQ(grid, QStringList({"C", "A", "T", "O", "W", "E", "B"}));
    Measure small(QStringLiteral("Times"), 6);
    const auto c = at(trace, GraphicsTraceItem::Text, left + static_cast<int>((10 - small.g.StringWidth("C")) / 2),
                      90 + static_cast<int>(10 - small.g.TextHeight() / 2 + 1));
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].text, "C");

    // The box 10 below the grid's bottom outline, 250 wide and centred.
    expectAnswerBox(trace, kAnswers, 306 - 125, 90 + 80 + 10, 250, 240, 20, 15, 240);

    // The x it is given changes nothing.
    const GraphicsTrace moved =
        draw([](platform::Graphics &g) { CrosswordSheets::DrawCrosswordSolSmall(Globals, g, 300); });
    ASSERT_EQ(moved.items().size(), trace.items().size());
    for (size_t i = 0; i < trace.items().size(); ++i)
        EXPECT_EQ(moved.items()[i].x, trace.items()[i].x);
}

TEST_F(AnswerSheetsTest, TextStyleBoxesTheAnswersNearTheTop)
{
    Globals.solutiontype = 2;
    const GraphicsTrace trace = draw([](platform::Graphics &g) { CrosswordSheets::DrawCrosswordSolText(Globals, g); });
    // The text alone leaves the renderer switch as it was.
    EXPECT_FALSE(oldRenderer);
    EXPECT_EQ(trace.texts(), QStringList({kAnswers}));
    expectAnswerBox(trace, kAnswers, 46, 100, 506, 506, 30, 20, 496);
}

TEST_F(AnswerSheetsTest, TheLargestGridFillsTheBandAndPushesTheTextDown)
{
    grid(25, 20);
    Globals.solutiontype = 0;
    const GraphicsTrace trace = draw([](platform::Graphics &g) {
        CrosswordSheets::DrawCrosswordSol(Globals, g, 56);
        CrosswordSheets::DrawCrosswordSolText(Globals, g);
    });
    EXPECT_EQ(at(trace, GraphicsTraceItem::Rect, 56, 90).size(), 1u);
    const auto boxes = trace.ofKind(GraphicsTraceItem::RoundRect);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].y, 530);
}

TEST_F(AnswerSheetsTest, CutOutCellsStayBlankHyphensAreAnswersAndTheTextIsInCapitals)
{
    Globals.letter(5, 1) = QStringLiteral("~");
    place(QStringLiteral("co-op"), 2, 1, 5);
    Globals.lettercase = 0;

    const GraphicsTrace full = draw([](platform::Graphics &g) { CrosswordSheets::DrawCrosswordSol(Globals, g, 56); });
    const int left = 56 + 150;
    EXPECT_TRUE(at(full, GraphicsTraceItem::Rect, left + 80, 90).empty());
    EXPECT_EQ(at(full, GraphicsTraceItem::Rect, left + 40, 170).size(), 1u);
    EXPECT_TRUE(full.texts().contains("-"));
    // Drawn in lower case, centred by the stored letter's width.
    Measure letters(QStringLiteral("Arial"), 12);
    const auto c = at(full, GraphicsTraceItem::Text, left + static_cast<int>((20 - letters.g.StringWidth("C")) / 2 + 1),
                      90 + 18);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].text, "c");

    const GraphicsTrace small =
        draw([](platform::Graphics &g) { CrosswordSheets::DrawCrosswordSolSmall(Globals, g, 0); });
    EXPECT_EQ(small.ofKind(GraphicsTraceItem::Rect).size(), 79u);
    EXPECT_TRUE(at(small, GraphicsTraceItem::Rect, 256 + 40, 90).empty());
    const QString text = small.ofKind(GraphicsTraceItem::Text).back().text;
    EXPECT_EQ(text, "ACROSS: " + kCR + "1.CAT   2.WEB   3.CO-OP   " + kCR + kCR + "DOWN: " + kCR + "1.COW   ");
}

// The answers' capitals are the documents' own: a letter whose capital is two letters or has
// no Mac Roman byte stays as it is.
TEST_F(AnswerSheetsTest, TheAnswerTextTakesTheDocumentsUpperCase)
{
    place(QStringLiteral("stra\u00DFe"), 2, 1, 5);
    const GraphicsTrace text = draw([](platform::Graphics &g) { CrosswordSheets::DrawCrosswordSolText(Globals, g); });
    EXPECT_TRUE(text.ofKind(GraphicsTraceItem::Text).back().text.contains(QStringLiteral("3.STRA\u00DFE   ")))
        << text.ofKind(GraphicsTraceItem::Text).back().text.toStdString();
}

TEST_F(AnswerSheetsTest, WithoutPlacedWordsOnlyTheEmptyAnswerBoxIsDrawn)
{
    maker::resetGlobals();
    grid(10, 8);
    Globals.solutiontype = 0;
    const QString empty = "ACROSS: " + kCR + kCR + kCR + "DOWN: " + kCR;

    const GraphicsTrace full = draw([](platform::Graphics &g) { CrosswordSheets::DrawCrosswordSol(Globals, g, 56); });
    EXPECT_TRUE(full.items().empty());

    const GraphicsTrace small =
        draw([](platform::Graphics &g) { CrosswordSheets::DrawCrosswordSolSmall(Globals, g, 56); });
    EXPECT_TRUE(small.ofKind(GraphicsTraceItem::Rect).empty());
    expectAnswerBox(small, empty, 181, 180, 250, 240, 20, 15, 240);

    const GraphicsTrace text = draw([](platform::Graphics &g) { CrosswordSheets::DrawCrosswordSolText(Globals, g); });
    EXPECT_EQ(text.texts(), QStringList({empty}));
}

} // namespace
