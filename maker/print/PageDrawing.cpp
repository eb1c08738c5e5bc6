// The page's drawing: lines of text at the left, centre and right of the print area, the
// instruction paragraph, the print columns with the rule between the across and down clues,
// and the frame of a sheet (border, footer box and footer texts).
#include "maker/print/Page.h"

#include "maker/model/Globals.h"
#include "maker/print/PrintColours.h"
#include "maker/print/Printer.h"
#include "maker/print/TextFit.h"
#include "platform/Graphics.h"

#include <algorithm>

namespace maker {

namespace {

int whole(double value)
{
    return static_cast<int>(value);
}

const platform::Colour kWhite{255, 255, 255};

// The box the footer text stands in, which hides the border's bottom edge there.
struct FooterBox
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

FooterBox footerBox(const Page &page)
{
    return {page.PrintAreaLeft() + 100, page.FooterTop() + 15, page.PrintAreaRight() - 200, 15};
}

// The widest text that, centred on the print area, keeps clear of the box's sides by 2 units
// (the box's own lines are the outer unit of its width).
double footerTextRoom(const Page &page)
{
    const FooterBox box = footerBox(page);
    const double centre = page.PrintAreaLeft() + page.PrintAreaWidth() / 2.0;
    const double left = box.x + 1 + 2;
    const double right = box.x + box.width - 1 - 2;
    return 2 * std::max(0.0, std::min(centre - left, right - centre));
}

} // namespace

void Page::Draw(const QString &text, int x, int width, bool condense)
{
    if (!g)
        return;
    if (CurrentLine == 0)
        CurrentLine = BodyFirstLine();
    g->DrawString(text, x, CurrentLine, width, condense);
}

void Page::DrawLeft(const QString &text)
{
    Draw(text, PrintAreaLeft(), PrintAreaWidth(), true);
}

void Page::DrawCenter(const QString &text)
{
    if (!g)
        return;
    const double w = g->StringWidth(text);
    const int x = whole(PrintAreaWidth() / 2.0 + PrintAreaLeft() - w / 2);
    Draw(text, x, PrintAreaRight() - x, true);
}

void Page::DrawRight(const QString &text)
{
    if (!g)
        return;
    const int x = whole(PrintAreaRight() - g->StringWidth(text) - 2);
    Draw(text, x, PrintAreaRight() - x, true);
}

void Page::DrawCenterInstruct(const QString &text)
{
    if (!g)
        return;
    const double w = g->StringWidth(text);
    int room = 0;
    if (w < PrintAreaWidth() - 20) {
        const int x = whole(PrintAreaWidth() / 2.0 + PrintAreaLeft() - w / 2);
        room = PrintAreaRight() - x;
        Draw(text, x, room, true);
    } else {
        const int x = PrintAreaLeft() + 10;
        room = PrintAreaRight() - x - 20;
        Draw(text, x, room, false);
    }
    CurrentLine += g->StringHeight(text, room) + 2;
}

void Page::AddColumn(const QString &name, double width, double pad)
{
    const int h = mPrinter.HorizontalResolution();
    Columns.emplace_back(name, whole(width * h), whole(pad * h));
}

bool Page::ColumnExists(int number) const
{
    return number >= 1 && number <= static_cast<int>(Columns.size());
}

int Page::ColumnLeft(int number) const
{
    int left = PrintAreaLeft();
    for (int i = 1; i < number && i <= static_cast<int>(Columns.size()); ++i)
        left += Columns[i - 1].Width;
    return left;
}

void Page::DrawColumn(int number, const QString &text)
{
    if (!ColumnExists(number))
        return;
    const Column &column = Columns[number - 1];
    const int left = ColumnLeft(number) + column.Pad;
    const int right = ColumnLeft(number) + column.Width - column.Pad;
    const int room = right - left;
    ColumnWidthPixels = room;
    if (!g)
        return;

    int x = left;
    const double w = g->StringWidth(text);
    if (column.Alignment == 1)
        x = left + room / 2 - whole(w) / 2;
    else if (column.Alignment == 2)
        x = whole(right - w - 2);
    Draw1(text, x, room, false, number);
}

void Page::Draw1(const QString &text, int x, int width, bool condense, int number)
{
    if (!g)
        return;
    if (CurrentLine == 0)
        CurrentLine = BodyFirstLine();
    int y = CurrentLine;
    if (number == 1 || number == 2)
        y = CurrentLineAcross;
    else if (number == 3 || number == 4)
        y = CurrentLineDown;
    g->DrawString(text, x, y, width, condense);
    if (state.cluecolumns == 2)
        DrawColumnLine(2, 1, text);
}

void Page::DrawColumnLine(int number, int n, const QString &text)
{
    Q_UNUSED(n);
    Q_UNUSED(text);
    if (!g || !state.printclues || number != 2 || !ColumnExists(2))
        return;
    const int x = ColumnLeft(2) + Columns[1].Width;
    g->PenWidth(1);
    g->PenHeight(1);
    const int yEnd = std::max(CurrentLineAcross, CurrentLineDown);
    // On the first sheet the rule starts beside the first clues, below the headings.
    if (mPageNum == 1) {
        if (!heading)
            g->DrawLine(x, CurrentLine - 10, x, yEnd - 10);
    } else {
        g->DrawLine(x, BodyTop() + 20, x, yEnd);
    }
}

int Page::GetCluePosition(const QString &text)
{
    ClueHeight = g ? g->StringHeight(text, ColumnWidthPixels) : 0;
    return ClueHeight;
}

void Page::DrawHeaderAndFooter()
{
    // Without a border a sheet gets no footer texts from the page either.
    if (!g || !state.printborder)
        return;
    const int line = CurrentLine;
    const QString font = FontName();
    const int size = FontSize();
    const bool bold = FontBold();
    const bool italic = FontItalic();
    const bool underline = FontUnderline();

    DrawBorder(0);
    DrawFooterTexts();

    // The colour and the pen stay as the border left them.
    CurrentLine = line;
    FontName(font);
    FontSize(size);
    FontBold(bold);
    FontItalic(italic);
    FontUnderline(underline);
}

void Page::DrawFooterTexts()
{
    if (!g)
        return;
    FontName(Footer.FontName);
    FontBold(Footer.FontBold);
    FontItalic(Footer.FontItalic);
    FontUnderline(Footer.FontUnderline);
    CurrentLine = FooterBottom() - 9;
    const double room = footerTextRoom(*this);
    const auto fitted = [this, room](const QString &text) {
        const QString shown = ReplaceConstants(text);
        FontSize(Footer.FontSize);
        shrinkToWidth(*g, shown, room);
        return shown;
    };
    DrawLeft(fitted(Footer.TextLeft));
    DrawCenter(fitted(Footer.TextCenter));
    DrawRight(fitted(Footer.TextRight));
    FontSize(Footer.FontSize);
}

void Page::DrawBorder(int n)
{
    Q_UNUSED(n);
    if (!g)
        return;
    if (state.printborder) {
        g->PenWidth(2);
        g->PenHeight(2);
        g->ForeColor(sheetColour(state, state.BorderColour));
        g->DrawRoundRect(PrintAreaLeft(), HeaderTop(), PrintAreaWidth(),
                         PrintAreaHeight() - (state.printfooter ? 11 : 4), 20, 20);
        g->PenWidth(1);
        g->PenHeight(1);
    }
    if (state.printfooter) {
        // The white box hides the border's bottom edge where the footer text stands.
        g->PenWidth(1);
        g->PenHeight(1);
        g->ForeColor(kWhite);
        const FooterBox box = footerBox(*this);
        g->FillRect(box.x, box.y, box.width, box.height);
        g->ForeColor(sheetColour(state, state.BorderColour));
        g->DrawRect(box.x, box.y, box.width, box.height);
    }
}

} // namespace maker
