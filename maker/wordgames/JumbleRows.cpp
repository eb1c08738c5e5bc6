// The rows and styles the jumble sheets share.
#include "maker/wordgames/JumbleRows.h"

#include "maker/model/Globals.h"
#include "maker/wordgames/TextSheets.h"
#include "maker/wordgames/WordGamePage.h"
#include "platform/Graphics.h"

#include <algorithm>

namespace maker {

std::vector<JumbleRow> jumbleRows(const GlobalsModule &g)
{
    const int letters = static_cast<int>(g.Jumbleword.size());
    std::vector<bool> printed(static_cast<size_t>(letters) + 1, false);
    std::vector<JumbleRow> rows;
    for (int i = 1; i <= letters; ++i) {
        if (printed[static_cast<size_t>(i)])
            continue;
        JumbleRow row{i, {}};
        for (int k = 1; k <= letters; ++k) {
            if (g.Jword(k).compare(g.Jword(i), Qt::CaseInsensitive) != 0)
                continue;
            printed[static_cast<size_t>(k)] = true;
            row.boxed.push_back(g.jpos(k));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

namespace {

int boxesPerLine(const BoxRun &run, int right)
{
    return std::max(1, (right - run.left - run.width) / run.pitch + 1);
}

} // namespace

BoxPlace boxPlace(const BoxRun &run, int right, int j, int y)
{
    const int perLine = boxesPerLine(run, right);
    return {run.left + run.pitch * ((j - 1) % perLine), y + run.linePitch * ((j - 1) / perLine)};
}

int boxRunDrop(const BoxRun &run, int right, int count)
{
    return count <= 0 ? 0 : run.linePitch * ((count - 1) / boxesPerLine(run, right));
}

void nextJumbleSheet(const GlobalsModule &g, WordGamePage &page, platform::Graphics &surface)
{
    const QString font = surface.TextFont();
    const double size = surface.TextSize();
    const bool bold = surface.Bold();
    const bool underline = surface.Underline();
    const platform::Colour colour = surface.ForeColor();
    nextTextSheet(g, page, SheetBreak::Framed);
    surface.TextFont(font);
    surface.TextSize(size);
    surface.Bold(bold);
    surface.Underline(underline);
    surface.ForeColor(colour);
}

int lineWithRoom(const GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int y, int height,
                 int restart)
{
    // A fresh sheet gives no more room to a block that already starts as high as it would there.
    if (y + height <= page.FooterTop() || y <= restart)
        return y;
    nextJumbleSheet(g, page, surface);
    return restart;
}

int runOnLine(const WordGamePage &page)
{
    return page.BodyTop() + 50;
}

void jumbleHeadingStyle(platform::Graphics &surface, const platform::Colour &colour)
{
    surface.TextSize(14);
    surface.Bold(true);
    surface.Underline(true);
    surface.ForeColor(colour);
}

void jumbleBodyStyle(platform::Graphics &surface)
{
    surface.TextSize(12);
    surface.Bold(false);
    surface.Underline(false);
}

int jumbleClueGap(const platform::Graphics &surface)
{
    return 2 * (surface.StringHeight(QString(), kRowMeasure) + 5);
}

} // namespace maker
