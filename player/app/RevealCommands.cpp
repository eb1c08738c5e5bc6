// Options > Show Answers and Show First Letter: the answers shown for a few seconds, then the
// solver's own letters again. A reveal never changes the solver's letters; the grid drawing
// reads showsolution and Globals.hints.
#include "player/app/PasswordWnd.h"
#include "player/app/PlayerWnd.h"
#include "player/model/Globals.h"

#include "platform/Dialogs.h"

#include <QTimer>

namespace player {

namespace {

constexpr int kRevealMilliseconds = 4000;

// Both commands need a puzzle on the grid.
bool puzzleLoaded()
{
    if (Globals.totalwords > 0)
        return true;
    platform::Dialogs::showSimpleMessage(QStringLiteral("Please load a puzzle first."));
    return false;
}

} // namespace

void PlayerWnd::CreateTimer2()
{
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setSingleShot(true);
    Timer2->setInterval(kRevealMilliseconds);
    connect(Timer2, &QTimer::timeout, this, &PlayerWnd::Timer2_Action);
}

bool PlayerWnd::_OptionsShowAnswers_Action()
{
    if (puzzleLoaded())
        PasswordWnd::instance()->ShowWithin(this);
    return false;
}

bool PlayerWnd::_OptionsShowFirstLetter_Action()
{
    if (puzzleLoaded())
        RevealBriefly(false);
    return false;
}

void PlayerWnd::RevealBriefly(bool allAnswers)
{
    // The count starts once the solver has read this.
    platform::Dialogs::showSimpleMessage(QStringLiteral("The answers will appear briefly then be erased."));
    if (allAnswers)
        showsolution = 1;
    else
        Globals.hints = 1;
    gridChanged();
    // One firing ends every reveal in force; a reveal begun while another counts starts the
    // count afresh, so each shows for its full time.
    Timer2->start();
}

void PlayerWnd::Timer2_Action()
{
    showsolution = 0;
    Globals.hints = 0;
    gridChanged();
    Timer2->stop();
}

} // namespace player
