// The printed puzzle: its print job and its page, the border, the title, the student's name
// line, the grid and the clue columns.
#include "player/model/Globals.h"
#include "player/print/PrintJob.h"
#include "player/print/PrintPages.h"
#include "player/print/SheetColours.h"

#include "platform/Graphics.h"

namespace player {

namespace {

// The grid's and the clue columns' band, centred on the page.
constexpr int kBandWidth = 520;

void drawBorder(const GlobalsModule &g, platform::Graphics &page)
{
    page.ForeColor(sheetColour(g, g.BorderColour));
    page.PenWidth(2);
    page.PenHeight(2);
    page.DrawRoundRect(10, 10, page.Width() - 20, page.Height() - 20, 20, 20);
    page.PenWidth(1);
    page.PenHeight(1);
}

void drawTitle(const GlobalsModule &g, platform::Graphics &page)
{
    page.TextFont(g.titlefont);
    page.TextSize(32);
    page.ForeColor(headColour(g, g.HeaderColour));
    page.Underline(true);
    page.DrawString(g.Puzzletitle, static_cast<int>((page.Width() - page.StringWidth(g.Puzzletitle)) / 2), 43);
    page.Underline(false);
}

// The name typed in the print options, as "Name: " and the name; a line wider than the page
// wraps from the left margin. Globals.instructions keeps the line for the rest of the run (a
// saved file keeps its own instruction line).
void drawNameLine(GlobalsModule &g, platform::Graphics &page)
{
    page.TextFont(QStringLiteral("Times"));
    page.TextSize(18);
    page.ForeColor(headColour(g, g.InstructionColour));
    g.instructions = QStringLiteral("Name: ") + g.instructions;
    const int baseline = static_cast<int>(page.TextHeight() / 2 + 60);
    const int width = page.Width();
    const int lineWidth = static_cast<int>(page.StringWidth(g.instructions));
    if (lineWidth > width - 60)
        page.DrawString(g.instructions, 30, baseline, width - 60);
    else
        page.DrawString(g.instructions, static_cast<int>((width - page.StringWidth(g.instructions)) / 2), baseline);
}

} // namespace

void PrintPages::drawPuzzlePage(platform::Graphics &page)
{
    GlobalsModule &g = Globals;
    if (g.printborder)
        drawBorder(g, page);
    if (g.printpuzzle) {
        drawTitle(g, page);
        drawNameLine(g, page);
        Drawcrossword(page, static_cast<int>((page.Width() - kBandWidth) / 2.0 + 10));
    }
    if (g.printwordlist)
        printcrossclues3(page);
    g.printborder = false;
    g.solution = 0;
}

void PrintPages::PrintGPage(QWidget *dialogParent)
{
    GlobalsModule &g = Globals;
    PrintJob job;
    if (job.start(g, dialogParent)) {
        drawPuzzlePage(job.page());
        job.finish();
    }
    g.hints = 0;
    g.worksheet = PuzzleKind::Crossword;
}

} // namespace player
