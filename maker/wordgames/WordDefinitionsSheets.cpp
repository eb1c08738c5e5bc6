// The word definitions: Column A the listed words, numbered; Column B each word's number and
// its writing lines for the definition. The answer sheet gives each word's clue as its
// definition.
#include "maker/model/Globals.h"
#include "maker/wordgames/TextSheets.h"
#include "maker/wordgames/WordGamePage.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/Graphics.h"

#include <algorithm>

namespace maker {

namespace {

const platform::Colour kBlack{0, 0, 0};

constexpr int kWordWrap = 275;
// Column B's numbers, and its writing lines to 25 units short of the right edge.
constexpr int kLineNumberInset = 370;
constexpr int kLineInset = 350;
constexpr int kLineEndInset = 25;
constexpr int kLineGap = 5;
// The answer sheet's clue is measured narrower than it is written, as the sheet was laid out.
constexpr int kClueMeasure = 270;
constexpr int kClueWrap = 300;
constexpr int kDotsInset = 350;
constexpr int kClueInset = 330;
constexpr int kWordLeft = 55;
constexpr int kAnswerWordLeft = 75;

// Column A's words stop short of Column B: its numbers on the puzzle sheet, its dots on the
// answer sheet.
int puzzleWordWrap(const platform::Graphics &surface)
{
    return columnAWrap(kWordLeft, kWordWrap, surface.Width() - kLineNumberInset);
}

int answerWordWrap(const platform::Graphics &surface)
{
    return columnAWrap(kAnswerWordLeft, kWordWrap, surface.Width() - kDotsInset);
}

// A word or its lines run on to the next sheet, under the headings again; the running line
// it goes on from.
int continueDefinitions(const GlobalsModule &g, WordGamePage &page, platform::Graphics &surface,
                        const TextSheetColours &colours)
{
    nextTextSheet(g, page, SheetBreak::FramedNoPreview);
    surface.TextSize(14);
    surface.TextFont(g.puzzlefont);
    surface.ForeColor(colours.heading);
    drawColumnHeadings(surface, page.PrintAreaTop() + 40);
    surface.TextSize(12);
    surface.ForeColor(colours.words);
    return page.PrintAreaTop() + 80;
}

} // namespace

void WordGameSheets::DrawDefinitions(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface)
{
    g.wordlisttype = 1;
    recaseWordList(g);

    const TextSheetColours colours = textSheetColours(g);
    surface.TextSize(g.cluesize + 2);
    surface.TextFont(g.puzzlefont);
    surface.ForeColor(colours.heading);
    drawColumnHeadings(surface, page.CurrentLine);
    surface.TextSize(12);
    surface.ForeColor(colours.words);

    const int width = surface.Width();
    placeRowsWhole(
        g.ftotalwords, page.CurrentLine + 22,
        [&](int i, int y) {
            // Room for twice the word, whatever the number of lines: they find their own breaks.
            surface.TextSize(g.cluesize);
            return y + 2 * surface.StringHeight(g.flist(i), puzzleWordWrap(surface)) < page.FooterTop();
        },
        [&] { return continueDefinitions(g, page, surface, colours); },
        [&](int i, int y) {
            surface.TextSize(g.cluesize);
            const QString &word = g.flist(i);
            const int wordWrap = puzzleWordWrap(surface);
            const int pitch = surface.StringHeight(word, wordWrap) + kLineGap;
            const QString number = QString::number(i) + QStringLiteral(". ");
            surface.DrawString(number, 30, y);
            surface.DrawString(word, kWordLeft, y, wordWrap);
            for (int j = 1; j <= g.Lines; ++j) {
                if (j == 1)
                    surface.DrawString(number, width - kLineNumberInset, y);
                surface.DrawLine(width - kLineInset, y, width - kLineEndInset, y);
                y += pitch;
                if (page.FooterTop() < y)
                    y = continueDefinitions(g, page, surface, colours);
            }
            return y + kLineGap;
        });
}

void WordGameSheets::DrawDefinitionsSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface)
{
    g.wordlisttype = 1;
    recaseWordList(g);

    surface.TextSize(14);
    surface.TextFont(g.puzzlefont);
    surface.ForeColor(kBlack);
    drawColumnHeadings(surface, page.BodyTop() + 70);

    const int width = surface.Width();
    placeRowsWhole(
        g.ftotalwords, page.BodyTop() + 90,
        [&](int i, int y) {
            // Every row in the clue size, the first as the rest.
            surface.TextSize(g.cluesize);
            // Both columns: a long word broken within Column A can be the taller.
            const int height = std::max(surface.StringHeight(g.flist(i), answerWordWrap(surface)),
                                        surface.StringHeight(g.fclues(i), kClueMeasure));
            return y + height + 2 < page.FooterTop();
        },
        [&] {
            // The answers run on unframed, without the headings.
            nextTextSheet(g, page, SheetBreak::Plain);
            surface.ForeColor(kBlack);
            return page.BodyTop() + 50;
        },
        [&](int i, int y) {
            const QString &word = g.flist(i);
            const QString &clue = g.fclues(i);
            const int wordWrap = answerWordWrap(surface);
            surface.DrawString(QString::number(i) + QStringLiteral(". "), 50, y);
            surface.DrawString(word, kAnswerWordLeft, y, wordWrap);
            surface.DrawString(QStringLiteral("......"), width - kDotsInset, y);
            surface.DrawString(clue, width - kClueInset, y, kClueWrap);
            return y + std::max(surface.StringHeight(word, wordWrap), surface.StringHeight(clue, kClueWrap)) + 2;
        });
}

} // namespace maker
