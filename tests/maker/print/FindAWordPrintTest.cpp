// The find-a-word printed by the report: the grid below the title, the word list below the
// grid when asked for, and the answer sheet with its grid and plain list at their fixed
// heights; and the whole job printed to a PDF and read back.
#include "PrintFixture.h"
#include "maker/print/PrintPages.h"
#include "platform/Dialogs.h"
#include "support/MakerTest.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using maker::Globals;
using platform::GraphicsTraceItem;

namespace {

class FindAWordPrintTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        printtest::printSettings();
        auto &g = Globals;
        g.worksheet = maker::PuzzleKind::FindAWord;
        g.Puzzletitle = QStringLiteral("Zoo Find-A-Word");
        g.instructions = QStringLiteral("Find each animal in the puzzle below.");
        g.printborder = false;
        g.printfooter = false;
        g.printsolution = true;
        g.flettercase = 1;
        g.fxzone = 8;
        g.fyzone = 6;
        for (int r = 0; r <= 20; ++r)
            for (int c = 0; c <= 25; ++c)
                g.fill(c, r) = QStringLiteral("Z");
        hide(QStringLiteral("LION"), 1);
        hide(QStringLiteral("EMU"), 3);
        hide(QStringLiteral("YAK"), 5);
    }

    static void hide(const QString &word, int row)
    {
        for (int i = 0; i < word.size(); ++i)
            Globals.fletter(2 + i, row) = word.mid(i, 1);
        Globals.flist(++Globals.ftotalwords) = word;
    }

    // The items of each sheet, split at the page breaks.
    std::vector<std::vector<GraphicsTraceItem>> sheets() const
    {
        std::vector<std::vector<GraphicsTraceItem>> found(1);
        for (const GraphicsTraceItem &item : trace.items()) {
            if (item.kind == GraphicsTraceItem::PageBreak)
                found.emplace_back();
            else
                found.back().push_back(item);
        }
        return found;
    }
    static const GraphicsTraceItem *text(const std::vector<GraphicsTraceItem> &items, const QString &text)
    {
        const auto it = std::find_if(items.begin(), items.end(), [&text](const GraphicsTraceItem &i) {
            return i.kind == GraphicsTraceItem::Text && i.text == text;
        });
        return it == items.end() ? nullptr : &*it;
    }
    static std::vector<GraphicsTraceItem> cells(const std::vector<GraphicsTraceItem> &items)
    {
        std::vector<GraphicsTraceItem> found;
        std::copy_if(items.begin(), items.end(), std::back_inserter(found), [](const GraphicsTraceItem &i) {
            return i.kind == GraphicsTraceItem::Rect && i.width == 21;
        });
        return found;
    }

    platform::GraphicsTrace trace;
};

} // namespace

TEST_F(FindAWordPrintTest, ThePuzzleSheetHasTheGridThenTheWordListAndTheAnswerSheetFollows)
{
    printtest::ReportRun report(trace);
    report.Run(false, nullptr);
    const auto printed = sheets();
    ASSERT_EQ(printed.size(), 2u);

    const auto &puzzle = printed[0];
    const auto grid = cells(puzzle);
    ASSERT_EQ(grid.size(), 48u);
    const int x = (576 - 500) / 2;
    EXPECT_EQ(grid.front().x, x + (500 - 20 * 8) / 2);
    const GraphicsTraceItem *instructions = text(puzzle, Globals.instructions);
    ASSERT_NE(instructions, nullptr);
    EXPECT_GT(grid.front().y, instructions->y);
    const GraphicsTraceItem *heading = text(puzzle, QStringLiteral("WORDLIST"));
    ASSERT_NE(heading, nullptr);
    EXPECT_GT(heading->y, grid.back().y + 21);
    for (const char *word : {"EMU", "LION", "YAK"}) {
        const GraphicsTraceItem *listed = text(puzzle, QLatin1String(word));
        ASSERT_NE(listed, nullptr) << word;
        EXPECT_GT(listed->y, heading->y);
    }

    const auto &answers = printed[1];
    EXPECT_NE(text(answers, QStringLiteral("Zoo Find-A-Word Solution")), nullptr);
    const auto answerGrid = cells(answers);
    ASSERT_EQ(answerGrid.size(), 48u);
    EXPECT_EQ(answerGrid.front().y, 90);
    EXPECT_EQ(text(answers, QStringLiteral("Z")), nullptr) << "no filler on the answer";
    const GraphicsTraceItem *answerHeading = text(answers, QStringLiteral("WORDLIST SOLUTION"));
    ASSERT_NE(answerHeading, nullptr);
    EXPECT_EQ(answerHeading->y, report.page()->PrintAreaTop() + 20 * 6 + 130);
}

TEST_F(FindAWordPrintTest, WithoutTheListOnlyTheGridIsPrintedUnderTheTitle)
{
    Globals.printclues = false;
    Globals.printsolution = false;
    printtest::ReportRun report(trace);
    report.Run(false, nullptr);
    const auto printed = sheets();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(cells(printed[0]).size(), 48u);
    EXPECT_EQ(text(printed[0], QStringLiteral("WORDLIST")), nullptr);
    EXPECT_EQ(text(printed[0], QStringLiteral("LION")), nullptr);
}

TEST_F(FindAWordPrintTest, TheJobPrintsToAPdfWithTheListsAndTheAnswerSheet)
{
    testsupport::TempDir dir;
    const QString pdf = dir.path(QStringLiteral("findaword.pdf"));
    platform::DialogScript script;
    script.answerPrint(pdf);
    Globals.printborder = true;
    Globals.printfooter = true;
    Globals.footer = QStringLiteral("Made for the zoo");
    maker::PrintPages::PrintGPage(maker::Globals);

    const QStringList pages = testsupport::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    for (const char *shown : {"Zoo Find-A-Word", "Find each animal in the puzzle below.", "WORDLIST", "LION", "EMU",
                              "YAK", "Made for the zoo"})
        EXPECT_TRUE(pages[0].contains(QLatin1String(shown))) << shown << "\n" << pages[0].toStdString();
    for (const char *shown : {"Zoo Find-A-Word Solution", "WORDLIST SOLUTION", "LION", "EMU", "YAK"})
        EXPECT_TRUE(pages[1].contains(QLatin1String(shown))) << shown << "\n" << pages[1].toStdString();
}
