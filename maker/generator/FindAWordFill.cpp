// The find-a-word fill: hides the worksheet words in the second grid along straight lines in
// up to eight directions, each from blindly drawn start cells, sharing cells that agree.

#include "maker/generator/FindAWordFill.h"

#include "maker/model/Globals.h"
#include "maker/model/WordDirections.h"
#include "platform/MacRoman.h"
#include "platform/Random.h"

#include <algorithm>

namespace maker {

namespace {

// Column and row step of each second-grid direction code; rows grow downwards.
struct Step
{
    int dx;
    int dy;
};
constexpr Step kSteps[9] = {
    {0, 0},   // unused
    {0, 1},   // 1 down
    {1, 0},   // 2 across, left to right
    {0, -1},  // 3 up
    {-1, 0},  // 4 right to left
    {-1, -1}, // 5 up and to the left
    {1, -1},  // 6 up and to the right
    {1, 1},   // 7 down and to the right
    {-1, 1},  // 8 down and to the left
};

// The word-search sheets list at most this many words.
constexpr int kMaxPlacedWords = 30;

bool inSecondGrid(const GlobalsModule &g, int x, int y)
{
    return x >= 1 && x <= g.fxzone && y >= 1 && y <= g.fyzone;
}

} // namespace

void emptySecondGrid(GlobalsModule &g)
{
    for (int row = 0; row <= 20; ++row) {
        for (int col = 0; col <= 25; ++col) {
            QString &cell = g.fletter(col, row);
            if (g.Puzzleshape == 1 && cell == QLatin1String("~"))
                continue;
            cell.clear();
        }
    }
}

void GlobalsModule::SetFwords()
{
    ftotalwords = 0;
    emptySecondGrid(*this);
    for (int i = 0; i <= fwcnt; ++i) {
        flist(i).clear();
        currfclues(i).clear();
        flistd(i) = 0;
    }

    const int codes = wordir(directionSetting(direction));
    const int tries = std::max(0, fxzone) * std::max(0, fyzone);

    for (int i = 1; i <= fwcnt; ++i) {
        // Past the 30th word nothing more is placed, so the remaining words need no tries.
        if (ftotalwords >= kMaxPlacedWords)
            break;
        // An empty line would be "placed" without a letter and listed as a blank entry.
        if (fwords(i).isEmpty())
            continue;
        currword = fwords(i);
        currentclue = fclues(i);
        for (int t = 0; t < tries; ++t) {
            pdir = platform::Random::pick(codes);
            const int x = platform::Random::pick(fxzone);
            const int y = platform::Random::pick(fyzone);
            Tryfword(x, y);
            if (check == 1)
                break;
        }
    }
}

void GlobalsModule::Tryfword(int x, int y)
{
    check = 1;
    const QString word = currword;
    const int len = static_cast<int>(word.length());
    if (len == 0 || pdir < 1 || pdir > 8) {
        check = 0;
        return;
    }

    // The cells lie on a straight line, so both ends inside means every cell inside.
    const Step step = kSteps[pdir];
    const int endX = x + (len - 1) * step.dx;
    const int endY = y + (len - 1) * step.dy;
    if (!inSecondGrid(*this, x, y) || !inSecondGrid(*this, endX, endY)) {
        check = 0;
        return;
    }

    for (int k = 0; k < len; ++k) {
        const QString &cell = fletter(x + k * step.dx, y + k * step.dy);
        if (!cell.isEmpty() && cell.compare(word.mid(k, 1), Qt::CaseInsensitive) != 0) {
            check = 0;
            return;
        }
    }

    // The list entry is written first: a word beyond the arrays then raises before any cell
    // changes, and the grid never holds letters of an unlisted word.
    const int index = ftotalwords + 1;
    flistd(index) = pdir;
    flistx(index) = x;
    flisty(index) = y;
    currfclues(index) = currentclue;
    flist(index) = lettercase == 1 ? platform::upperMacRoman(word) : platform::lowerMacRoman(word);
    for (int k = 0; k < len; ++k)
        fletter(x + k * step.dx, y + k * step.dy) = word.mid(k, 1);
    ftotalwords = index;
}

} // namespace maker
