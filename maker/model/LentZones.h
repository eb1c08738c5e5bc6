#pragma once
// The crossword's size properties (xzone, yzone) lent to code that works on another grid: the
// second-grid fills and the squares of the word-game sheets. The lender keeps the crossword's
// size in oldxzone/oldyzone and gives it back however the borrower ends, an error included;
// the crossword would otherwise go on with the other grid's size.

#include "maker/model/Globals.h"

namespace maker {

class LentZones
{
public:
    // The caller has already kept the crossword's size in oldxzone/oldyzone and set the
    // borrowed one.
    explicit LentZones(GlobalsModule &g) : g_(g) {}
    // Keeps the crossword's size and lends xzone/yzone as columns x rows.
    LentZones(GlobalsModule &g, int columns, int rows) : g_(g)
    {
        g_.oldxzone = g_.xzone;
        g_.oldyzone = g_.yzone;
        g_.xzone = columns;
        g_.yzone = rows;
    }
    ~LentZones()
    {
        g_.xzone = g_.oldxzone;
        g_.yzone = g_.oldyzone;
    }
    LentZones(const LentZones &) = delete;
    LentZones &operator=(const LentZones &) = delete;

private:
    GlobalsModule &g_;
};

} // namespace maker
