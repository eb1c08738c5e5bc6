// The whole print job through the print dialog of the dialog seam: the small crossword
// printed to a PDF file and read back as text.
#include "PrintFixture.h"
#include "maker/print/PrintPages.h"
#include "platform/Dialogs.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QRegularExpression>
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

    QStringList printToPdf()
    {
        script.answerPrint(pdf);
        maker::PrintPages::PrintGPage();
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
    maker::PrintPages::PrintGPage();
    EXPECT_EQ(script.printDialogs(), 1);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(Globals.solution, 0);
}

TEST_F(PrintJobTest, AFileThatCannotBeWrittenIsReported)
{
    script.answerPrint(QStringLiteral("/nonexistent-folder/crossword.pdf"));
    maker::PrintPages::PrintGPage();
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
