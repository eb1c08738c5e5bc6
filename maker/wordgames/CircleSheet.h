#pragma once
// The circle find-a-word: its second grid bent into eight rings of twenty letters, ring 1 the
// outermost, position 1 at the top and the positions clockwise. The sheets themselves are
// WordGameSheets::Setcircle, DrawPCircle and DrawPCircleSol; this header holds what the print
// engine's row needs around them.

#include "platform/Colour.h"

namespace maker {

struct GlobalsModule;
class WordGamePage;

// The circle's second grid: a ring per row, a letter position per column.
constexpr int kCircleRings = 8;
constexpr int kCirclePositions = 20;

// The circle occupies the band from its reference line y0 - 10 to y0 + 390.
constexpr int kCircleBottom = 390;
// The word list under the circle starts here unless the circle reaches lower.
constexpr int kCircleWordListLine = 520;

// A preference colour lightened for a ring: each component times 1.6, kept within 255.
platform::Colour lightenedRingColour(platform::Colour colour);

// Called right after DrawPCircle, which leaves the page's current line on the circle's
// reference line y0: moves it to where the word list starts, line 520 or, when the circle's
// bottom reaches it, one line below the circle, so the list never prints over the rings.
void moveBelowCircle(WordGamePage &page);

// The find-a-word lists lay themselves out for a full 25 x 20 second grid; around a list of the
// circle the grid is taken as that, and given back as the circle's 20 x 8 however the list ends.
class CircleListGrid
{
public:
    explicit CircleListGrid(GlobalsModule &g);
    ~CircleListGrid();
    CircleListGrid(const CircleListGrid &) = delete;
    CircleListGrid &operator=(const CircleListGrid &) = delete;

private:
    GlobalsModule &g_;
};

} // namespace maker
