// The clueless fill: a small crossword in the second grid for the code-cracker sheet. The first
// word goes down or across from the upper-left quarter; every later one must cross a placed
// word under the crossword's sixteen fit rules, or it is dropped. The fill works on the
// crossword's own size properties, which its caller lends it and it always gives back.

#include "maker/generator/FindAWordFill.h"

#include "maker/model/Globals.h"
#include "maker/model/LentZones.h"
#include "platform/MacRoman.h"
#include "platform/Random.h"

#include <algorithm>

namespace maker {

namespace {

bool sameLetter(const QString &cell, const QString &letter)
{
    return !cell.isEmpty() && cell.compare(letter, Qt::CaseInsensitive) == 0;
}

// The first word has no word to cross: draws down or across from the upper-left quarter until
// it fits. A word that fits nowhere there (longer than both sides, or blocked by a shape)
// would be drawn for ever, so the draws stop after one per cell of the grid; a fitting word
// is then all but certain to have been placed.
void placeFirstWord(GlobalsModule &g)
{
    const int tries = std::max(0, g.xzone) * std::max(0, g.yzone);
    g.check = 0;
    for (int t = 0; t < tries; ++t) {
        g.pdir = platform::Random::pick(2);
        const int x = 1 + static_cast<int>(platform::Random::fraction() * g.xzone / 2.0);
        const int y = 1 + static_cast<int>(platform::Random::fraction() * g.yzone / 2.0);
        g.Tryfword(x, y);
        if (g.check == 1)
            return;
    }
}

} // namespace

void GlobalsModule::SetCWords()
{
    const LentZones giveBack(*this);

    ftotalwords = 0;
    emptySecondGrid(*this);
    for (int i = 0; i <= fwcnt; ++i) {
        flist(i).clear();
        flistd(i) = 0;
        flistx(i) = 0;
        flisty(i) = 0;
    }

    for (int i = 1; i <= fwcnt; ++i) {
        // An empty line would be listed as a placed word that nothing can cross.
        if (fwords(i).isEmpty())
            continue;
        currword = fwords(i);
        // Until one word stands in the grid there is nothing to cross: a first word that
        // found no place hands the first place on to the next word.
        if (ftotalwords == 0) {
            placeFirstWord(*this);
        } else {
            check = 1;
            searchfwords();
        }
    }
}

void GlobalsModule::searchfwords()
{
    const QString word = currword;
    const int len = static_cast<int>(word.length());

    // Newest placed word first; within it the new word's letters in order, and each letter's
    // occurrences from left to right. The first candidate that fits wins.
    for (int p = ftotalwords; p >= 1; --p) {
        const QString placed = flist(p);
        int n = 1;
        int s = 1;
        while (n <= len) {
            const int pos = static_cast<int>(placed.indexOf(word.mid(n - 1, 1), s - 1, Qt::CaseInsensitive)) + 1;
            if (pos == 0) {
                check = 0;
                ++n;
                s = 1;
                continue;
            }
            int x;
            int y;
            if (flistd(p) == 1) {
                pdir = 2;
                x = flistx(p) - (n - 1);
                y = flisty(p) + (pos - 1);
            } else {
                pdir = 1;
                x = flistx(p) + (pos - 1);
                y = flisty(p) - (n - 1);
            }
            if (x >= 1 && x <= xzone && y >= 1 && y <= yzone) {
                check = 0;
                checkFfit(x, y);
                if (check == 1) {
                    // The list entry first, so that a word beyond the arrays raises before
                    // any cell changes.
                    const int index = ftotalwords + 1;
                    flistd(index) = pdir;
                    flistx(index) = x;
                    flisty(index) = y;
                    flist(index) = lettercase == 1 ? platform::upperMacRoman(word) : platform::lowerMacRoman(word);
                    const int dx = pdir == 2 ? 1 : 0;
                    const int dy = pdir == 1 ? 1 : 0;
                    for (int k = 0; k < len; ++k)
                        fletter(x + k * dx, y + k * dy) = word.mid(k, 1);
                    ftotalwords = index;
                    relnum = p;
                    reolet = pos;
                    renlet = n + 1;
                    return;
                }
            }
            s = pos + 1;
            if (s > placed.length()) {
                s = 1;
                ++n;
            }
        }
    }
    search = 0;
    check = 0;
}

void GlobalsModule::checkFfit(int x, int y)
{
    check = 0;
    const QString word = currword;
    const int len = static_cast<int>(word.length());
    if (len == 0 || (pdir != 1 && pdir != 2))
        return;
    if (x < 1 || x > xzone || y < 1 || y > yzone)
        return;

    const bool down = pdir == 1;
    auto filled = [this](int cx, int cy) { return !fletter(cx, cy).isEmpty(); };
    auto holds = [&](int cx, int cy, int k) { return sameLetter(fletter(cx, cy), word.mid(k - 1, 1)); };

    // The start cell: the word must not continue another one, and may touch words beside its
    // start only where it crosses there.
    if (down) {
        if (y + len - 1 > yzone)
            return; // rule 1
        if (y > 1 && filled(x, y - 1))
            return; // rule 3
        if (x > 1 && filled(x - 1, y) && !holds(x, y, 1))
            return; // rule 4
        if (x < xzone && filled(x + 1, y) && !holds(x, y, 1))
            return; // rule 5
    } else {
        if (x + len - 1 > xzone)
            return; // rule 2
        if (x > 1 && (filled(x - 1, y) || grid(x, y) != 0))
            return; // rule 6
        if (y > 1 && filled(x, y - 1) && !holds(x, y, 1))
            return; // rule 7
        if (y < yzone && filled(x, y + 1) && !holds(x, y, 1))
            return; // rule 8
    }

    // Every letter: neighbours alongside only at crossings, no two crossings in a row, and no
    // cell holding something else.
    int cx = x;
    int cy = y;
    for (int k = 1; k <= len; ++k) {
        const bool crossing = holds(cx, cy, k);
        if (down) {
            if (k > 1 && cx > 1 && filled(cx - 1, cy) && !crossing)
                return; // rule 11
            if (k > 1 && cx < xzone && filled(cx + 1, cy) && !crossing)
                return; // rule 12
            if (crossing && cy < yzone && filled(cx, cy + 1))
                return; // rule 13
        } else {
            if (k > 1 && cy > 1 && filled(cx, cy - 1) && !crossing)
                return; // rule 9
            if (k > 1 && cy < yzone && filled(cx, cy + 1) && !crossing)
                return; // rule 10
            if (crossing && cx < xzone && filled(cx + 1, cy))
                return; // rule 14
        }
        if (!crossing && filled(cx, cy))
            return; // rule 15
        if (down)
            ++cy;
        else
            ++cx;
    }

    // The cell after the last letter must be free, or the word would run into another.
    if (cx >= 1 && cx <= xzone && cy >= 1 && cy <= yzone && filled(cx, cy))
        return; // rule 16
    check = 1;
}

} // namespace maker
