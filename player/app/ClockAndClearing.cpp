// Mark, Clear, Clear All, Timer On/Off and the clock's tick: the window holds the count and the
// current answer, the model carries the commands out.
#include "player/app/PlayerWnd.h"
#include "player/model/Clearing.h"
#include "player/model/Clock.h"
#include "player/model/Globals.h"
#include "player/printwindows/ReportWnd.h"

#include <QTimer>

namespace player {

namespace {

constexpr int kTickMilliseconds = 1000;

} // namespace

void PlayerWnd::CreateTimer1()
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTickMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &PlayerWnd::Timer1_Action);
    // Never stopped: a clock switched off still shows so every second.
    Timer1->start();
}

void PlayerWnd::Mark_Action()
{
    if (Globals.totalwords > 0)
        ReportWnd::instance()->show();
}

void PlayerWnd::Clear_Action()
{
    clearAnswer(Globals, playpick, playdir);
}

void PlayerWnd::Clearall_Action()
{
    clearAllAnswers(Globals);
}

void PlayerWnd::TimerOnOff_Action()
{
    switchClock(starttimer, ptime);
}

void PlayerWnd::Timer1_Action()
{
    clockTick(starttimer, ptime, Globals, *this);
}

} // namespace player
