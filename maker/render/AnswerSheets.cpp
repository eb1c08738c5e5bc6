// The answer page shared by the standard, no-peeky and communicative crosswords: the full
// answer grid with its clue numbers, the small answer grid, and the answers as text in a
// rounded box. They draw at fixed places from the top of the sheet and number the clues
// themselves, so the page matches the grid when the job runs.
#include "maker/model/Globals.h"
#include "maker/render/CrosswordSheets.h"
#include "maker/render/EditorRenderers.h"

#include "platform/Graphics.h"
#include "platform/MacRoman.h"

namespace maker {

namespace {

const platform::Colour kWhite{255, 255, 255};
const platform::Colour kBlack{0, 0, 0};
const platform::Colour kEmptyCellColour{100, 100, 100};

const QChar kCR(13);

// The grids' first row stands this far from the top of the sheet.
constexpr int kGridTop = 90;

// Real values become units by dropping their fraction, toward zero.
int trunc(double v)
{
    return static_cast<int>(v);
}

QString shown(const GlobalsModule &G, const QString &letter)
{
    return G.lettercase == 1 ? letter : letter.toLower();
}

// "ACROSS: ", the across entries as one paragraph, a blank line, "DOWN: " and the down
// entries: each entry its number, ".", the word in capitals and three spaces.
QString answerText(const GlobalsModule &G)
{
    QString text = QStringLiteral("ACROSS: ") + kCR;
    for (int k = 1; k <= G.ac; ++k)
        text += QString::number(G.aq(k)) + u'.' + platform::upperMacRoman(G.list(G.acl(k))) + QStringLiteral("   ");
    text += kCR;
    text += kCR;
    text += QStringLiteral("DOWN: ") + kCR;
    for (int k = 1; k <= G.dc; ++k)
        text += QString::number(G.dq(k)) + u'.' + platform::upperMacRoman(G.list(G.dcl(k))) + QStringLiteral("   ");
    return text;
}

} // namespace

void CrosswordSheets::DrawCrosswordSol(GlobalsModule &G, platform::Graphics &surface, int x)
{
    surface.UseOldRenderer(true);
    // Centres the grid, at pitch 20, in the 500-unit band from x.
    const int left = x + (25 - G.xzone) * 20 / 2;
    EditorRenderers::cluenum(G);

    for (int r = 1; r <= G.yzone; ++r) {
        const int cy = kGridTop + (r - 1) * 20;
        for (int c = 1; c <= G.xzone; ++c) {
            const int cx = left + (c - 1) * 20;
            surface.ForeColor(kBlack);
            const QString &letter = G.letter(c, r);
            if (G.totalwords <= 0 || letter.isEmpty() || letter == QLatin1String("~"))
                continue;
            surface.DrawRect(cx, cy, 21, 21);
            if (G.clnum(c, r) > 0) {
                surface.TextFont(QStringLiteral("Times"));
                surface.TextSize(G.numbersize);
                surface.DrawString(QString::number(G.clnum(c, r)), cx + 2, cy + G.numbersize - 1);
            }
            surface.TextSize(12);
            surface.TextFont(G.puzzlefont);
            const double width = surface.StringWidth(letter);
            surface.DrawString(shown(G, letter), cx + trunc((20 - width) / 2 + 1), cy + 18);
        }
    }
}

void CrosswordSheets::DrawCrosswordSolSmall(GlobalsModule &G, platform::Graphics &surface, int /*x*/)
{
    surface.UseOldRenderer(true);
    const int W = surface.Width();
    const int left = trunc(W / 2.0 - G.xzone * 10 / 2.0);

    for (int r = 1; r <= G.yzone; ++r) {
        const int cy = kGridTop + (r - 1) * 10;
        for (int c = 1; c <= G.xzone; ++c) {
            const int cx = left + (c - 1) * 10;
            surface.ForeColor(kBlack);
            const QString &letter = G.letter(c, r);
            if (G.totalwords <= 0 || letter == QLatin1String("~"))
                continue;
            // Every cell is a box: the answer cells white with their letter, the others grey.
            surface.ForeColor(letter.isEmpty() ? kEmptyCellColour : kWhite);
            surface.FillRect(cx, cy, 11, 11);
            surface.ForeColor(kBlack);
            surface.DrawRect(cx, cy, 11, 11);
            if (letter.isEmpty())
                continue;
            surface.TextFont(QStringLiteral("Times"));
            surface.TextSize(6);
            const int v = trunc(10 - surface.TextHeight() / 2 + 1);
            const int h = trunc((10 - surface.StringWidth(letter)) / 2);
            surface.DrawString(shown(G, letter), cx + h, cy + v);
        }
    }

    EditorRenderers::cluenum(G);
    const QString text = answerText(G);
    const int gridBottom = kGridTop + 10 * G.yzone;
    const int boxLeft = trunc(W / 2.0 - 125);
    surface.TextFont(QStringLiteral("Times"));
    surface.TextSize(12);
    const int height = surface.StringHeight(text, 240);
    surface.DrawRoundRect(boxLeft, gridBottom + 10, 250, height + 20, 20, 20);
    surface.DrawString(text, boxLeft + 10, gridBottom + 25, 240);
}

void CrosswordSheets::DrawCrosswordSolText(GlobalsModule &G, platform::Graphics &surface)
{
    EditorRenderers::cluenum(G);
    const QString text = answerText(G);

    // Below the full answer grid in the full style, near the top of the sheet in the text style.
    const int top = G.solutiontype == 0 ? 130 + 20 * G.yzone : 100;
    const int W = surface.Width();
    const int left = (W - 520) / 2;
    const int width = W - left - 60;
    surface.TextFont(QStringLiteral("Times"));
    surface.TextSize(12);
    // Measured at the box's width and drawn 10 narrower.
    const int height = surface.StringHeight(text, width);
    surface.DrawRoundRect(left, top, width, height + 30, 20, 20);
    surface.DrawString(text, left + 10, top + 20, width - 10);
}

} // namespace maker
