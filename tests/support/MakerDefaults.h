#pragma once
// The shared state as a fresh start-up leaves it for editing, without reading preferences:
// initial values plus a 25 x 20 grid, upper-case lists, the crossword as the current kind, the
// first word down the middle column, the find-a-word direction counts, and no scripted
// random fractions.

#include "maker/model/Globals.h"
#include "platform/Random.h"

namespace testsupport {

inline void makerWorkingDefaults()
{
    maker::resetGlobals();
    auto &g = maker::Globals;
    g.xzone = 25;
    g.yzone = 20;
    g.lettercase = 1;
    g.worksheet = maker::PuzzleKind::Crossword;
    g.startpos = 1;
    g.wordir(0) = 2;
    g.wordir(1) = 4;
    g.wordir(2) = 8;
    platform::Random::clearScript();
}

} // namespace testsupport
