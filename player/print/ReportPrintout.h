#pragma once
// The marking report's printout: the score on the first page and, when asked for, the clues of
// the wrong answers, going on to further pages under the continuation head.

#include <QStringList>

class QWidget;

namespace platform {
class Graphics;
} // namespace platform

namespace player {

struct MarkingResult;

// What the report prints: the score only, or the score and the clues of the wrong answers.
enum ReportType { ReportOnly = 1, ReportAndClues = 2 };

// The report's print job: the page setup while none is kept, the print dialog attached to the
// parent, then the report. A cancelled print dialog prints nothing and says nothing.
void Printreport(const MarkingResult &marks, int reporttype, QWidget *dialogParent);

// The report on page: its heading, Globals.playername, the counts, the percentage and
// Globals.gtime; then, for ReportAndClues, the review clues.
void drawReport(platform::Graphics &page, const MarkingResult &marks, int reporttype);
// The review clues, numbered 1, 2, 3 ... in order, from under the score onward; a clue that
// follows one ending below the page's limit starts a new page with the continuation head.
void PrintReportClues(platform::Graphics &page, const QStringList &reviewclues);

} // namespace player
