// The rebuild that follows an import of a whole word list (a word list file, the clipboard, a
// word/clue list, the dictionary's Use button), with its own crossing search.
#include "maker/generator/PlacementSupport.h"
#include "maker/generator/Rebuild.h"

#include "maker/model/Globals.h"
#include "platform/BusyCursor.h"
#include "platform/Random.h"

#include <algorithm>
#include <optional>

namespace maker {

namespace {

// Start draws for the first word inside a shape. A direction is drawn only when the shape has
// room for the word, so this bound is reached only with vanishing chance.
constexpr int kShapeStartDraws = 10000;

constexpr int kDown = 1;
constexpr int kAcross = 2;

int intPart(double value)
{
    return static_cast<int>(value);
}

bool inShape(const GlobalsModule &g, int x, int y)
{
    return x >= 1 && y >= 1 && x <= g.grid.ubound1() && y <= g.grid.ubound2() && g.grid(x, y) == 2;
}

bool runInShape(const GlobalsModule &g, int direction, int x, int y, int length)
{
    for (int k = 0; k < length; ++k) {
        if (!inShape(g, direction == kDown ? x : x + k, direction == kDown ? y + k : y))
            return false;
    }
    return true;
}

// The start ranges of a random first word: down from a column 1..xzone and a row
// 1..yzone - L, across from a column 1..xzone - L and a row 1..yzone (each at least 1 wide).
int columnRange(const GlobalsModule &g, int direction, int length)
{
    return direction == kDown ? g.xzone : std::max(1, g.xzone - length);
}

int rowRange(const GlobalsModule &g, int direction, int length)
{
    return direction == kDown ? std::max(1, g.yzone - length) : g.yzone;
}

struct ShapeRoom
{
    bool ends = false; // some start puts the first and the last letter inside the shape
    bool whole = false; // some start puts every letter inside the shape
};

ShapeRoom roomInShape(const GlobalsModule &g, int direction, int length)
{
    ShapeRoom room;
    for (int y = 1; y <= rowRange(g, direction, length); ++y) {
        for (int x = 1; x <= columnRange(g, direction, length); ++x) {
            const int lastX = direction == kDown ? x : x + length - 1;
            const int lastY = direction == kDown ? y + length - 1 : y;
            if (inShape(g, x, y) && inShape(g, lastX, lastY)) {
                room.ends = true;
                if (runInShape(g, direction, x, y, length)) {
                    room.whole = true;
                    return room;
                }
            }
        }
    }
    return room;
}

// The first word inside a shape: a drawn direction, then drawn starts until the first and last
// letters lie inside the shape, and a new direction when a letter between them does not. Only
// directions the word fits in are drawn, and only while the shape has room for the word
// somewhere: otherwise the draws could never end, and the word is left out.
void placeFirstWordInShape(GlobalsModule &g, int length)
{
    const bool downFits = length <= g.yzone;
    const bool acrossFits = length <= g.xzone;
    const ShapeRoom down = downFits ? roomInShape(g, kDown, length) : ShapeRoom{};
    const ShapeRoom across = acrossFits ? roomInShape(g, kAcross, length) : ShapeRoom{};
    if (!down.whole && !across.whole)
        return;

    int draws = 0;
    while (draws < kShapeStartDraws) {
        const int direction = downFits && acrossFits ? platform::Random::pick(2) : (downFits ? kDown : kAcross);
        ++draws;
        if (!(direction == kDown ? down.ends : across.ends))
            continue;
        int x = 0;
        int y = 0;
        bool endsInside = false;
        while (!endsInside && draws < kShapeStartDraws) {
            x = platform::Random::pick(columnRange(g, direction, length));
            y = platform::Random::pick(rowRange(g, direction, length));
            ++draws;
            endsInside = inShape(g, x, y)
                         && inShape(g, direction == kDown ? x : x + length - 1, direction == kDown ? y + length - 1 : y);
        }
        if (endsInside && runInShape(g, direction, x, y, length)) {
            g.pdir = direction;
            g.Tryword(x, y);
            return;
        }
    }
}

// Without a shape the first word gets one try at the start position of the preferences.
void placeFirstWordByStartPosition(GlobalsModule &g, int length)
{
    int direction = kDown;
    int x = 0;
    int y = 0;
    switch (g.startpos) {
    case 1:
        direction = kDown;
        x = g.xzone % 2 == 0 ? g.xzone / 2 : intPart(g.xzone / 2.0 + 1);
        y = intPart((g.yzone - length) / 2.0 + 1);
        break;
    case 2:
        direction = kAcross;
        x = intPart((g.xzone - length) / 2.0 + 1);
        y = g.yzone % 2 == 0 ? g.yzone / 2 : intPart(g.yzone / 2.0 + 1);
        break;
    default:
        direction = platform::Random::pick(2);
        if (direction == kDown) {
            x = platform::Random::pick(g.xzone);
            y = platform::Random::pick(g.yzone - length);
        } else {
            x = platform::Random::pick(g.xzone - length);
            y = platform::Random::pick(g.yzone);
        }
        break;
    }
    g.pdir = direction;
    // A word longer than the grid gets a start before row or column 1, which is not handed on.
    if (x >= 1 && y >= 1)
        g.Tryword(x, y);
}

void placeFirstWord(GlobalsModule &g)
{
    g.check = 0;
    if (g.currword.trimmed().isEmpty())
        return;
    const int length = g.currword.length();
    if (g.applyshape == 1)
        placeFirstWordInShape(g, length);
    else
        placeFirstWordByStartPosition(g, length);
}

} // namespace

void GlobalsModule::resetwords2()
{
    regenerate::rebuild(*this, {placeFirstWord, placement::searchImportedWord, QStringLiteral("(2)"), false});
}

void GlobalsModule::Searchwords2()
{
    placement::CrossingSearches searches(*this);
    placement::searchImportedWord(*this, searches);
}

void placement::searchImportedWord(GlobalsModule &g, CrossingSearches &searches)
{
    try {
        // The same candidates in the same order as the typed word's search; a candidate that
        // starts outside an applied shape is refused by the fit test's shape test.
        const std::optional<Crossing> found = searches.find();
        if (!found) {
            g.check = 0;
            g.search = 0;
            // A blank word is dropped.
            if (!g.currword.trimmed().isEmpty())
                appendUnused(g, g.currword);
            return;
        }
        g.reolet = found->p + 1;
        g.renlet = found->n;
        g.relnum = found->placed;
        appendPlaced(g, g.currword, found->x, found->y, found->dir, g.currentclue);
        searches.placed();
        g.check = 1;
        // One retry pass: the rebuild shows the lists and captions once, at its end.
        retryUnusedWords(g, searches);
    } catch (const platform::IndexError &) {
        platform::showArrowCursor();
        g.MessageOkCancel(QStringLiteral("Puzzle Error"), regenerate::placementProblem(QStringLiteral("(4)")),
                          QString());
    }
}

} // namespace maker
