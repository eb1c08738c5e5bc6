// The report's first sheet: the border, the header line with the print date and the footer
// box (DrawBord), and the title with the instructions under it (DrawTitle).
#include "maker/model/Globals.h"
#include "maker/print/CrosswordReport.h"
#include "maker/print/Page.h"
#include "maker/print/PrintColours.h"
#include "maker/print/TitleStyle.h"
#include "platform/Graphics.h"

namespace maker {

namespace {

const platform::Colour kBlack{0, 0, 0};

void takeStyle(Page &page, const HeaderFooter &band)
{
    page.FontName(band.FontName);
    page.FontSize(band.FontSize);
    page.FontBold(band.FontBold);
    page.FontItalic(band.FontItalic);
    page.FontUnderline(band.FontUnderline);
}

void drawBandTexts(Page &page, const HeaderFooter &band)
{
    page.DrawLeft(page.ReplaceConstants(band.TextLeft));
    page.DrawCenter(page.ReplaceConstants(band.TextCenter));
    page.DrawRight(page.ReplaceConstants(band.TextRight));
}

} // namespace

void CrosswordReport::DrawBord()
{
    Page &page = *myPage;
    if (myState.worksheet == PuzzleKind::None || !page.g)
        return;
    platform::Graphics &g = *page.g;
    const int line = page.CurrentLine;
    const QString font = g.TextFont();
    const int size = static_cast<int>(g.TextSize());
    const bool bold = g.Bold();
    const bool italic = g.Italic();
    const bool underline = g.Underline();

    // The border and the footer box are those of every later sheet; only the first sheet has
    // the header line.
    page.DrawBorder(0);

    if (myState.PrintDate) {
        takeStyle(page, page.Header);
        page.CurrentLine = static_cast<int>(page.HeaderTop() + g.TextAscent() + 3);
        g.ForeColor(sheetColour(myState, myState.FooterColour));
        drawBandTexts(page, page.Header);
    }

    // The footer text stands in the box, in the border's colour.
    if (myState.printfooter) {
        g.ForeColor(sheetColour(myState, myState.BorderColour));
        page.DrawFooterTexts();
    }

    g.TextFont(font);
    g.TextSize(size);
    g.Bold(bold);
    g.Italic(italic);
    g.Underline(underline);
    page.CurrentLine = line;
}

void CrosswordReport::DrawTitle()
{
    Page &page = *myPage;
    platform::Graphics &g = *page.g;
    // An answer sheet's title and instructions are black even in colour.
    g.ForeColor(myState.solution != 0 ? kBlack : sheetColour(myState, myState.HeaderColour));
    applyTitleStyle(myState, g);
    g.TextSize(myState.titlesize);
    g.TextFont(myState.titlefont);
    // On the fresh sheet the page first puts the line on the body's first line, measured in
    // the title font.
    drawTitle(page, myState.Puzzletitle);

    g.TextSize(12);
    g.Bold(false);
    g.Underline(false);
    page.NextLine(0.5);

    g.ForeColor(myState.solution != 0 ? kBlack : sheetColour(myState, myState.InstructionColour));
    if (!myState.instructions.isEmpty()) {
        page.NextLine(1);
        g.Italic(true);
        g.TextFont(QStringLiteral("Arial"));
        page.DrawCenterInstruct(myState.instructions);
        g.Italic(false);
        page.NextLine(1);
    } else {
        page.NextLine(1.5);
    }
}

} // namespace maker
