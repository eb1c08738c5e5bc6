// The circle find-a-word's puzzle and answer sheets: nine nested discs make the eight rings,
// each ring carries its text, twenty spokes cut the rings into sectors and a plain disc covers
// the middle. Both sheets centre themselves on the print area; x is not used.
#include "maker/model/Globals.h"
#include "maker/wordgames/CircleSheet.h"
#include "maker/wordgames/WordGamePage.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/Graphics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace maker {

namespace {

using platform::Colour;

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kGrey{220, 220, 220};

constexpr int kDiscs = kCircleRings + 1;
constexpr double kPi = 3.141592653589793;

struct Point
{
    int x;
    int y;
};

// The point at that angle (degrees clockwise from straight up) and distance from the centre,
// each coordinate made whole.
Point pointAt(int cx, int cy, double radius, double degrees)
{
    const double a = degrees * kPi / 180;
    return {static_cast<int>(cx + radius * std::sin(a)), static_cast<int>(cy - radius * std::cos(a))};
}

// How one sheet colours its circle.
struct CircleStyle
{
    std::array<Colour, kDiscs> discs{};
    std::optional<Colour> discOutline; // none: the rings show only their fills
    Colour spokes;
    Colour centre;
    Colour rim; // the centre disc's and the outer circle's outline
    bool wordLettersOnly = false;
};

// The ring text's letters at even angles from first to last; on the answer sheet a position
// whose cell of the second grid holds no word letter stays blank.
void ringText(const GlobalsModule &g, platform::Graphics &surface, const QString &text, int cx, int cy, int radius,
              int first, int last, int ring, bool wordLettersOnly)
{
    surface.TextFont(g.puzzlefont);
    surface.TextSize(12);
    surface.Bold(false);
    const double step = (last - first) / double(kCirclePositions - 1);
    for (int i = 1; i <= kCirclePositions; ++i) {
        if (wordLettersOnly && g.fletter(i, ring).isEmpty())
            continue;
        const QString letter = text.mid(i - 1, 1);
        if (letter.isEmpty())
            continue;
        const Point p = pointAt(cx, cy, radius, first + step * (i - 1));
        surface.ForeColor(kBlack);
        surface.DrawString(letter, p.x - 1, p.y);
    }
}

// Each spoke stands 8 degrees clockwise of a letter position, between two letters.
void spokes(platform::Graphics &surface, int cx, int cy, int radius, Colour colour)
{
    surface.ForeColor(colour);
    for (int s = 1; s <= kCirclePositions; ++s) {
        const Point end = pointAt(cx, cy, radius + 10, 18 * s + 80);
        surface.DrawLine(cx, cy, end.x, end.y);
    }
}

// The circle with its reference point (x0, y0): the discs' centre is (x0 + 304, y0 + 190),
// disc i has the radius 200 - 20 i and ring k lies on disc k - 1 outside disc k.
void drawCircle(const GlobalsModule &g, platform::Graphics &surface, int x0, int y0, const CircleStyle &style)
{
    const auto disc = [&](int i, auto draw) {
        (surface.*draw)(x0 + 104 + 20 * i, y0 - 10 + 20 * i, 400 - 40 * i, 400 - 40 * i);
    };
    for (int i = 0; i < kDiscs; ++i) {
        surface.ForeColor(style.discs[i]);
        disc(i, &platform::Graphics::FillOval);
    }
    for (int ring = 1; ring <= kCircleRings; ++ring)
        ringText(g, surface, g.circlet(ring), x0 + 300, y0 + 195, 210 - 20 * ring, 0, 342, ring,
                 style.wordLettersOnly);
    spokes(surface, x0 + 303, y0 + 190, 190, style.spokes);
    if (style.discOutline) {
        for (int i = 0; i < kDiscs; ++i) {
            surface.ForeColor(*style.discOutline);
            disc(i, &platform::Graphics::DrawOval);
        }
    }
    // The centre disc covers the spokes' inner ends.
    surface.ForeColor(style.centre);
    surface.FillOval(x0 + 264, y0 + 150, 80, 80);
    surface.ForeColor(style.rim);
    surface.PenWidth(2);
    surface.DrawOval(x0 + 264, y0 + 150, 80, 80);
    surface.DrawOval(x0 + 104, y0 - 10, 400, 400);
}

// The circle's centre stands at the print area's middle.
int circleLeft(const WordGamePage &page)
{
    const int left = page.PrintAreaRight() - page.PrintAreaWidth();
    return static_cast<int>(page.PrintAreaWidth() / 2.0 + left - 304);
}

Colour spokeColour(const GlobalsModule &g)
{
    return g.printcolour ? kGrey : kBlack;
}

} // namespace

Colour lightenedRingColour(Colour colour)
{
    const auto lighten = [](int component) { return std::min(255, static_cast<int>(component * 1.6)); };
    return {lighten(colour.r), lighten(colour.g), lighten(colour.b)};
}

void WordGameSheets::DrawPCircle(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int)
{
    page.NextLine(1.0);
    CircleStyle style;
    for (int i = 0; i < kDiscs; ++i)
        style.discs[i] = g.printcolour ? lightenedRingColour(g.ColourPit(i + 1)) : kWhite;
    if (!g.printcolour)
        style.discOutline = g.ColourPit(9);
    style.spokes = spokeColour(g);
    style.centre = g.printcolour ? g.ColourPit(0) : kWhite;
    style.rim = g.ColourPit(9);
    drawCircle(g, surface, circleLeft(page), page.CurrentLine, style);
}

void WordGameSheets::DrawPCircleSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int)
{
    CircleStyle style;
    style.discs.fill(kWhite);
    style.discOutline = kGrey;
    style.spokes = spokeColour(g);
    style.centre = kWhite;
    style.rim = kGrey;
    style.wordLettersOnly = true;
    drawCircle(g, surface, circleLeft(page), 100, style);
}

void moveBelowCircle(WordGamePage &page)
{
    const int bottom = page.CurrentLine + kCircleBottom;
    if (bottom < kCircleWordListLine) {
        page.CurrentLine = kCircleWordListLine;
        return;
    }
    page.CurrentLine = bottom;
    page.NextLine(1.0);
}

CircleListGrid::CircleListGrid(GlobalsModule &g) : g_(g)
{
    g_.fxzone = kMaxColumns;
    g_.fyzone = kMaxRows;
}

CircleListGrid::~CircleListGrid()
{
    g_.fxzone = kCirclePositions;
    g_.fyzone = kCircleRings;
}

} // namespace maker
