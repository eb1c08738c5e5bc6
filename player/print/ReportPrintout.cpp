#include "player/print/ReportPrintout.h"

#include "player/model/Globals.h"
#include "player/model/Marking.h"
#include "player/print/PrintJob.h"
#include "player/print/PrintPages.h"

#include "platform/Graphics.h"

namespace player {

namespace {

using platform::Colour;

// The left edge of the score and of the clues in the 520-unit band centred on the page.
int bandLeft(const platform::Graphics &page)
{
    return static_cast<int>((page.Width() - 520) / 2.0 + 40);
}

} // namespace

void Printreport(const MarkingResult &marks, int reporttype, QWidget *dialogParent)
{
    PrintJob job;
    if (!job.start(Globals, dialogParent))
        return;
    drawReport(job.page(), marks, reporttype);
    job.finish();
}

void drawReport(platform::Graphics &page, const MarkingResult &marks, int reporttype)
{
    const GlobalsModule &g = Globals;
    const int width = page.Width();
    page.ForeColor(Colour{});
    page.PenWidth(1);
    page.PenHeight(1);
    page.TextFont(QStringLiteral("Times"));
    page.TextSize(32);
    page.Underline(true);
    const QString heading = QStringLiteral("Crossword Report");
    page.DrawString(heading, static_cast<int>((width - page.StringWidth(heading)) / 2), 43);

    page.Underline(false);
    page.TextSize(18);
    const int nameLine = static_cast<int>(page.TextHeight() / 2 + 60);
    if (width - 60 < static_cast<int>(page.StringWidth(g.playername)))
        page.DrawString(g.playername, 30, nameLine, width - 60);
    else
        page.DrawString(g.playername, static_cast<int>((width - page.StringWidth(g.playername)) / 2), nameLine);

    page.TextSize(14);
    const int left = bandLeft(page);
    const double half = page.TextHeight() / 2;
    const QStringList lines = {
        QStringLiteral("Correct: %1/%2").arg(marks.correct).arg(g.totalwords),
        QStringLiteral("Incorrect: %1").arg(g.totalwords - marks.correct),
        QStringLiteral("Percentage: %1 %").arg(marks.percent),
        QStringLiteral("Time: ") + g.gtime,
    };
    for (int i = 0; i < lines.size(); ++i)
        page.DrawString(lines.at(i), left, static_cast<int>(half + 80 + 20 * i));

    if (reporttype == ReportAndClues)
        PrintReportClues(page, marks.reviewclues);
}

void PrintReportClues(platform::Graphics &page, const QStringList &reviewclues)
{
    page.TextFont(QStringLiteral("Times"));
    page.TextSize(14);
    page.ForeColor(Colour{});
    const int left = bandLeft(page);
    page.Underline(true);
    page.DrawString(QStringLiteral("Review Clues"), left, 190, 140);
    page.Underline(false);
    page.TextSize(12);

    const int pagebottom = page.Height() - 20;
    int pageNumber = 1;
    int line = 210;
    for (int k = 1; k <= reviewclues.size(); ++k) {
        // The line is tested after each clue, so a clue that starts above the limit is printed
        // whole; the next one starts a new page, and no page is begun for nothing.
        if (pagebottom < line) {
            page.NextPage();
            ++pageNumber;
            // The head leaves "Times" 12 in the clue colour for the clues that follow.
            PrintPages::Printborder2(page, pageNumber);
            line = 90;
        }
        const QString &clue = reviewclues.at(k - 1);
        page.DrawString(QString::number(k) + QStringLiteral(". "), left - 20, line);
        page.DrawString(clue, left, line, 480);
        line += page.StringHeight(clue, 480) + 2;
    }
}

} // namespace player
