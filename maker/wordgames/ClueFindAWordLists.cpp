// What the clue find-a-word prints below its square: the numbered clues of the placed words,
// running on over further sheets, or the hint forms of the placed words in rows of three. Both
// stand at fixed heights and leave the page's current line alone.
#include "maker/model/Globals.h"
#include "maker/wordgames/WordGamePage.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/Graphics.h"

#include <QStringList>

namespace maker {

namespace {

const platform::Colour kBlack{0, 0, 0};

platform::Colour headingColour(const GlobalsModule &g)
{
    return g.printpuzzcolour ? g.WordlistHeadingColour : kBlack;
}

platform::Colour listColour(const GlobalsModule &g)
{
    return g.printpuzzcolour ? g.WordlistColour : kBlack;
}

// Below the print area's top: the heading and first clue under the square, and the heading and
// first clue of a continuation sheet.
constexpr int kHeadingDrop = 480;
constexpr int kFirstClueDrop = 500;
constexpr int kMoreHeadingDrop = 40;
constexpr int kMoreFirstClueDrop = 60;
constexpr int kClueIndent = 50;
constexpr int kClueWrap = 320;
constexpr int kEntryGap = 2;

// The columns of the hint forms, and the width a form's height is measured in.
constexpr int kFormColumns = 3;
constexpr int kFormColumnPitch = 125;
constexpr int kFormWrap = 145;

// The clues go on on the surface's next sheet of paper, framed when the job has borders,
// under a heading of their own.
void continueClues(const GlobalsModule &g, WordGamePage &page, platform::Graphics &surface)
{
    page.NextSheetOfPaper();
    if (g.printborder)
        page.DrawHeaderAndFooter();
    surface.TextSize(14);
    surface.ForeColor(headingColour(g));
    surface.Underline(true);
    surface.DrawString(QStringLiteral("Puzzle Clues (Page 2)"), page.PrintAreaLeft + kClueIndent,
                       page.PrintAreaTop() + kMoreHeadingDrop);
    surface.Underline(false);
    surface.ForeColor(listColour(g));
    surface.TextFont(g.cluefont);
    surface.TextSize(g.cluesize);
}

} // namespace

void WordGameSheets::PrintFclueClues(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface)
{
    const int bottom = page.FooterTop();
    const int top = page.PrintAreaTop();

    surface.ForeColor(headingColour(g));
    surface.TextFont(g.cluefont);
    surface.TextSize(g.cluesize + 2);
    surface.Underline(true);
    const QString heading = QStringLiteral("Puzzle Clues");
    surface.DrawString(heading, static_cast<int>((page.PrintAreaRight() - 160 - surface.StringWidth(heading)) / 2 + 30),
                       top + kHeadingDrop);
    surface.Underline(false);

    surface.ForeColor(listColour(g));
    surface.TextFont(g.cluefont);
    surface.TextSize(g.cluesize);
    const int left = page.PrintAreaLeft + kClueIndent;
    // Numbers end a little before the clues, a little further at large sizes.
    const double numberGap = g.cluesize <= 14 ? 8 : 10;
    int y = top + kFirstClueDrop;
    for (int i = 1; i <= g.ftotalwords; ++i) {
        // A word without a clue gets no line, and the next keeps its own number.
        const QString clue = g.currfclues(i);
        if (clue.isEmpty())
            continue;
        const int height = surface.StringHeight(clue, kClueWrap) + kEntryGap;
        if (y + height >= bottom) {
            continueClues(g, page, surface);
            y = top + kMoreFirstClueDrop;
            // A clue taller than a whole fresh sheet is printed there all the same, cut off at
            // the paper's edge, so the list always moves on.
        }
        const int numberLeft = static_cast<int>(left - (surface.StringWidth(QStringLiteral("44")) + numberGap));
        surface.DrawString(QString::number(i) + QStringLiteral(". "), numberLeft, y);
        surface.DrawString(clue, left, y, kClueWrap);
        y += height;
    }
}

void WordGameSheets::WordlistCF(GlobalsModule &g, WordGamePage &, platform::Graphics &surface)
{
    const int width = surface.Width();
    surface.TextSize(14);
    surface.ForeColor(headingColour(g));
    surface.Underline(true);
    const QString heading = QStringLiteral("WORDLIST");
    surface.DrawString(heading, static_cast<int>((width - 115 - surface.StringWidth(heading)) / 2),
                       g.fyzone * 20 + 120);
    surface.Underline(false);

    Scramble(g);
    // Entry 0 stays empty and sorts first, so the forms stand in entries 1 on.
    QStringList forms{QString()};
    for (int i = 1; i <= g.ftotalwords; ++i)
        forms << g.anagram(i);
    forms.sort(Qt::CaseInsensitive);

    surface.ForeColor(listColour(g));
    surface.TextSize(12);
    const int u = static_cast<int>((width - 520) / 2.0 + 20);
    int v = g.fyzone * 20 + 140;
    for (int r = 1; r <= g.ftotalwords; r += kFormColumns) {
        if (forms[r].isEmpty())
            continue;
        QString last;
        for (int c = 0; c < kFormColumns && r + c <= g.ftotalwords; ++c) {
            last = forms[r + c];
            surface.DrawString(last, u + kFormColumnPitch * c, v);
        }
        v += surface.StringHeight(last, kFormWrap) + kEntryGap;
    }
}

} // namespace maker
