// The head of a continuation page: the border, the title and the instruction line with the
// page number.
#include "player/model/Globals.h"
#include "player/print/PrintPages.h"
#include "player/print/SheetColours.h"

#include "platform/Graphics.h"

namespace player {

namespace {

// The border's pen by the border thickness 0 to 3; any other value leaves the pen as it is.
void borderPen(platform::Graphics &page, int thickness)
{
    if (thickness < 0 || thickness > 3)
        return;
    page.PenWidth(thickness + 1);
    page.PenHeight(thickness + 1);
}

} // namespace

void PrintPages::Printborder2(platform::Graphics &page, int n)
{
    const GlobalsModule &g = Globals;
    const int width = page.Width();
    if (g.printborder) {
        page.ForeColor(sheetColour(g, g.BorderColour));
        borderPen(page, g.borderthickness);
        page.DrawRoundRect(5, 5, width - 10, page.Height() - 10, 20, 20);
        page.PenWidth(1);
        page.PenHeight(1);
    }

    page.TextFont(g.titlefont);
    page.TextSize(32);
    page.ForeColor(headColour(g, g.HeaderColour));
    page.Underline(true);
    page.DrawString(g.Puzzletitle, static_cast<int>((width - page.StringWidth(g.Puzzletitle)) / 2), 43);
    page.Underline(false);

    page.TextFont(QStringLiteral("Times"));
    page.TextSize(12);
    page.ForeColor(headColour(g, g.InstructionColour));
    const QString line = g.instructions + QStringLiteral(" (Page ") + QString::number(n) + u')';
    const int baseline = static_cast<int>(page.TextHeight() / 2 + 60);
    const double lineWidth = page.StringWidth(line);
    if (lineWidth > width - 60)
        page.DrawString(line, 30, baseline, width - 60);
    else
        page.DrawString(line, static_cast<int>((width - lineWidth) / 2), baseline);

    page.ForeColor(sheetColour(g, g.WordlistColour));
}

} // namespace player
