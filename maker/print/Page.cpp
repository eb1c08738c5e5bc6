// The page's geometry, its bands, the line advance with its page break, and the column line
// advance of the clue printers.
#include "maker/print/Page.h"

#include "maker/model/Globals.h"
#include "maker/print/Printer.h"
#include "platform/Graphics.h"

#include <cmath>

namespace maker {

namespace {

// A real value becomes a whole position by dropping its fraction.
int whole(double value)
{
    return static_cast<int>(value);
}

const QString kPageNumber = QStringLiteral("*PageNumber*");

} // namespace

Page::Page(GlobalsModule &state, std::unique_ptr<platform::Graphics> surface, int pageHeight, int pageWidth,
           Printer &printer)
    : state(state), g(surface.get()), mSurface(std::move(surface)), mPrinter(printer), mHeight(pageHeight),
      mWidth(pageWidth)
{
}

Page::~Page()
{
    Finish();
}

bool Page::Finish()
{
    // A final sheet before the chosen range was never meant to print.
    if (g)
        letGoOfSurface(mPageNum >= g->FirstPage() && mPageNum <= g->LastPage());
    return !mSurface->OutputFailed();
}

void Page::letGoOfSurface(bool sendLastSheet)
{
    g->Release(sendLastSheet);
    g = nullptr;
}

const PageArea &Page::area()
{
    PageArea::PrintAreaLeft = PrintAreaLeft();
    PageArea::PrintAreaWidth = PrintAreaWidth();
    return *this;
}

int Page::PrintAreaLeft() const
{
    return whole(LeftMargin * mPrinter.HorizontalResolution() - mPrinter.LeftOffset());
}

int Page::PrintAreaTop() const
{
    return whole(TopMargin * mPrinter.VerticalResolution() - mPrinter.TopOffset());
}

// The margins count from the paper's edges; the offsets do not change the area's size.
int Page::PrintAreaWidth() const
{
    const int h = mPrinter.HorizontalResolution();
    return whole(mWidth - LeftMargin * h - RightMargin * h);
}

int Page::PrintAreaHeight() const
{
    const int v = mPrinter.VerticalResolution();
    return whole(mHeight - TopMargin * v - BottomMargin * v);
}

int Page::PrintAreaRight() const
{
    return PrintAreaLeft() + PrintAreaWidth();
}

int Page::PrintAreaBottom() const
{
    return PrintAreaTop() + PrintAreaHeight();
}

int Page::HeaderTop() const
{
    return PrintAreaTop();
}

int Page::HeaderBottom() const
{
    return whole(PrintAreaTop() + Header.Height * mPrinter.VerticalResolution());
}

int Page::BodyTop() const
{
    return HeaderBottom() + 1;
}

int Page::BodyBottom() const
{
    return whole(PrintAreaTop() + PrintAreaHeight() - Footer.Height * mPrinter.VerticalResolution() - 1.0);
}

int Page::FooterTop() const
{
    return BodyBottom() + 1;
}

int Page::FooterBottom() const
{
    return PrintAreaTop() + PrintAreaHeight() - 1;
}

int Page::LineHeight() const
{
    const double ascent = mSurface ? mSurface->TextAscent() : 0;
    return static_cast<int>(std::lround((ascent + 3) * Spacing));
}

int Page::BodyFirstLine() const
{
    return BodyTop() + LineHeight();
}

int Page::BodyLastLine() const
{
    return BodyBottom() - 3;
}

QString Page::FontName() const
{
    return mSurface->TextFont();
}

void Page::FontName(const QString &name)
{
    mSurface->TextFont(name);
}

int Page::FontSize() const
{
    return whole(mSurface->TextSize());
}

void Page::FontSize(int points)
{
    mSurface->TextSize(points);
}

bool Page::FontBold() const
{
    return mSurface->Bold();
}

void Page::FontBold(bool on)
{
    mSurface->Bold(on);
}

bool Page::FontItalic() const
{
    return mSurface->Italic();
}

void Page::FontItalic(bool on)
{
    mSurface->Italic(on);
}

bool Page::FontUnderline() const
{
    return mSurface->Underline();
}

void Page::FontUnderline(bool on)
{
    mSurface->Underline(on);
}

void Page::NextLine(double lines)
{
    // With the range used up the body counts as full: nothing moves any more.
    if (!g)
        return;
    const int y = whole(CurrentLine + lines * LineHeight());
    if (y <= BodyLastLine()) {
        CurrentLine = y;
        return;
    }
    // Past the body: after the break CurrentLine stands where the new sheet put it, or where
    // it was when no sheet could be started.
    Print();
    NextPage();
}

void Page::Print()
{
    if (!mPrinter.isPrinting() || !g)
        return;
    sendSheet(true);
}

void Page::sendSheet(bool framed)
{
    if (mPageNum >= g->LastPage()) {
        letGoOfSurface(true);
        return;
    }
    if (mPageNum >= g->FirstPage()) {
        if (framed)
            DrawHeaderAndFooter();
        g->NextPage();
        if (g->Released()) {
            // The printer refused the sheet; nothing more can reach it.
            g = nullptr;
            return;
        }
        startSheetCursors();
    }
    // A sheet before the chosen range stays unsent; the next sheet's start clears it.
}

void Page::NextPage()
{
    if (!mPrinter.isPrinting() || !g)
        return;
    Erase();
    ++mPageNum;
    DrawHeaderAndFooter();
    startSheetCursors();
}

void Page::NextSheetOfPaper()
{
    TurnSheet();
}

void Page::TurnSheet()
{
    if (!g)
        return;
    sendSheet(false);
    if (!g)
        return;
    Erase();
    ++mPageNum;
    startSheetCursors();
}

void Page::startSheetCursors()
{
    CurrentLine = BodyFirstLine() + 20;
    CurrentLineAcross = CurrentLine;
    CurrentLineDown = CurrentLine;
}

void Page::Erase()
{
    if (g)
        g->ClearRect(0, 0, g->Width(), g->Height());
}

QString Page::ReplaceConstants(const QString &text) const
{
    QString replaced = text;
    return replaced.replace(kPageNumber, QString::number(mPageNum));
}

void Page::NextLineAColumn(const QString &text)
{
    Q_UNUSED(text);
    if (state.cluecolumns == 1) {
        NextLine(1.0);
    } else if (state.cluecolumns == 2) {
        PrintAcross = false;
        if (downcomplete || !PrintDown) {
            NextLine(1.0);
            PrintAcross = true;
            PrintDown = true;
        }
    }
}

void Page::NextLineDColumn(const QString &text)
{
    Q_UNUSED(text);
    PrintDown = false;
    if (!PrintAcross || acrosscomplete) {
        NextLine(1.0);
        PrintAcross = true;
        PrintDown = true;
    }
}

void Page::NextLineColumn(const QString &columnName, const QString &text)
{
    if (!mSurface)
        return;
    const int h = mSurface->StringHeight(text, ColumnWidthPixels);
    if (state.cluecolumns == 1) {
        AClueHeight = h;
        CurrentLineAcross += h;
    } else if (state.cluecolumns == 2) {
        if (columnName == QLatin1String("Across") && PrintAcross) {
            AClueHeight = h;
            CurrentLineAcross += h;
        } else if (columnName == QLatin1String("Down") && PrintDown) {
            DClueHeight = h;
            CurrentLineDown += h;
        }
    }
}

} // namespace maker
