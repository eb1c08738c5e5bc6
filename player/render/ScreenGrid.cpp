#include "player/render/ScreenGrid.h"

#include "player/render/ScreenGridLayout.h"
#include "player/render/StretchedPicture.h"

#include "platform/Graphics.h"

#include <QHash>

namespace player {

namespace {

const platform::Colour kEmptyCell{192, 192, 192};
const platform::Colour kLetterCell{255, 255, 255};
const platform::Colour kFrame{0, 82, 165};
const platform::Colour kShadow{0, 0, 0};
const platform::Colour kNumber{0, 0, 0};
const platform::Colour kLetters{0, 0, 255};

// Real values become units by dropping their fraction.
int trunc(double v)
{
    return static_cast<int>(v);
}

void fillRect(platform::Graphics &g, platform::Colour colour, int x, int y, int w, int h)
{
    g.ForeColor(colour);
    g.FillRect(x, y, w, h);
}

// Font changes only when they change something: every cell sets its fonts, and a new font on
// every call would cost more than the drawing.
void useFont(platform::Graphics &g, const QString &name, int size)
{
    if (g.TextFont() != name)
        g.TextFont(name);
    if (g.TextSize() != size)
        g.TextSize(size);
}

// A cell's clue number, black in Times at the cell's top left.
void drawClueNumber(platform::Graphics &g, int number, int x, int y, double sx, double sy)
{
    g.ForeColor(kNumber);
    useFont(g, QStringLiteral("Times"), trunc(10 * sx));
    g.DrawString(QString::number(number), x + 3, trunc(y + 9 * sy));
}

// Letters are blue in the puzzle font, centred by the window's measure of the letter as stored.
void useLetterFont(platform::Graphics &g, const GlobalsModule &G, double sy)
{
    g.ForeColor(kLetters);
    useFont(g, G.puzzlefont, trunc(12 * sy));
}

// The window's measure of each letter, taken once in a drawing: a grid holds hundreds of
// letters and only a few different ones, and the window's font stays while it draws.
class LetterWidths
{
public:
    explicit LetterWidths(const PlayerView &view) : view_(view) {}

    double of(const QString &letter)
    {
        auto found = widths_.constFind(letter);
        if (found == widths_.cend())
            found = widths_.insert(letter, view_.windowTextWidth(letter));
        return found.value();
    }

    int plettercase() const { return view_.plettercase; }

private:
    const PlayerView &view_;
    QHash<QString, double> widths_;
};

void drawLetter(platform::Graphics &g, LetterWidths &widths, const QString &t, int x, int baseline, double sx,
                bool asStored)
{
    if (t.isEmpty())
        return;
    const int dx = trunc((18 - widths.of(t)) / 2.0 * sx);
    g.DrawString(asStored ? t : t.toLower(), x + dx, baseline);
}

// The solver's letter: capitals on the baseline, small letters two units higher.
void drawSolversLetter(platform::Graphics &g, LetterWidths &widths, const QString &typed, int x, int y, double sx,
                       double sy)
{
    const bool asStored = widths.plettercase() == 1;
    drawLetter(g, widths, typed, x, asStored ? trunc(y + 20 * sy) : trunc(y + 18 * sy), sx, asStored);
}

} // namespace

void paintCellInside(platform::Graphics &g, GlobalsModule &G, PlayerView &view, int column, int row,
                     platform::Colour fill)
{
    const double sx = G.pscalex;
    const double sy = G.pscaley;
    const int x = view.pgridx(column, row);
    const int y = view.pgridy(column, row);
    g.Bold(false);
    fillRect(g, fill, x + 1, y + 1, trunc(17 * sx) - 1, trunc(23 * sy) - 1);
    if (G.clnum(column, row) > 0)
        drawClueNumber(g, G.clnum(column, row), x, y, sx, sy);
    useLetterFont(g, G, sy);
    LetterWidths widths(view);
    drawSolversLetter(g, widths, G.pletter(column, row), x, y, sx, sy);
}

void drawScreenGrid(platform::Graphics &g, GlobalsModule &G, PlayerView &view, const SolvingWindowState &window,
                    StretchedPicture &picture)
{
    // The drawing names no module of its own: it runs on every paint, and its name would stand
    // in the reports of the routines that started it. Its failures are reported under theirs.
    try {
        const int W = g.Width();
        const int H = g.Height();
        // The picture fills the canvas whatever stretch the puzzle file asks for.
        if (!G.Clipart.isNull() && G.newbmp == 1)
            g.DrawPicture(picture.stretchedTo(G.Clipart, QSize(W, H)), 0, 0, W, H);

        g.PenWidth(1);
        g.PenHeight(1);
        g.Bold(false);
        // The grid never shrinks below its design size; the vertical scale counts only while the
        // horizontal one is above 1.
        if (G.pscalex <= 1) {
            G.pscalex = 1;
            G.pscaley = 1;
        }
        const double sx = G.pscalex;
        const double sy = G.pscaley;
        const ScreenGridLayout layout = screenGridLayout(QSize(W, H), G.xzone, G.yzone, sx, sy);
        const bool noAnswers = G.totalwords < 1;
        LetterWidths widths(view);

        // Later cells paint over the parts of earlier ones they overlap: rows top to bottom,
        // each row left to right.
        for (int i = 1; i <= G.yzone; ++i) {
            const int y = layout.top + (i - 1) * layout.rowStep;
            for (int j = 1; j <= G.xzone; ++j) {
                const int x = layout.left + (j - 1) * layout.columnStep;
                view.pgridx(j, i) = x;
                view.pgridy(j, i) = y;

                const QString &solution = G.letter(j, i);
                if (noAnswers || solution.isEmpty()) {
                    // Over a picture an empty cell is left unpainted: the picture shows through.
                    if (G.newbmp == 0) {
                        fillRect(g, kEmptyCell, x, y, layout.cellWidth, layout.cellHeight);
                        g.ForeColor(kFrame);
                        g.DrawRect(x, y, layout.cellWidth, layout.cellHeight);
                    }
                    continue;
                }

                // A shadow on the picture wherever the next cell does not cover it; without a
                // picture, a white band beyond the grid's right and bottom letter cells.
                if (G.newbmp == 1)
                    fillRect(g, kShadow, x + 4, y + 4, layout.columnStep, layout.rowStep);
                fillRect(g, kLetterCell, x, y, layout.cellWidth, layout.cellHeight);
                if (G.newbmp == 0)
                    fillRect(g, kLetterCell, x + 4, y + 4, layout.cellWidth, layout.cellHeight);
                g.ForeColor(kFrame);
                g.DrawRect(x, y, layout.cellWidth, layout.cellHeight);

                const bool numbered = G.clnum(j, i) > 0;
                if (numbered)
                    drawClueNumber(g, G.clnum(j, i), x, y, sx, sy);

                useLetterFont(g, G, sy);
                const bool asStored = view.plettercase == 1;
                const int baseline = trunc(y + 20 * sy);
                const QString &typed = G.pletter(j, i);
                // The answers and first letters are never shown in a cell under the picture.
                const bool covered = view.playgrid(j, i) != 0;
                if (!covered && (window.showsolution == 1 || G.hints == 1)) {
                    drawLetter(g, widths, window.showsolution == 1 ? solution : typed, x, baseline, sx, asStored);
                    if (G.hints == 1 && numbered)
                        drawLetter(g, widths, solution, x, baseline, sx, asStored);
                } else {
                    drawSolversLetter(g, widths, typed, x, y, sx, sy);
                }
            }
        }
    } catch (...) {
        G.HandleMyError(std::current_exception());
    }
}

} // namespace player
