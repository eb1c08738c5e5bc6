// The fit test at any start cell (Globals.checkfit and the searches' general case); the rules
// themselves are in FitRules.h.

#include "maker/generator/FitRules.h"

#include "maker/generator/PlacementSupport.h"
#include "maker/model/Globals.h"

namespace maker {

namespace placement {

bool fitrules::placedWordOfItsWayStartsOnIt(const GlobalsModule &g, bool down, int x, int y, int length)
{
    const int dir = down ? 1 : 2;
    for (int i = 1; i <= g.totalwords; ++i) {
        if (g.listd(i) != dir)
            continue;
        const int along = down ? g.listy(i) - y : g.listx(i) - x;
        const bool sameLine = down ? g.listx(i) == x : g.listy(i) == y;
        if (sameLine && along >= 0 && along < length)
            return true;
    }
    return false;
}

void fitTest(GlobalsModule &g, const char32_t *word, int length, int x, int y)
{
    // Row and column 0 lie outside the grid; a word never starts there.
    if (x < 1 || y < 1) {
        g.check = 0;
        g.section = 0;
        return;
    }
    const char32_t *codes = g.lettercode.data();
    if (x <= g.xzone && y <= g.yzone && gridInArrays(g))
        fitRules(g, FlatCells{codes}, word, length, x, y);
    else
        fitRules(g, CheckedCells{codes, g.letter.ubound1(), g.letter.ubound2()}, word, length, x, y);
}

} // namespace placement

void GlobalsModule::checkfit(int x, int y)
{
    const placement::SearchSession session(*this);
    const placement::WordCodes word(currword);
    placement::fitTest(*this, word.codes(), word.length(), x, y);
}

} // namespace maker
