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

// The dash before a clue on the answer sheet can wrap it onto one more line; the next row
// starts below that line, not on it.
TEST_F(WordPuzzleWindowsTest, TheWordMatchAnswerRowsDoNotPrintOverEachOther)
{
    const QStringList words = {"HORIZON", "AURORA"};
    const QStringList clues = {"the line at which the sky and Earth appear to meet", "the first light of day"};
    Globals.fwcnt = static_cast<int>(words.size());
    for (int i = 0; i < words.size(); ++i) {
        Globals.fwords(i + 1) = words[i];
        Globals.fclues(i + 1) = clues[i];
    }
    Globals.printsolution = true;
    Globals.flettercase = 1;
    maker::WordPuzzleOptions *w = open(kTwoColumnMembers[1]);

    const QStringList pages = okToPdf(w);
    ASSERT_GE(pages.size(), 2);
    const QStringList lines = pages.last().split(QLatin1Char('\n'));
    const auto lineOf = [&](const QString &text) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].contains(text))
                return i;
        ADD_FAILURE() << "not printed: " << text.toStdString() << "\n" << pages.last().toStdString();
        return qsizetype(-1);
    };
    const qsizetype meet = lineOf(QStringLiteral("meet"));
    ASSERT_GE(meet, 0);
    const qsizetype aurora = lineOf(QStringLiteral("AURORA"));
    EXPECT_LT(meet, aurora) << pages.last().toStdString();
    EXPECT_GT(lineOf(QStringLiteral("- the first light of day")), meet);
    EXPECT_EQ(lines[meet].simplified(), QStringLiteral("meet")) << pages.last().toStdString();
}
