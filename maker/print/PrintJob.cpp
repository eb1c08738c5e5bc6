// The print job every print-option window starts: one report, run through the print dialog
// and released when it is done, which completes the printout.
#include "maker/model/Globals.h"
#include "maker/print/CrosswordReport.h"
#include "maker/print/PrintPages.h"

namespace maker {

namespace {

// The report of the kind the job was started for. The editor window makes the crossword the
// kind whenever it comes to the front, as it may once the print dialog has closed; the kind is
// put back before the first sheet is laid out.
class StartedKindReport final : public CrosswordReport
{
public:
    explicit StartedKindReport(GlobalsModule &state) : CrosswordReport(state), kind_(state.worksheet) {}

protected:
    void DefineMargins() override
    {
        myState.worksheet = kind_;
        CrosswordReport::DefineMargins();
    }

private:
    const PuzzleKind kind_;
};

} // namespace

void PrintPages::PrintGPage(GlobalsModule &state)
{
    StartedKindReport report(state);
    // The print dialog stands on its own; no window is handed to it.
    report.Run(true, nullptr);
    if (!report.FinishJob())
        Globals.MessageOkCancel(QStringLiteral("Printing Error"),
                                QStringLiteral("The printout could not be written. Check the printer or the file "
                                               "chosen in the print dialog."),
                                QString());
}

void PrintPages::PrintPreviewPuzzle()
{
}

} // namespace maker
