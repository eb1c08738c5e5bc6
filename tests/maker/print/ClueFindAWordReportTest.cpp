// The clue find-a-word printed by the report: the square below the title, the clues or the word
// list under it as the word-list type says, and the answer square on a sheet of its own.
#include "PrintFixture.h"

#include "support/MakerTest.h"

#include <gtest/gtest.h>

using maker::Globals;
using platform::GraphicsTraceItem;

namespace {

class ClueFindAWordReportTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        printtest::printSettings();
        Globals.worksheet = maker::PuzzleKind::ClueFindAWord;
        Globals.Puzzletitle = QStringLiteral("Farm Find");
        Globals.printborder = false;
        Globals.fxzone = Globals.fyzone = 18;
        Globals.fill.fill(QStringLiteral("Q"));
        const QString cat = QStringLiteral("CAT");
        for (int j = 1; j <= 3; ++j)
            Globals.fletter(j, 1) = cat.mid(j - 1, 1);
        Globals.flist(1) = cat;
        Globals.currfclues(1) = QStringLiteral("Pet that purrs");
        Globals.ftotalwords = Globals.fwcnt = 1;
        Globals.wordlisttype = 4;
    }

    std::vector<QStringList> run()
    {
        trace.clear();
        {
            printtest::ReportRun report(trace);
            report.Run(false, nullptr);
            clueLeft = report.page() ? report.page()->PrintAreaLeft() + 50 : -1;
        } // the job's last sheet goes with the report
        return trace.sentSheets();
    }

    platform::GraphicsTrace trace;
    int clueLeft = 0;
};

} // namespace

TEST_F(ClueFindAWordReportTest, TheWordListTypeChoosesTheListUnderTheSquare)
{
    struct Case
    {
        int type;
        bool clues, wordlist;
    };
    for (const Case c : {Case{1, false, false}, Case{3, false, true}, Case{4, true, false}}) {
        SCOPED_TRACE(c.type);
        Globals.wordlisttype = c.type;
        const QStringList sheet = run().at(0);
        EXPECT_TRUE(sheet.contains(QStringLiteral("1."))) << "the answer line";
        EXPECT_EQ(sheet.count(QStringLiteral("Q")), 18 * 18 - 3);
        EXPECT_EQ(sheet.contains(QStringLiteral("Puzzle Clues")), c.clues);
        EXPECT_EQ(sheet.contains(QStringLiteral("Pet that purrs")), c.clues);
        EXPECT_EQ(sheet.contains(QStringLiteral("WORDLIST")), c.wordlist);
    }
    Globals.printclues = false;
    const QStringList sheet = run().at(0);
    EXPECT_FALSE(sheet.contains(QStringLiteral("Puzzle Clues")));
}

TEST_F(ClueFindAWordReportTest, CluesStandInFromThePrintAreasLeft)
{
    run();
    const GraphicsTraceItem *clue = trace.findText(QStringLiteral("Pet that purrs"));
    ASSERT_NE(clue, nullptr);
    EXPECT_EQ(clue->x, clueLeft);
}

TEST_F(ClueFindAWordReportTest, TheAnswerSheetShowsTheWordLettersOnly)
{
    Globals.printsolution = true;
    const auto sheets = run();
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_TRUE(sheets[1].contains(QStringLiteral("Farm Find Solution")));
    EXPECT_FALSE(sheets[1].contains(QStringLiteral("Q")));
    EXPECT_FALSE(sheets[1].contains(QStringLiteral("Pet that purrs")));
    const GraphicsTraceItem *a = nullptr;
    for (const GraphicsTraceItem &item : trace.items())
        if (item.kind == GraphicsTraceItem::Text && item.text == QStringLiteral("A"))
            a = &item; // the answer square's, drawn last
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->y, 90 + 15);
    EXPECT_EQ(Globals.xzone, 5);
}
