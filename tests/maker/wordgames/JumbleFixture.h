#pragma once
// The jumble tests: the text-sheet fixture with the list COT, DOE, TOE and the jumble word TOE,
// whose T and O both come from COT (one row, two boxes) and E from DOE; TOE itself carries
// nothing.

#include "TextSheetsFixture.h"

#include <array>

namespace wordgamestest {

class JumbleFixture : public TextSheetsFixture
{
protected:
    JumbleFixture()
    {
        listWithClues({"COT", "DOE", "TOE"}, {"Small bed", "", "Foot digit"});
        auto &g = maker::Globals;
        g.Jumbleword = QStringLiteral("TOE");
        g.JumbleClue = QStringLiteral("On a foot");
        g.printjumblesolclue = true;
        g.worksheet = maker::PuzzleKind::WordJumble;
    }

    // The height of the text in the puzzle font as the sheets measure it, in that size and weight.
    int heightIn(const QString &text, double wrap, int size, bool bold = false)
    {
        platform::Graphics &surface = page.surface();
        const bool oldBold = surface.Bold();
        surface.Bold(bold);
        const int height = heightOf(text, wrap, size);
        surface.Bold(oldBold);
        return height;
    }
    int bodyLine() { return heightIn(QString(), 200, 12); }

    // The outlined rectangles, as (x, y, width, height).
    std::vector<std::array<double, 4>> rects() const
    {
        std::vector<std::array<double, 4>> found;
        for (const GraphicsTraceItem &item : ofKind(GraphicsTraceItem::Rect))
            found.push_back({item.x, item.y, item.width, item.height});
        return found;
    }
    // The lines drawn from y to y, as their left ends.
    std::vector<double> blanksOn(double y) const
    {
        std::vector<double> found;
        for (const GraphicsTraceItem &item : ofKind(GraphicsTraceItem::Line))
            if (item.y == y && item.y2 == y)
                found.push_back(item.x);
        return found;
    }
    const GraphicsTraceItem *first(const QString &text) const { return page.trace.findText(text); }
};

} // namespace wordgamestest
