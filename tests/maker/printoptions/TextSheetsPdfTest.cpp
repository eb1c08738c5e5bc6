// The clue scramble, word match and word definitions from end to end: each set up in its
// window, OK pressed, the job printed to a PDF with its answer sheet and read back.
#include "WordPuzzleWindows.h"

using maker::Globals;
using wordpuzzletest::kTwoColumnMembers;
using wordpuzzletest::WordPuzzleWindowsTest;

TEST_F(WordPuzzleWindowsTest, EachTwoColumnKindPrintsItsSheetAndAnswerSheetToAPdf)
{
    const struct
    {
        int member;
        QStringList puzzleHeadings;
        bool cluesOnPuzzle; // the clues stand on the puzzle sheet, else on the answer sheet
        QStringList answerTexts;
    } cases[] = {
        {0, {"Scrambled Words", "Scramble Clues"}, true, {}},
        {1, {"Column A", "Column B"}, true, {}},
        {2, {"Column A", "Column B"}, false, {"......"}},
    };
    for (const auto &c : cases) {
        const wordpuzzletest::Member &member = kTwoColumnMembers[c.member];
        SCOPED_TRACE(member.name);
        Globals.printsolution = true;
        Globals.flettercase = 1;
        for (int i = 1; i <= Globals.fwcnt; ++i)
            Globals.fclues(i) = QStringLiteral("Hidden thing number ") + QString::number(i);
        platform::Random::seed(5);
        maker::WordPuzzleOptions *w = open(member);
        w->EditField1->clear();
        QTest::keyClicks(w->EditField1, QStringLiteral("Spring Words"));

        QStringList pages = okToPdf(w);
        ASSERT_GE(pages.size(), 2);
        for (QString &page : pages)
            page = page.simplified();
        const QString &puzzle = pages.first();
        const QString &answers = pages.last();
        EXPECT_TRUE(puzzle.startsWith(QStringLiteral("Spring Words "))) << puzzle.toStdString();
        for (const QString &heading : c.puzzleHeadings)
            EXPECT_TRUE(puzzle.contains(heading)) << heading.toStdString() << "\n" << puzzle.toStdString();
        EXPECT_TRUE(answers.startsWith(QStringLiteral("Spring Words Solution"))) << answers.toStdString();
        for (const QString &text : c.answerTexts)
            EXPECT_TRUE(answers.contains(text)) << text.toStdString() << "\n" << answers.toStdString();
        const QString &clueSheet = c.cluesOnPuzzle ? puzzle : answers;
        for (int i = 1; i <= Globals.ftotalwords; ++i) {
            EXPECT_TRUE(clueSheet.contains(Globals.fclues(i))) << Globals.fclues(i).toStdString();
            // The scramble's answers stand letter by letter in their blanks.
            EXPECT_TRUE(QString(answers).remove(QLatin1Char(' ')).contains(Globals.flist(i), Qt::CaseInsensitive))
                << Globals.flist(i).toStdString() << "\n" << answers.toStdString();
        }
    }
}
