// The whole print job through the print dialog of the dialog seam: the small crossword
// printed to a PDF file and read back as text.
#include "PrintFixture.h"
#include "maker/print/PrintPages.h"
#include "platform/Dialogs.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include "support/MakerTest.h"

#include <gtest/gtest.h>

using formats::PuzzleKind;
using maker::Globals;

namespace {

class PrintJobTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        printtest::printSettings();
        printtest::smallCrossword();
        Globals.printborder = true;
        Globals.printfooter = true;
        Globals.printwordlist = true;
        Globals.printsolution = true;
        Globals.footer = QStringLiteral("Made for the class");
    }

    QStringList printToPdf(int fromPage = 0, int toPage = 0)
    {
        script.answerPrint(pdf, fromPage, toPage);
        maker::PrintPages::PrintGPage(maker::Globals);
        return testsupport::pdfPages(pdf);
    }

    testsupport::TempDir dir;
    const QString pdf = dir.path(QStringLiteral("crossword.pdf"));
    platform::DialogScript script;
};

} // namespace

TEST_F(PrintJobTest, ThePuzzleAndItsAnswerSheetPrintToTwoPages)
{
    const QStringList pages = printToPdf();
    ASSERT_EQ(pages.size(), 2);
    const QString &puzzle = pages[0];
    for (const char *text : {"Animal Crossword", "Fill in each answer by using the clues below.", "Across Clues",
                             "Down Clues", "1)", "2)", "Pet that purrs (3)", "Farm animal (3)", "Spider's home (3)",
                             "WORDLIST", "CAT", "COW", "WEB", "Made for the class"})
        EXPECT_TRUE(puzzle.contains(QLatin1String(text))) << text << "\n" << puzzle.toStdString();

    const QString &answers = pages[1];
    for (const char *text : {"Animal Crossword Solution", "ACROSS:", "1.CAT", "2.WEB", "DOWN:", "1.COW"})
        EXPECT_TRUE(answers.contains(QLatin1String(text))) << text << "\n" << answers.toStdString();
    EXPECT_FALSE(answers.contains(QLatin1String("Made for the class"))) << "no footer on the answer sheet";
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(PrintJobTest, WithoutTheAnswerSheetOnePagePrints)
{
    Globals.printsolution = false;
    const QStringList pages = printToPdf();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QLatin1String("Pet that purrs (3)")));
}

TEST_F(PrintJobTest, ACancelledPrintDialogWritesNothingAndSaysNothing)
{
    script.cancelPrint();
    maker::PrintPages::PrintGPage(maker::Globals);
    EXPECT_EQ(script.printDialogs(), 1);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(Globals.solution, 0);
}

TEST_F(PrintJobTest, AFileThatCannotBeWrittenIsReported)
{
    script.answerPrint(QStringLiteral("/nonexistent-folder/crossword.pdf"));
    maker::PrintPages::PrintGPage(maker::Globals);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].message, QStringLiteral("Printing Error"));
    EXPECT_EQ(Globals.solution, 0);
    EXPECT_TRUE(Globals.printfooter);
}

TEST_F(PrintJobTest, TheNoPeekySheetShowsNoAnswersAndSharesTheAnswerSheet)
{
    Globals.worksheet = PuzzleKind::NoPeeky;
    Globals.printwordlist = false;
    Globals.hints = 0;
    const QStringList pages = printToPdf();
    ASSERT_EQ(pages.size(), 2);
    for (const char *text : {"Animal Crossword", "Pet that purrs (3)", "Farm animal (3)", "Spider's home (3)"})
        EXPECT_TRUE(pages[0].contains(QLatin1String(text))) << text << "\n" << pages[0].toStdString();
    for (const char *letter : {"C", "A", "T", "O", "W", "E", "B"})
        EXPECT_FALSE(pages[0].contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(letter)))))
            << letter << "\n" << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains(QLatin1String("1.CAT")));
    EXPECT_EQ(Globals.blackouts, 1);
}

