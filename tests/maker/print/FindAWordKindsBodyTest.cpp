// The report body of the three find-a-word kinds without their lists: with the clues switched
// off the puzzle sheet is the grid the kind draws and nothing under it, whatever the word-list
// type, and it is the same sheet the list would have followed.
#include "PrintFixture.h"

#include "support/MakerTest.h"

#include <gtest/gtest.h>

using formats::PuzzleKind;
using maker::Globals;

namespace {

class FindAWordKindsBodyTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        printtest::printSettings();
        Globals.Puzzletitle = QStringLiteral("Orchard");
        Globals.instructions = QStringLiteral("Find the fruit.");
        Globals.printborder = false;
        Globals.printfooter = false;
        Globals.printsolution = false;
        Globals.flettercase = 1;
        const QStringList words = {"APPLE", "PEAR", "PLUM", "CHERRY", "QUINCE"};
        Globals.fwcnt = static_cast<int>(words.size());
        for (int i = 0; i < words.size(); ++i) {
            Globals.fwords(i + 1) = words[i];
            Globals.fclues(i + 1) = QStringLiteral("Fruit number ") + QString::number(i + 1);
        }
    }

    // The texts of the one puzzle sheet, drawn from the same seed each time.
    std::vector<QStringList> run()
    {
        platform::GraphicsTrace trace;
        platform::Random::seed(9);
        {
            printtest::ReportRun report(trace);
            report.Run(false, nullptr);
        } // the last sheet goes with the report
        return trace.sentSheets();
    }
};

} // namespace

TEST_F(FindAWordKindsBodyTest, WithoutTheCluesNothingIsPrintedUnderTheSheet)
{
    const struct
    {
        PuzzleKind kind;
        int columns;
        int rows;
        int type;
    } cases[] = {
        {PuzzleKind::FindAWord, 12, 12, 1},
        {PuzzleKind::FindAWord, 12, 12, 2},
        {PuzzleKind::FindAWord, 12, 12, 3},
        {PuzzleKind::ClueFindAWord, 18, 18, 2},
        {PuzzleKind::ClueFindAWord, 18, 18, 3},
        {PuzzleKind::ClueFindAWord, 18, 18, 4},
        {PuzzleKind::CircleFindAWord, 20, 8, 1},
        {PuzzleKind::CircleFindAWord, 20, 8, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << formats::storedNumber(c.kind) << " type " << c.type);
        Globals.worksheet = c.kind;
        Globals.wordlisttype = c.type;
        Globals.fxzone = c.columns;
        Globals.fyzone = c.rows;
        platform::Random::seed(3);
        Globals.SetFwords();
        ASSERT_EQ(Globals.ftotalwords, Globals.fwcnt);

        Globals.printclues = true;
        const std::vector<QStringList> withList = run();
        Globals.printclues = false;
        const std::vector<QStringList> without = run();
        ASSERT_EQ(withList.size(), 1u);
        ASSERT_EQ(without.size(), 1u);
        const QStringList &sheet = without[0];
        EXPECT_GT(withList[0].size(), sheet.size()) << "the list follows the sheet when asked for";
        EXPECT_EQ(withList[0].mid(0, sheet.size()), sheet);
        for (const char *heading : {"WORDLIST", "Puzzle Clues"})
            EXPECT_FALSE(sheet.contains(QLatin1String(heading)));
    }
}
