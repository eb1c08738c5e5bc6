// The code cracker's row: a job prints the current crossword in code or the generated grid, as
// currentclueless says, and the answer sheet of the same job shows the puzzle sheet's code.
#include "PrintFixture.h"
#include "maker/print/PrintPages.h"
#include "maker/wordgames/CodeCracker.h"
#include "support/MakerTest.h"

#include <gtest/gtest.h>

using formats::PuzzleKind;
using maker::Globals;

namespace {

class CluelessRowTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        printtest::printSettings();
        auto &g = Globals;
        g.worksheet = PuzzleKind::Clueless;
        g.Puzzletitle = QStringLiteral("Pets");
        g.printborder = false;
        g.printfooter = false;
        g.printsolution = true;
        g.level = 1;
        g.lettercase = 1;
        g.cmess = QStringLiteral("Go");
        // The crossword: CAT across, COW down.
        g.xzone = g.fxzone = 5;
        g.yzone = g.fyzone = 5;
        const struct
        {
            const char *word;
            int dir;
        } words[] = {{"CAT", 2}, {"COW", 1}};
        for (const auto &w : words) {
            const int k = ++g.totalwords;
            g.list(k) = QString::fromLatin1(w.word);
            g.listd(k) = w.dir;
            g.listx(k) = 1;
            g.listy(k) = 1;
            for (int i = 0; i < 3; ++i)
                g.letter(w.dir == 2 ? 1 + i : 1, w.dir == 1 ? 1 + i : 1) = g.list(k).mid(i, 1);
        }
        g.ftotalwords = g.totalwords;
    }
};

} // namespace

TEST_F(CluelessRowTest, EachSourcePrintsItsPuzzleSheetAndTheAnswerSheetWithTheSameCode)
{
    for (int current : {1, 0}) {
        SCOPED_TRACE(current);
        SetUp();
        Globals.currentclueless = current;
        if (current == 0) {
            // A generated grid of its own: DOG across.
            Globals.fletter.fill(QString());
            Globals.ftotalwords = 1;
            Globals.flist(1) = QStringLiteral("DOG");
            Globals.flistd(1) = 2;
            Globals.flistx(1) = 1;
            Globals.flisty(1) = 1;
            for (int i = 0; i < 3; ++i)
                Globals.fletter(1 + i, 1) = Globals.flist(1).mid(i, 1);
            Globals.fxzone = Globals.fyzone = 15;
        }
        const std::vector<QStringList> sheets = printtest::printedSheets();
        ASSERT_EQ(sheets.size(), 2u);
        const QStringList &puzzle = sheets[0];
        const QStringList &answer = sheets[1];
        EXPECT_EQ(puzzle.first(), QStringLiteral("Pets"));
        for (const char *text : {"Code Cracker Table", "Solve the Secret Message"})
            EXPECT_TRUE(puzzle.contains(QLatin1String(text))) << text;
        EXPECT_EQ(answer.first(), QStringLiteral("Pets Solution"));
        EXPECT_TRUE(answer.contains(QStringLiteral("Here is the Secret Message.")));
        // The grid's first letter with its number on the answer sheet, the number on the puzzle.
        const QChar first = current ? u'C' : u'D';
        const QString number = QString::number(*maker::codecracker::codeOf(Globals, first));
        EXPECT_TRUE(puzzle.contains(number));
        const qsizetype at = answer.indexOf(QString(first));
        ASSERT_GE(at, 0);
        EXPECT_TRUE(answer.contains(number));
        EXPECT_EQ(current == 0, answer.contains(QStringLiteral("DOG")));
    }
}

TEST_F(CluelessRowTest, AfterTheJobTheClueListsAreTheCrosswordsOwn)
{
    printtest::printSettings();
    printtest::smallCrossword();
    const QString own = maker::PrintPages::ClueListText();
    Globals.worksheet = PuzzleKind::Clueless;
    Globals.currentclueless = 0;
    Globals.fxzone = Globals.fyzone = 15;
    Globals.ftotalwords = 2;
    const QStringList words{"DOG", "EMU"};
    for (int k = 1; k <= 2; ++k) {
        Globals.flist(k) = words[k - 1];
        Globals.flistd(k) = 2;
        Globals.flistx(k) = 3;
        Globals.flisty(k) = 2 * k;
        for (int i = 0; i < 3; ++i)
            Globals.fletter(3 + i, 2 * k) = words[k - 1].mid(i, 1);
    }
    printtest::printedSheets();
    EXPECT_EQ(Globals.clnum(3, 2), 1) << "the job numbered the second grid";
    EXPECT_EQ(maker::PrintPages::ClueListText(), own);
}
