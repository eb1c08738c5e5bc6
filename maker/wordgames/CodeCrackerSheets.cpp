// The code-cracker sheets: the clueless crossword from the current crossword, each letter as its
// code number, with the code table, the given letters and the secret message; and its answer
// sheet with the whole code, the solved message and the lettered grid.
#include "maker/model/Globals.h"
#include "maker/render/EditorRenderers.h"
#include "maker/render/GridLetters.h"
#include "maker/wordgames/CodeCracker.h"
#include "maker/wordgames/WordGamePage.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/Graphics.h"

namespace maker {

namespace {

namespace cc = codecracker;

const platform::Colour kBlack{0, 0, 0};
const QString kTableHeading = QStringLiteral("Code Cracker Table");
const QString kMessageHeading = QStringLiteral("Solve the Secret Message");
const QString kSolvedHeading = QStringLiteral("Here is the Secret Message.");

// The current crossword's grid is centred across the print area in a band of this height.
constexpr int kGridBand = 440;

void heading(platform::Graphics &surface, const QString &text, int x, int y)
{
    surface.ForeColor(kBlack);
    surface.TextFont(QStringLiteral("Times"));
    surface.TextSize(14);
    surface.DrawString(text, x, y);
}

// The crossword into the second grid: a cell cut out by a shape is no cell.
void copyCrossword(GlobalsModule &g)
{
    for (int x = 1; x <= 25; ++x)
        for (int y = 1; y <= 20; ++y)
            g.fletter(x, y) = g.letter(x, y) == QStringLiteral("~") ? QString() : g.letter(x, y);
    for (int i = 1; i <= g.ftotalwords; ++i) {
        g.flist(i) = g.list(i);
        g.flistd(i) = g.listd(i);
        g.flistx(i) = g.listx(i);
        g.flisty(i) = g.listy(i);
    }
    g.fxzone = g.xzone;
    g.fyzone = g.yzone;
}

int currentGridLeft(const GlobalsModule &g, const WordGamePage &page)
{
    return page.PrintAreaLeft + (page.PrintAreaWidth() - (19 * g.xzone + 5)) / 2;
}

} // namespace

void WordGameSheets::DrawCurrentClueless(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int)
{
    copyCrossword(g);
    EditorRenderers::cluefnum();
    g.scalecrossx = 1.0;
    g.scalecrossy = 1.0;
    cc::drawLetterCode(g);
    const auto given = cc::givenLetters(g, g.flist, g.ftotalwords);

    const int L = page.PrintAreaLeft;
    const int T = page.PrintAreaTop();
    const int W = page.PrintAreaWidth();
    heading(surface, kTableHeading, L + 20, T + 550);
    if (!g.cmess.isEmpty())
        heading(surface, kMessageHeading, L + 20, T + 630);
    const int x0 = L + (W - 494) / 2;
    cc::drawCodeTable(surface, g, x0, T + 557, &given, QStringLiteral("Times"));
    cc::drawMessage(surface, g, x0, T + 640, 22, false);

    const int left = currentGridLeft(g, page);
    const int top = page.CurrentLine + (kGridBand - 22 * g.yzone) / 2;
    if (gridletters::showsPicture(g)) {
        const int width = 19 * g.xzone + 15;
        const int height = 21 * g.yzone + 10;
        gridletters::drawPicture(surface, g, left - 5, top - 5, width, height);
        surface.ForeColor(kBlack);
        surface.PenWidth(2);
        surface.PenHeight(2);
        surface.DrawRect(left - 5, g.blackouts == 0 ? top - 5 : top, width, height);
        surface.PenWidth(1);
        surface.PenHeight(1);
    }
    cc::drawPuzzleGrid(surface, g, left, top, g.xzone, g.yzone, {3, 20, false});
    surface.TextFont(QStringLiteral("Times"));
    surface.TextSize(14);
}

void WordGameSheets::DrawCurrentCluelessSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int)
{
    heading(surface, kTableHeading, 20, 550);
    const int x0 = (surface.Width() - 520) / 2;
    cc::drawCodeTable(surface, g, x0, 557, nullptr, QStringLiteral("Arial"));
    if (!g.cmess.isEmpty())
        heading(surface, kSolvedHeading, 20, 630);
    cc::drawMessage(surface, g, x0, 640, 22, true);
    const int top = 90 + (kGridBand - 22 * g.yzone) / 2;
    cc::drawAnswerGrid(surface, g, currentGridLeft(g, page), top, g.xzone, g.yzone, 20, 21, true);
    surface.TextFont(QStringLiteral("Times"));
    surface.TextSize(14);
}

} // namespace maker
