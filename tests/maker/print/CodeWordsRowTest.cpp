// The code words' row: a job prints the puzzle sheet below the title and the answer sheet on the
// next sheet, both showing the one code the puzzle sheet drew.
#include "PrintFixture.h"
#include "maker/print/PrintPages.h"
#include "platform/Dialogs.h"
#include "support/MakerTest.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using formats::PuzzleKind;
using maker::Globals;

namespace {

class CodeWordsRowTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        printtest::printSettings();
        auto &g = Globals;
        g.worksheet = PuzzleKind::CodeWords;
        g.Puzzletitle = QStringLiteral("Pets");
        g.printborder = false;
        g.printfooter = false;
        g.printsolution = true;
        g.flettercase = 1;
        const QStringList words{"cat", "dog", "go"};
        const QStringList clues{"Purrs", "Barks", "Leave"};
        for (int i = 1; i <= 3; ++i) {
            g.flist(i) = words[i - 1];
            g.fclues(i) = clues[i - 1];
        }
        g.ftotalwords = 3;
        // GO hidden in DOG, which carries both its letters, as the selection chooses.
        g.Jumbleword = QStringLiteral("go");
        g.JumbleClue = QStringLiteral("Leave");
        g.Jword(1) = QStringLiteral("DOG");
        g.jpos(1) = 3;
        g.jclues(1) = QStringLiteral("Barks");
        g.Jword(2) = QStringLiteral("DOG");
        g.jpos(2) = 2;
        g.jclues(2) = QStringLiteral("Barks");
    }
};

} // namespace

TEST_F(CodeWordsRowTest, AJobPrintsThePuzzleSheetAndTheAnswerSheetWithOneCode)
{
    platform::GraphicsTrace trace;
    {
        printtest::ReportRun report(trace);
        report.Run(false, nullptr);
    }
    const std::vector<QStringList> sheets = trace.sentSheets();
    ASSERT_EQ(sheets.size(), 2u);
    const QStringList &puzzle = sheets[0];
    const QStringList &answer = sheets[1];
    EXPECT_EQ(puzzle.first(), QStringLiteral("Pets"));
    for (const char *text : {"Code Words", "Code Word Clues", "Barks", "Secret Code Clue", "Solution:"})
        EXPECT_TRUE(puzzle.contains(QLatin1String(text))) << text;
    EXPECT_EQ(answer.first(), QStringLiteral("Pets Solution"));
    for (const char *text : {"Code Words", "Secret Code Clue", "Leave", "Code Table"})
        EXPECT_TRUE(answer.contains(QLatin1String(text))) << text;

    // The numbers under the boxes of G and O end the puzzle sheet; the table's columns end the
    // answer sheet, a letter and its number each.
    const auto codeOf = [](QChar letter) { return QString::number(Globals.solet(letter.unicode() - 'A' + 1)); };
    EXPECT_EQ(puzzle.mid(puzzle.size() - 2), (QStringList{codeOf('G'), codeOf('O')}));
    const QStringList table = answer.mid(answer.size() - 52);
    for (int j = 1; j <= 26; ++j) {
        EXPECT_EQ(table[2 * (j - 1)], QString(QChar('A' + j - 1)));
        EXPECT_EQ(table[2 * (j - 1) + 1], codeOf(QChar('A' + j - 1)));
    }
}

TEST_F(CodeWordsRowTest, PrintedToAPdfItReadsBack)
{
    testsupport::TempDir dir;
    const QString pdf = dir.path(QStringLiteral("codewords.pdf"));
    dialogs.answerPrint(pdf);
    maker::PrintPages::PrintGPage(maker::Globals);

    const QStringList pages = testsupport::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    for (const char *text : {"Code Words", "Code Word Clues", "Secret Code Clue", "Solution:"})
        EXPECT_TRUE(pages[0].contains(QLatin1String(text))) << text;
    EXPECT_TRUE(pages[1].contains(QLatin1String("Code Table"))) << pages[1].toStdString();
    EXPECT_TRUE(dialogs.messages().empty());
}
