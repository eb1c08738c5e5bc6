#include "player/model/Clock.h"

#include "player/model/Globals.h"
#include "player/model/PlayerView.h"

namespace player {

namespace {

QString titleWith(const QString &text)
{
    return QStringLiteral("Crossword Zantor V4 Player - ") + text;
}

} // namespace

QString clockText(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void switchClock(bool &starttimer, int &ptime)
{
    starttimer = !starttimer;
    if (starttimer)
        ++ptime;
    else
        ptime = 0;
}

void clockTick(bool starttimer, int &ptime, GlobalsModule &g, PlayerView &view)
{
    if (starttimer) {
        ++ptime;
        g.gtime = clockText(ptime);
        view.setDocumentTitle(titleWith(g.gtime));
    }
    if (ptime == 0) {
        g.gtime = QStringLiteral("No Time Available");
        view.setDocumentTitle(titleWith(QStringLiteral("Timer Off")));
    }
}

} // namespace player
