// The rows and styles the jumble sheets share.
#include "maker/wordgames/JumbleRows.h"

#include "maker/model/Globals.h"
#include "platform/Graphics.h"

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
