// The word list under a crossword: its heading, the sorted answers in three or four columns,
// and a list that runs onto the next sheet.
#include "PrintFixture.h"
#include "maker/print/PrintPages.h"

#include "support/MakerTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using maker::Globals;
using platform::GraphicsTraceItem;

namespace {

class WordListTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        printtest::printSettings();
        Globals.printborder = false;
        page = &job.openWithReportBands();
        page->FontName(QStringLiteral("Arial"));
        page->CurrentLineAcross = 300;
        page->CurrentLineDown = 320;
    }

    void words(const QStringList &list)
    {
        Globals.totalwords = static_cast<int>(list.size());
        for (int i = 1; i <= Globals.totalwords; ++i)
            Globals.list(i) = list.at(i - 1);
    }

    // A word of capitals whose width at the clue size, fraction dropped, is that many units.
    static QString wordOfWidth(int units)
    {
        auto measure = platform::Graphics::traceSheets(100, 100);
        measure->TextFont(QStringLiteral("Arial"));
        measure->TextSize(Globals.cluesize);
        for (int w = 0; w <= 8; ++w) {
            for (int a = 0; a <= 11; ++a) {
                for (int i = 0; i <= 27; ++i) {
                    const QString word = QString(w, u'W') + QString(a, u'A') + QString(i, u'I');
                    if (static_cast<int>(measure->StringWidth(word)) == units)
                        return word;
                }
            }
        }
        return QString();
    }

    // The x of each word row by row.
    std::vector<double> xs() const
    {
        std::vector<double> found;
        for (const GraphicsTraceItem &item : job.trace.ofKind(GraphicsTraceItem::Text)) {
            if (item.text != QLatin1String("WORDLIST"))
                found.push_back(item.x);
        }
        return found;
    }

    void print() { maker::PrintPages::WordlistPuzzle1(*page, *job.printer); }

    printtest::TraceJob job;
    maker::Page *page = nullptr;
};

} // namespace

TEST_F(WordListTest, TheHeadingIsCentredOnTheSheetBelowTheLowerClueColumn)
{
    words({});
    print();
    const GraphicsTraceItem *heading = job.trace.findText(QStringLiteral("WORDLIST"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->fontSize, 14);
    EXPECT_TRUE(heading->underline);
    // 20 below the lower column cursor, then one line down.
    EXPECT_EQ(heading->y, 320 + 20 + (page->BodyFirstLine() - page->BodyTop()));
    auto measure = platform::Graphics::traceSheets(100, 100);
    measure->TextFont(QStringLiteral("Arial"));
    measure->TextSize(14);
    EXPECT_NEAR(heading->x + measure->StringWidth(QStringLiteral("WORDLIST")) / 2, 576 / 2.0, 1.0);
    EXPECT_EQ(job.trace.texts(), QStringList{"WORDLIST"});
}

TEST_F(WordListTest, AnswersPrintInUpperCaseSortedAlongTheRows)
{
    words({"web", "COW", "Cat", "ant", "BEE"});
    print();
    QStringList drawn = job.trace.texts();
    drawn.removeFirst();
    EXPECT_EQ(drawn, (QStringList{"ANT", "BEE", "CAT", "COW", "WEB"}));
    // Four columns 80 units apart (short words count as 50 wide), the fifth word on a new row.
    const std::vector<GraphicsTraceItem> texts = job.trace.ofKind(GraphicsTraceItem::Text);
    const int left = static_cast<int>((576 - 4 * 80) / 2.0 + 20);
    EXPECT_EQ(texts[1].x, left);
    EXPECT_EQ(texts[4].x, left + 3 * 80);
    EXPECT_EQ(texts[5].x, left);
    EXPECT_GT(texts[5].y, texts[1].y);
    EXPECT_EQ(texts[2].y, texts[1].y);
}

// The list's capitals are the documents' own: a letter whose capital is two letters or has no
// Mac Roman byte stays as it is.
TEST_F(WordListTest, TheWordsTakeTheDocumentsUpperCase)
{
    words({QStringLiteral("stra\u00DFe")});
    print();
    EXPECT_EQ(job.trace.texts(), (QStringList{"WORDLIST", QStringLiteral("STRA\u00DFE")}));
}

TEST_F(WordListTest, TheWidestWordDecidesBetweenFourAndThreeColumns)
{
    struct Case
    {
        int widest;
        int columns;
    };
    for (const Case c : {Case{90, 4}, Case{91, 3}}) {
        SCOPED_TRACE(c.widest);
        job.trace.clear();
        page->CurrentLine = 0;
        const QString wide = wordOfWidth(c.widest);
        auto measure = platform::Graphics::traceSheets(100, 100);
        measure->TextFont(QStringLiteral("Arial"));
        measure->TextSize(Globals.cluesize);
        const int widest = static_cast<int>(measure->StringWidth(wide));
        ASSERT_EQ(widest, c.widest) << "no word of that width in capitals I";
        words({wide, "A", "B", "C", "D", "E", "F", "G"});
        print();
        const std::vector<double> at = xs();
        const int pitch = widest + 30;
        const int left = static_cast<int>((576 - c.columns * pitch) / 2.0 + 20);
        ASSERT_GE(at.size(), static_cast<std::size_t>(c.columns + 1));
        EXPECT_EQ(at[0], left);
        EXPECT_EQ(at[static_cast<std::size_t>(c.columns) - 1], left + (c.columns - 1) * pitch);
        EXPECT_EQ(at[static_cast<std::size_t>(c.columns)], left) << "a new row";
    }
}

TEST_F(WordListTest, ALongListRunsOnToTheNextSheetWithoutItsHeading)
{
    QStringList many;
    for (int i = 0; i < 180; ++i)
        many << QStringLiteral("WORD%1").arg(i, 3, 10, QLatin1Char('0'));
    words(many);
    page->CurrentLineAcross = 600;
    page->CurrentLineDown = 600;
    print();
    const int sheetTop = page->BodyFirstLine() + 20;
    job.finish();
    const auto sent = job.trace.sentSheets();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].contains("WORDLIST"));
    EXPECT_TRUE(sent[0].contains("WORD000"));
    EXPECT_FALSE(sent[1].contains("WORDLIST"));
    EXPECT_TRUE(sent[1].contains("WORD179"));
    // The first row of the new sheet stands 20 below its first body line.
    const std::vector<GraphicsTraceItem> texts = job.trace.ofKind(GraphicsTraceItem::Text);
    const auto firstOnNext = std::find_if(texts.begin(), texts.end(),
                                          [&](const GraphicsTraceItem &t) { return t.text == sent[1].first(); });
    ASSERT_NE(firstOnNext, texts.end());
    EXPECT_EQ(firstOnNext->y, sheetTop);
}
