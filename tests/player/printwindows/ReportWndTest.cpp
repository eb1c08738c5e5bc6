// The marking report: marking as it opens, its figures, and the report printed to a PDF file.
#include "player/app/PlayerWnd.h"
#include "player/model/Globals.h"
#include "player/printwindows/ReportWnd.h"
#include "player/printwindows/SelectAllField.h"

#include "support/TestSupport.h"
#include "player/support/PlayerTest.h"
#include "player/support/SmallPuzzle.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using player::Globals;
using player::PlayerWnd;
using player::ReportWnd;
using namespace playertest;

namespace {

class ReportWndTest : public PlayerTest
{
protected:
    ReportWndTest()
    {
        PlayerWnd::instance()->starttimer = true;
        Globals.gtime = QStringLiteral("No Time Available");
        Globals.Puzzletitle = QStringLiteral("Animal Crossword");
        Globals.instructions = QStringLiteral("Name: Ann");
    }

    // The Mark button: the report, shown.
    static ReportWnd *mark()
    {
        ReportWnd *report = ReportWnd::instance();
        report->show();
        return report;
    }

    testsupport::TempDir dir;
    const QString pdf = dir.path(QStringLiteral("report.pdf"));
};

TEST_F(ReportWndTest, OpeningMarksThePuzzleAndShowsTheFigures)
{
    smallPuzzle();
    // CAT with a wrong last letter; COW and WEB right.
    const QStringList rows = {"CAX", "O", "WEB"};
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= rows[y - 1].size(); ++x)
            Globals.pletter(x, y) = rows[y - 1].mid(x - 1, 1);

    ReportWnd *report = mark();
    EXPECT_EQ(report->windowTitle(), "Crossword Player Report");
    EXPECT_EQ(report->size(), QSize(468, 262));
    EXPECT_EQ(report->PercentageEF->text(), "66%");
    EXPECT_EQ(report->CorrectEF->text(), "2");
    EXPECT_EQ(report->IncorrectEF->text(), "1");
    EXPECT_TRUE(report->CorrectEF->isReadOnly());
    EXPECT_TRUE(report->ReportCBox->isChecked());
    EXPECT_TRUE(Globals.pletter(3, 1).isEmpty());
    EXPECT_EQ(Globals.pletter(2, 1), "A");
    EXPECT_FALSE(PlayerWnd::instance()->starttimer);
    // The open report is the one the Mark button gets again.
    EXPECT_EQ(ReportWnd::instance(), report);

    // The name takes 50 characters.
    QTest::keyClicks(report->NameEF, QString(60, u'n'));
    EXPECT_EQ(report->NameEF->text().size(), 50);

    // Cancel closes without printing; marking again finds nothing more to erase.
    QTest::mouseClick(report->CancelBtn, Qt::LeftButton);
    EXPECT_FALSE(report->isVisible());
    EXPECT_EQ(dialogs.printDialogs(), 0);
    ReportWnd *again = mark();
    EXPECT_NE(again, report);
    EXPECT_EQ(again->PercentageEF->text(), "66%");
    again->CancelBtn_Action();
}

TEST_F(ReportWndTest, TheReportAndItsCluesPrintOverTwoPages)
{
    // 50 answers, 10 of them right: 40 clues to review, more than one page holds.
    oneLetterPuzzle(50);
    for (int k = 1; k <= 10; ++k)
        Globals.pletter(oneLetterColumn(k), oneLetterRow(k)) = QStringLiteral("A");
    ReportWnd *report = mark();
    QTest::keyClicks(report->NameEF, "ann smith");
    QTest::mouseClick(report->ReportCluesCBox, Qt::LeftButton);
    dialogs.answerPrint(pdf);
    QTest::mouseClick(report->PrintBtn, Qt::LeftButton);

    EXPECT_FALSE(report->isVisible());
    EXPECT_EQ(Globals.playername, "Ann Smith");
    EXPECT_EQ(dialogs.pageSetupDialogs(), 1);
    const QStringList pages = testsupport::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    for (const char *text : {"Crossword Report", "Ann Smith", "Correct: 10/50", "Incorrect: 40", "Percentage: 20 %",
                             "Time: No Time Available", "Review Clues", "1. Clue 11", "2. Clue 12"})
        EXPECT_TRUE(pages[0].contains(QLatin1String(text))) << text << "\n" << pages[0].toStdString();
    for (const char *text : {"Animal Crossword", "Name: Ann (Page 2)", "Clue 50"})
        EXPECT_TRUE(pages[1].contains(QLatin1String(text))) << text << "\n" << pages[1].toStdString();
}

TEST_F(ReportWndTest, TheReportAloneAndACancelledPrintDialog)
{
    smallPuzzle();
    ReportWnd *report = mark();
    dialogs.answerPrint(pdf);
    QTest::mouseClick(report->PrintBtn, Qt::LeftButton);
    const QStringList pages = testsupport::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Percentage: 0 %"));
    EXPECT_FALSE(pages[0].contains("Review Clues"));

    const QString cancelled = dir.path("cancelled.pdf");
    dialogs.cancelPrint();
    QTest::mouseClick(mark()->PrintBtn, Qt::LeftButton);
    EXPECT_FALSE(QFileInfo::exists(cancelled));
    EXPECT_EQ(dialogs.printDialogs(), 2);
    EXPECT_TRUE(dialogs.messages().empty());
}

} // namespace
