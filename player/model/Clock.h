#pragma once
// The solving window's elapsed-time clock: a count of seconds that runs while switched on, shown
// in the window's title and kept in Globals.gtime for the marking report. The window holds the
// count (starttimer, ptime) and fires the tick every second; the rules live here.

#include <QString>

namespace player {

struct GlobalsModule;
class PlayerView;

// The elapsed time as the clock shows it: whole minutes, unpadded and without an hour field,
// ":" and two-digit seconds ("0:09", "1:00", "60:00").
QString clockText(int seconds);

// Timer On/Off: the clock switched the other way. Switched on, the count goes one second
// forward (so the next tick shows 0:02 from a reset clock, or continues after marking stopped
// it); switched off, it is reset to 0.
void switchClock(bool &starttimer, int &ptime);

// One tick: a running clock counts a second and shows the time in the title and in g.gtime; a
// reset clock (count 0) shows that timing is off. A clock that marking stopped leaves both
// alone.
void clockTick(bool starttimer, int &ptime, GlobalsModule &g, PlayerView &view);

} // namespace player