TEST_F(PrintJobTest, BothCommunicativeSheetsPrintOnePageEachBeforeTheAnswerSheet)
{
    Globals.worksheet = PuzzleKind::Communicative;
    Globals.Communicative = 3;
    const QStringList pages = printToPdf();
    ASSERT_EQ(pages.size(), 3);
    // Each partner's sheet: the title, and the answers of one direction written in.
    const auto written = [](const QString &page) {
        QString letters;
        for (const QString &word : page.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (word.size() == 1 && word[0].isUpper())
                letters += word;
        return letters;
    };
    for (int i : {0, 1}) {
        EXPECT_TRUE(pages[i].contains(QLatin1String("Animal Crossword"))) << pages[i].toStdString();
        EXPECT_TRUE(pages[i].contains(QLatin1String("Fill in each answer by using the clues below.")));
        EXPECT_FALSE(pages[i].contains(QLatin1String("Pet that purrs"))) << "no clue lists";
    }
    EXPECT_EQ(written(pages[0]), QStringLiteral("CATWEB")) << pages[0].toStdString();
    EXPECT_EQ(written(pages[1]), QStringLiteral("COW")) << pages[1].toStdString();
    EXPECT_TRUE(pages[2].contains(QLatin1String("Animal Crossword Solution")));
}

// Every sheet started is the next page, the answer sheet and the second partner's sheet too:
// the range picks sheets by that count and a sheet's footer shows its own number.
TEST_F(PrintJobTest, ThePageRangeAndTheFooterCountEverySheetStarted)
{
    Globals.footer = QStringLiteral("Page *PageNumber*");
    // A first clue too long for the room under the grid and short enough for the next sheet.
    QStringList words;
    for (int i = 0; i < 180; ++i)
        words << QStringLiteral("furry%1").arg(i);
    const QString longClue = words.join(u' ');
    const QString answers = QStringLiteral("Solution");
    const struct
    {
        const char *name;
        PuzzleKind kind;
        bool twoPagePuzzle;
        int from;
        int to;
        QStringList pages; // what marks each page printed: its footer or the answers' title
    } cases[] = {
        {"one-page puzzle, every page", PuzzleKind::Crossword, false, 0, 0, {"Page 1", answers}},
        {"one-page puzzle, page 1", PuzzleKind::Crossword, false, 1, 1, {"Page 1"}},
        {"one-page puzzle, page 2", PuzzleKind::Crossword, false, 2, 2, {answers}},
        {"two-page puzzle, every page", PuzzleKind::Crossword, true, 0, 0, {"Page 1", "Page 2", answers}},
        {"two-page puzzle, page 2", PuzzleKind::Crossword, true, 2, 2, {"Page 2"}},
        {"two-page puzzle, page 3", PuzzleKind::Crossword, true, 3, 3, {answers}},
        {"two-page puzzle, pages 2 to 3", PuzzleKind::Crossword, true, 2, 3, {"Page 2", answers}},
        {"partners' sheets, every page", PuzzleKind::Communicative, false, 0, 0, {"Page 1", "Page 2", answers}},
        {"partners' sheets, page 2", PuzzleKind::Communicative, false, 2, 2, {"Page 2"}},
        {"partners' sheets, page 3", PuzzleKind::Communicative, false, 3, 3, {answers}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Globals.worksheet = c.kind;
        Globals.Communicative = 3;
        Globals.clist(1) = c.twoPagePuzzle ? longClue : QStringLiteral("Pet that purrs");
        const QStringList pages = printToPdf(c.from, c.to);
        EXPECT_EQ(pages.size(), c.pages.size());
        for (qsizetype i = 0; i < std::min(pages.size(), c.pages.size()); ++i) {
            EXPECT_TRUE(pages[i].contains(c.pages[i])) << "page " << i + 1 << "\n" << pages[i].toStdString();
            for (const QString &other : c.pages) {
                if (other != c.pages[i]) {
                    EXPECT_FALSE(pages[i].contains(other)) << "page " << i + 1 << "\n" << pages[i].toStdString();
                }
            }
        }
    }
}
