// The word match: Column A the listed words in their order, each behind an answer blank;
// Column B their clues in an order drawn anew for every puzzle sheet. The answer sheet gives
// each word, its clue and the Column B row its clue stood in on the last puzzle sheet.
#include "maker/model/Globals.h"
#include "maker/wordgames/TextSheets.h"
#include "maker/wordgames/WordGamePage.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

#include <algorithm>

namespace maker {

namespace {

const platform::Colour kBlack{0, 0, 0};

constexpr int kNumberLeft = 50;
constexpr int kWordLeft = 75;
constexpr int kWordWrap = 275;
// Column B stands this far left of the surface's right edge.
constexpr int kClueNumberInset = 330;
constexpr int kClueInset = 300;
constexpr int kClueWrap = 270;
constexpr int kRestartLine = 50;

// t(1..n) the words in the order their clues take in Column B, each order equally likely;
// ran(w) marks word w as placed.
void drawClueOrder(GlobalsModule &g, int n)
{
    for (int i = 1; i <= n;) {
        const int w = platform::Random::pick(n);
        if (g.ran(w) != 0)
            continue;
        g.ran(w) = 1;
        g.t(i++) = w;
    }
}

// The answer row's word and clue as written, each after its dash.
QString answerWord(const QString &word)
{
    return QStringLiteral(" -  ") + word;
}

QString answerClue(const QString &clue)
{
    return QStringLiteral("- ") + clue;
}

// Column A's words stop short of Column B: its numbers on the puzzle sheet, its clues on the
// answer sheet.
int puzzleWordWrap(const platform::Graphics &surface)
{
    return columnAWrap(kWordLeft, kWordWrap, surface.Width() - kClueNumberInset);
}

int answerWordWrap(const platform::Graphics &surface)
{
    return columnAWrap(kWordLeft, kWordWrap, surface.Width() - kClueInset);
}

// The puzzle row's word as written, behind its answer blank.
QString puzzleWord(const QString &word)
{
    return QStringLiteral("___ ") + word;
}

// The answer row's height: its taller column as written, dash and all (the dash can wrap a
// clue onto one more line), and a small gap; the fit test and the advance both use it, so no
// row prints over the one before.
int answerRowHeight(const platform::Graphics &surface, const QString &word, const QString &clue)
{
    return std::max(surface.StringHeight(answerWord(word), answerWordWrap(surface)),
                    surface.StringHeight(answerClue(clue), kClueWrap))
           + 2;
}

} // namespace

void WordGameSheets::DrawWordmatch(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface)
{
    const int n = g.ftotalwords;
    for (platform::Array<int> *order : {&g.t, &g.ran}) {
        order->redim(-1);
        order->redim(n);
    }
    g.wordlisttype = 2;
    recaseWordList(g);
    drawClueOrder(g, n);

    const TextSheetColours colours = textSheetColours(g);
    surface.TextSize(g.cluesize + 2);
    surface.TextFont(g.puzzlefont);
    surface.ForeColor(colours.heading);
    drawColumnHeadings(surface, page.CurrentLine);
    surface.ForeColor(colours.words);

    const int width = surface.Width();
    placeRowsWhole(
        n, page.CurrentLine + 20,
        [&](int j, int y) {
            surface.TextSize(g.cluesize);
            // Both columns as written: a long word broken within Column A can be the taller.
            const int height = std::max(surface.StringHeight(puzzleWord(g.flist(j)), puzzleWordWrap(surface)),
                                        surface.StringHeight(g.fclues(g.t(j)), kClueWrap));
            return y + height + 2 < page.FooterTop();
        },
        [&] {
            // The row moves whole to the next sheet, without the headings.
            nextTextSheet(g, page, SheetBreak::Framed);
            surface.ForeColor(colours.words);
            return kRestartLine;
        },
        [&](int j, int y) {
            const QString &word = g.flist(j);
            const QString &clue = g.fclues(g.t(j));
            const QString number = QString::number(j) + QStringLiteral(". ");
            const int wordWrap = puzzleWordWrap(surface);
            surface.DrawString(number, kNumberLeft, y);
            surface.DrawString(puzzleWord(word), kWordLeft, y, wordWrap);
            surface.DrawString(number, width - kClueNumberInset, y);
            surface.DrawString(clue, width - kClueInset, y, kClueWrap);
            g.ran(g.t(j)) = j;
            return y + std::max(static_cast<int>(1.5 * surface.StringHeight(puzzleWord(word), wordWrap)),
                                static_cast<int>(1.5 * surface.StringHeight(clue, kClueWrap)));
        });
}

void WordGameSheets::DrawWordmatchSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface)
{
    g.wordlisttype = 1;
    recaseWordList(g);

    surface.TextSize(14);
    surface.TextFont(g.puzzlefont);
    surface.ForeColor(kBlack);
    drawColumnHeadings(surface, page.BodyTop() + 60);

    const int width = surface.Width();
    placeRowsWhole(
        g.ftotalwords, page.BodyTop() + 80,
        [&](int i, int y) {
            // Every row in the clue size, the first as the rest.
            surface.TextSize(g.cluesize);
            return y + answerRowHeight(surface, g.flist(i), g.fclues(i)) < page.FooterTop();
        },
        [&] {
            nextTextSheet(g, page, SheetBreak::Framed);
            surface.ForeColor(kBlack);
            return kRestartLine;
        },
        [&](int i, int y) {
            // A word no puzzle sheet placed (none printed yet, or the list grown since) has no
            // Column B row to give.
            const int row = i <= g.ran.ubound() ? g.ran(i) : 0;
            const QString place = row > 0 ? QString::number(row) : QStringLiteral(" ");
            surface.DrawString(QLatin1Char('(') + place + QStringLiteral(") "), kNumberLeft, y);
            surface.DrawString(answerWord(g.flist(i)), kWordLeft, y, answerWordWrap(surface));
            surface.DrawString(answerClue(g.fclues(i)), width - kClueInset, y, kClueWrap);
            return y + answerRowHeight(surface, g.flist(i), g.fclues(i));
        });
}

} // namespace maker
