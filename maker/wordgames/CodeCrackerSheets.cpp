// The code-cracker sheets: the clueless crossword from the current crossword or from the
// generated second grid, each letter as its code number, with the code table, the given letters
// and the secret message; and their answer sheets with the whole code, the solved message and
// the lettered grid.
#include "maker/model/Globals.h"
#include "maker/render/EditorRenderers.h"
#include "maker/render/GridLetters.h"
#include "maker/wordgames/CodeCracker.h"
#include "maker/wordgames/WordGamePage.h"
#include "maker/wordgames/WordGameColours.h"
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

// The generated grid: 15 x 15 cells from 135 down (from 155 on the answer sheet), the word
// list's writing lines beside it.
constexpr int kSecondGridSize = 15;
constexpr int kSecondGridTop = 135;
constexpr int kSecondAnswerTop = 155;
const QString kWordlist = QStringLiteral("WORDLIST");

int secondGridLeft(const platform::Graphics &surface)
{
    return (surface.Width() - 285) / 2;
}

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
    EditorRenderers::cluefnum(g);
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

void WordGameSheets::DrawClueless(GlobalsModule &g, WordGamePage &, platform::Graphics &surface, int)
{
    g.scalecrossx = 1.0;
    g.scalecrossy = 1.0;
    EditorRenderers::cluefnum(g);
    cc::drawLetterCode(g);
    const auto given = cc::givenLetters(g, g.flist, g.ftotalwords);

    const int W = surface.Width();
    heading(surface, kTableHeading, 20, 530);
    if (!g.cmess.isEmpty())
        heading(surface, kMessageHeading, 20, 610);
    const int x0 = (W - 501) / 2;
    cc::drawCodeTable(surface, g, x0, 537, &given, QStringLiteral("Times"));
    cc::drawMessage(surface, g, x0, 620, 23, false);

    const int left = secondGridLeft(surface);
    surface.TextFont(QStringLiteral("Times"));
    surface.TextSize(12);
    surface.Underline(true);
    surface.ForeColor(printedColour(g, g.WordlistColour));
    if (g.Wordlistlines) {
        surface.DrawString(kWordlist, 35, 120);
        surface.DrawString(kWordlist, W - 100, 120);
    }
    if (gridletters::showsPicture(g)) {
        const int width = g.blackouts == 0 ? 300 : 295;
        const int height = g.blackouts == 0 ? 345 : 340;
        gridletters::drawPicture(surface, g, left - 5, 140, width, height);
        surface.ForeColor(kBlack);
        surface.PenWidth(2);
        surface.PenHeight(2);
        surface.DrawRect(left - 5, 130, width, height);
        surface.PenWidth(1);
        surface.PenHeight(1);
    }
    cc::drawPuzzleGrid(surface, g, left, kSecondGridTop, kSecondGridSize, kSecondGridSize, {4, 19, true});
    if (g.Wordlistlines) {
        for (int j = 1; j <= kSecondGridSize; ++j) {
            const int y = kSecondGridTop + 21 * j;
            surface.DrawLine(15, y, 115, y);
            surface.DrawLine(W - 115, y, W - 15, y);
        }
    }
    surface.ForeColor(kBlack);
    surface.Underline(false);
    surface.TextFont(QStringLiteral("Times"));
    surface.TextSize(14);
}

void WordGameSheets::DrawCluelessSol(GlobalsModule &g, WordGamePage &, platform::Graphics &surface, int)
{
    const int W = surface.Width();
    heading(surface, kTableHeading, 20, 530);
    const int x0 = (W - 520) / 2;
    cc::drawCodeTable(surface, g, x0, 537, nullptr, QStringLiteral("Arial"));
    if (!g.cmess.isEmpty())
        heading(surface, kSolvedHeading, 20, 610);
    cc::drawMessage(surface, g, x0, 620, 22, true);

    surface.TextFont(QStringLiteral("Times"));
    surface.TextSize(12);
    surface.Underline(true);
    surface.DrawString(kWordlist, 15, kSecondAnswerTop);
    surface.DrawString(kWordlist, W - 115, kSecondAnswerTop);
    const int left = secondGridLeft(surface);
    cc::drawAnswerGrid(surface, g, left, kSecondAnswerTop, kSecondGridSize, kSecondGridSize, 22, 23, false);
    // The placed words two to a row beside the grid, as the generator stored them.
    surface.TextSize(12);
    for (int j = 1; j <= kSecondGridSize; ++j) {
        const int y = kSecondAnswerTop + 22 * j;
        if (2 * j - 1 <= g.ftotalwords)
            surface.DrawString(g.flist(2 * j - 1), 15, y);
        if (2 * j <= g.ftotalwords)
            surface.DrawString(g.flist(2 * j), W - 115, y);
    }
    surface.TextFont(QStringLiteral("Times"));
    surface.TextSize(14);
}

} // namespace maker
