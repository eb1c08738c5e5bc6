// The rows of the word, clue and cartoon jumbles: a job prints the kind's puzzle sheet below
// the title and its answer sheet on the next sheet, from the carriers the puzzle sheet chose.
#include "PrintFixture.h"

#include "support/MakerTest.h"

#include <gtest/gtest.h>

using formats::PuzzleKind;
using maker::Globals;

namespace {

class JumbleRowsTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        printtest::printSettings();
        auto &g = Globals;
        g.Puzzletitle = QStringLiteral("Beds");
        g.printborder = false;
        g.printfooter = false;
        g.printsolution = true;
        g.flettercase = 1;
        const QStringList words{"cot", "doe", "toe"};
        for (int i = 1; i <= 3; ++i)
            g.flist(i) = words[i - 1];
        g.fclues(1) = QStringLiteral("Small bed");
        g.ftotalwords = 3;
        g.Jumbleword = QStringLiteral("toe");
        g.JumbleClue = QStringLiteral("On a foot");
        g.printjumblesolclue = true;
    }

    static std::vector<QStringList> print() { return printtest::printedSheets(); }
};

} // namespace

TEST_F(JumbleRowsTest, EachKindPrintsItsPuzzleSheetAndThenItsAnswerSheet)
{
    const struct
    {
        PuzzleKind kind;
        QStringList puzzle;
    } cases[] = {
        {PuzzleKind::WordJumble, {"Jumble Words", "1.", "2.", "Secret Jumble Clue", "On a foot", "Solution:"}},
        {PuzzleKind::ClueJumble, {"Jumble Words", "Jumble Clues", "Small bed", "No clue available", "Solution:"}},
        {PuzzleKind::CartoonJumble, {"Jumble Words", "Secret Jumble Clue", "Solution:"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Globals.worksheet = c.kind;
        const std::vector<QStringList> sheets = print();
        ASSERT_EQ(sheets.size(), 2u);
        EXPECT_EQ(sheets[0].first(), QStringLiteral("Beds"));
        for (const QString &text : c.puzzle)
            EXPECT_TRUE(sheets[0].contains(text)) << text.toStdString();
        EXPECT_EQ(sheets[1].first(), QStringLiteral("Beds Solution"));
        // The answer sheet fills in the carriers the puzzle sheet chose, upper-cased by it.
        for (const QString &text :
             QStringList{"Jumble Words", "Secret Jumble Clue", "On a foot", "C", "D", "T", "O", "E"})
            EXPECT_TRUE(sheets[1].contains(text)) << text.toStdString();
    }
}
