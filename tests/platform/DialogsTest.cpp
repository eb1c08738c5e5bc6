#include "platform/Dialogs.h"
#include "platform/widgets/PrintDialogs.h"

#include <QPrinter>

#include <gtest/gtest.h>

using namespace platform;

TEST(DialogScript, AnswersQueuedCodesAndCaptionsAndRecordsEveryDialog)
{
    DialogScript script;
    MessageDialogSpec spec;
    spec.message = "Question";
    spec.actionCaption = "Proportional";
    spec.alternateVisible = true;
    spec.alternateCaption = "Stretch";
    spec.cancelCaption = "Cancel"; // not visible: a caption answer cannot press it

    script.answerMessage(QStringLiteral("Stretch"));
    script.answerMessage(QStringLiteral("Cancel"));
    script.answerMessage(2);
    EXPECT_EQ(Dialogs::showMessage(spec), MessageAlternate);
    EXPECT_EQ(Dialogs::showMessage(spec), MessageNone);
    EXPECT_EQ(Dialogs::showMessage(spec), MessageCancel);
    EXPECT_EQ(Dialogs::showMessage(spec), MessageAction); // nothing queued
    Dialogs::showSimpleMessage("There is no graphic to remove.");
    Dialogs::beep();

    ASSERT_EQ(script.messages().size(), 5u);
    EXPECT_EQ(script.messages()[4].message, "There is no graphic to remove.");
    EXPECT_EQ(script.beeps(), 1);
}

TEST(DialogScript, NestedScriptsAnswerNewestFirst)
{
    DialogScript outer;
    {
        DialogScript inner;
        EXPECT_EQ(DialogScript::active(), &inner);
        Dialogs::beep();
        EXPECT_EQ(inner.beeps(), 1);
    }
    EXPECT_EQ(DialogScript::active(), &outer);
    EXPECT_EQ(outer.beeps(), 0);
}

TEST(DialogScript, FileDialogsAnswerQueuedPathsAndCancelWhenUnscripted)
{
    DialogScript script;
    script.answerFile("/tmp/puzzle.qz5");
    script.answerFile(QString());
    FileDialogSpec spec;
    spec.title = "Crossword Save As";
    spec.suggestedName = "Untitled.qz5";
    EXPECT_EQ(Dialogs::getSaveFile(spec), "/tmp/puzzle.qz5");
    EXPECT_EQ(Dialogs::getOpenFile(spec), QString()); // queued cancel
    EXPECT_EQ(Dialogs::getOpenFile(spec), QString()); // nothing queued
    ASSERT_EQ(script.fileDialogs().size(), 3u);
    EXPECT_EQ(script.fileDialogs()[0].kind, FileDialogSpec::Save);
    EXPECT_EQ(script.fileDialogs()[1].kind, FileDialogSpec::Open);
    EXPECT_EQ(script.fileDialogs()[0].suggestedName, "Untitled.qz5");
}

TEST(DialogScript, PrintDialogsPrintToAScriptedPdfOrAreCancelled)
{
    DialogScript script;
    QPrinter printer;
    script.answerPrint("/tmp/sheets.pdf", 2, 3);
    script.cancelPrint();
    script.answerPrint("/tmp/all.pdf");

    ASSERT_TRUE(PrintDialogs::showPrintDialog(printer));
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), "/tmp/sheets.pdf");
    EXPECT_EQ(printer.printRange(), QPrinter::PageRange);
    EXPECT_EQ(printer.fromPage(), 2);
    EXPECT_EQ(printer.toPage(), 3);

    EXPECT_FALSE(PrintDialogs::showPrintDialog(printer)); // queued cancel
    ASSERT_TRUE(PrintDialogs::showPrintDialog(printer));
    EXPECT_EQ(printer.outputFileName(), "/tmp/all.pdf");
    EXPECT_EQ(printer.printRange(), QPrinter::AllPages);
    EXPECT_FALSE(PrintDialogs::showPrintDialog(printer)); // nothing queued: cancelled

    EXPECT_EQ(script.printDialogs(), 4);
}

TEST(DialogScript, PageSetupDialogsAreConfirmedUnlessACancelIsQueued)
{
    DialogScript script;
    QPrinter printer;
    script.answerPageSetup(false);
    EXPECT_FALSE(PrintDialogs::showPageSetupDialog(printer, nullptr));
    EXPECT_TRUE(PrintDialogs::showPageSetupDialog(printer, nullptr)); // nothing queued: confirmed
    EXPECT_EQ(script.pageSetupDialogs(), 2);
}

TEST(DialogScript, ColourPickersAnswerQueuedColoursAndCancelWhenUnscripted)
{
    DialogScript script;
    script.answerColour({5, 190, 255});
    script.cancelColour();
    EXPECT_EQ(Dialogs::getColour("First", {1, 2, 3}), (Colour{5, 190, 255}));
    EXPECT_EQ(Dialogs::getColour("Second", {1, 2, 3}), std::nullopt); // queued cancel
    EXPECT_EQ(Dialogs::getColour("Third", {1, 2, 3}), std::nullopt);  // nothing queued
    EXPECT_EQ(script.colourPrompts(), (std::vector<QString>{"First", "Second", "Third"}));
}
