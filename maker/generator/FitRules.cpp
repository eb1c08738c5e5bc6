// The fit test at any start cell (Globals.checkfit and the searches' general case); the rules
// themselves are in FitRules.h.

#include "maker/generator/FitRules.h"

#include "maker/generator/PlacementSupport.h"
#include "maker/model/Globals.h"

namespace maker {

namespace placement {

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
