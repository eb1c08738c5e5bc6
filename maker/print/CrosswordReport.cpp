// The report's page set-up: margins, the date header, the footer and the clue columns.
#include "maker/print/CrosswordReport.h"

#include "maker/model/Globals.h"
#include "maker/print/Page.h"

#include <QDateTime>
#include <QLocale>

namespace maker {

void CrosswordReport::DefineMargins()
{
    myPage->TopMargin = 0.4;
    myPage->BottomMargin = 0.5;
    myPage->LeftMargin = 0.3;
    myPage->RightMargin = 0.3;
}

// The answer sheet carries no date: only a job that starts on the puzzle sheet gets one.
void CrosswordReport::DefineHeaders()
{
    if (!myState.PrintDate || myState.solution != 0)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    myPage->Header.Height = 0.3;
    myPage->Header.TextRight = locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                               + locale.toString(now.time(), QLocale::ShortFormat) + QStringLiteral("   ");
    myPage->Header.FontSize = 9;
}

void CrosswordReport::DefineFooters()
{
    if (!myState.printfooter || myState.solution != 0)
        return;
    myPage->Footer.Height = 0.5;
    myPage->Footer.TextCenter = myState.footer;
    myPage->Footer.FontSize = 9;
}

// Columns 1 and 3 take the clue numbers (right-aligned), 2 and 4 the clue texts.
void CrosswordReport::DefineColumns()
{
    Page &page = *myPage;
    const auto addColumn = [&page](const QString &name, double width, double pad, int alignment) {
        page.AddColumn(name, width, pad);
        page.Columns.back().Alignment = alignment;
    };
    if (myState.cluecolumns == 1) {
        addColumn(QString(), 0.5, 0, 2);
        addColumn(myState.acrosstitle, 6.5, 0.1, 0);
    } else if (myState.cluecolumns == 2 || myState.cluecolumns == 3) {
        addColumn(QString(), 0.5, 0, 2);
        addColumn(myState.acrosstitle, 3.3, 0.1, 0);
        addColumn(QString(), 0.45, 0, 2);
        addColumn(myState.downtitle, 3.3, 0.1, 0);
    }
    page.CurrentLineAcross = page.CurrentLine;
    page.CurrentLineDown = page.CurrentLine;
}

} // namespace maker
