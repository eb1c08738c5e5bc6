// The elapsed-time clock: switching, the tick's texts in the title and in Globals.gtime.
#include "ModelTest.h"
#include "player/model/Clock.h"

using player::Globals;
using namespace playertest;

namespace {

class ClockTest : public ModelTest
{
protected:
    void tick() { player::clockTick(starttimer, ptime, Globals, view); }

    bool starttimer = false;
    int ptime = 0;
};

TEST_F(ClockTest, TheTimeIsMinutesAndTwoDigitSeconds)
{
    const struct
    {
        int seconds;
        const char *shown;
    } cases[] = {{1, "0:01"}, {9, "0:09"}, {10, "0:10"}, {59, "0:59"}, {60, "1:00"}, {61, "1:01"}, {3600, "60:00"}, {6001, "100:01"}};
    for (const auto &c : cases)
        EXPECT_EQ(player::clockText(c.seconds), c.shown) << c.seconds;
}

TEST_F(ClockTest, AResetClockShowsTimingOffOnEveryTick)
{
    view.title = QStringLiteral("Crossword Zantor Player - a.qzp");
    tick();
    EXPECT_EQ(view.title, "Crossword Zantor V4 Player - Timer Off");
    EXPECT_EQ(Globals.gtime, "No Time Available");
    EXPECT_EQ(ptime, 0);
}

TEST_F(ClockTest, SwitchingOnCountsFromOneSoTheFirstTickShowsTwoSeconds)
{
    player::switchClock(starttimer, ptime);
    EXPECT_TRUE(starttimer);
    tick();
    EXPECT_EQ(view.title, "Crossword Zantor V4 Player - 0:02");
    EXPECT_EQ(Globals.gtime, "0:02");
    for (int i = 0; i < 7; ++i)
        tick();
    EXPECT_EQ(view.title, "Crossword Zantor V4 Player - 0:09");

    // Off resets the count; on again starts from one.
    player::switchClock(starttimer, ptime);
    EXPECT_FALSE(starttimer);
    EXPECT_EQ(ptime, 0);
    tick();
    EXPECT_EQ(view.title, "Crossword Zantor V4 Player - Timer Off");
    player::switchClock(starttimer, ptime);
    tick();
    EXPECT_EQ(Globals.gtime, "0:02");
}

TEST_F(ClockTest, AStoppedClockKeepsItsTimeAndContinuesWhenSwitchedOn)
{
    starttimer = true;
    ptime = 58;
    tick();
    // Marking stops the clock.
    starttimer = false;
    view.title = QStringLiteral("unchanged");
    tick();
    tick();
    EXPECT_EQ(view.title, "unchanged");
    EXPECT_EQ(Globals.gtime, "0:59");
    player::switchClock(starttimer, ptime);
    tick();
    EXPECT_EQ(Globals.gtime, "1:01");
}

} // namespace
