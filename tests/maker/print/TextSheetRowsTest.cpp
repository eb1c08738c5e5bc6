// The rows of the clue scramble, word match and word definitions: a job prints the kind's
// puzzle sheet below the title and its answer sheet on the next sheet, and the word match's
// answer sheet reads the order its puzzle sheet drew.
#include "PrintFixture.h"

#include "support/MakerTest.h"

#include <gtest/gtest.h>

using formats::PuzzleKind;
using maker::Globals;

namespace {

class TextSheetRowsTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        printtest::printSettings();
        auto &g = Globals;
        g.Puzzletitle = QStringLiteral("Pets");
        g.printborder = false;
        g.printfooter = false;
        g.printsolution = true;
        g.flettercase = 1;
        g.Lines = 2;
        const QStringList words{"cat", "dog"};
        const QStringList clues{"Purrs", "Barks"};
        for (int i = 1; i <= 2; ++i) {
            g.flist(i) = words[i - 1];
            g.fclues(i) = clues[i - 1];
        }
        g.ftotalwords = 2;
    }

    static std::vector<QStringList> print() { return printtest::printedSheets(); }
};

} // namespace

TEST_F(TextSheetRowsTest, EachKindPrintsItsPuzzleSheetAndThenItsAnswerSheet)
{
    const struct
    {
        PuzzleKind kind;
        QStringList puzzle;
        QStringList answer;
    } cases[] = {
        {PuzzleKind::WordScramble, {"Scrambled Words", "Scramble Clues", "Purrs"}, {"Scrambled Words", "C", "A", "T"}},
        {PuzzleKind::WordMatch, {"Column A", "Column B", "___ CAT", "Barks"}, {"Column A", " -  DOG", "- Barks"}},
        {PuzzleKind::WordDefinitions, {"Column A", "Column B", "CAT", "DOG"}, {"......", "Purrs", "Barks"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Globals.worksheet = c.kind;
        const std::vector<QStringList> sheets = print();
        ASSERT_EQ(sheets.size(), 2u);
        EXPECT_EQ(sheets[0].first(), QStringLiteral("Pets"));
        for (const QString &text : c.puzzle)
            EXPECT_TRUE(sheets[0].contains(text)) << text.toStdString();
        EXPECT_EQ(sheets[1].first(), QStringLiteral("Pets Solution"));
        for (const QString &text : c.answer)
            EXPECT_TRUE(sheets[1].contains(text)) << text.toStdString();
    }
}

TEST_F(TextSheetRowsTest, TheWordMatchAnswerSheetNamesTheRowsItsPuzzleSheetDrew)
{
    Globals.worksheet = PuzzleKind::WordMatch;
    // DOG's clue first, then CAT's.
    platform::ScriptedRandom order({0.9, 0.0});
    const std::vector<QStringList> sheets = print();
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_LT(sheets[0].indexOf("Barks"), sheets[0].indexOf("Purrs"));
    EXPECT_TRUE(sheets[1].contains("(2) "));
    EXPECT_LT(sheets[1].indexOf("(2) "), sheets[1].indexOf("(1) "));
}
