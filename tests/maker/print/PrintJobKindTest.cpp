// The print job prints the kind it was started for: the editor window, coming to the front as
// the print dialog closes, makes the crossword the kind, and the job must not follow it.
#include "PrintFixture.h"
#include "maker/print/PrintPages.h"
#include "platform/Dialogs.h"
#include "support/MakerTest.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using formats::PuzzleKind;
using maker::Globals;

namespace {

class PrintJobKindTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        printtest::printSettings();
        printtest::smallCrossword();
        Globals.printsolution = true;
    }

    testsupport::TempDir dir;
    const QString pdf = dir.path(QStringLiteral("puzzle.pdf"));
};

TEST_F(PrintJobKindTest, TheKindChangedWhileThePrintDialogWasUpIsNotPrinted)
{
    Globals.worksheet = PuzzleKind::Communicative;
    Globals.Communicative = 3;
    dialogs.answerPrint(pdf);
    dialogs.whileNextPrintDialog([] { Globals.worksheet = PuzzleKind::Crossword; });
    maker::PrintPages::PrintGPage(Globals);

    // Both partners' sheets and the answer sheet, and no clue columns of the crossword.
    const QStringList pages = testsupport::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_FALSE(pages[0].contains(QLatin1String("Pet that purrs"))) << pages[0].toStdString();
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Communicative);
    EXPECT_EQ(dialogs.printDialogs(), 1);
}

} // namespace
