// Options > Speak Clues: while spoken clues are on, clue selection reads each picked clue
// aloud. Both switches announce themselves aloud, whatever the setting was.
#include "player/app/PlayerWnd.h"

#include "platform/Dialogs.h"
#include "platform/Speech.h"

namespace player {

bool PlayerWnd::_SpeakCluesOn_Action()
{
    SpeechActive = true;
    cluestring = QStringLiteral("Clues will now be spoken.");
    if (!platform::speechAvailable() && !speechMissingTold_) {
        speechMissingTold_ = true;
        platform::Dialogs::showSimpleMessage(
            QStringLiteral("Clues cannot be spoken on this computer: no speech voice or sound output was found."));
    }
    SpeakString();
    return false;
}

bool PlayerWnd::_SpeakCluesOff_Action()
{
    SpeechActive = false;
    cluestring = QStringLiteral("Speaking Off");
    SpeakString();
    return false;
}

void PlayerWnd::SpeakString()
{
    platform::SpeakString(cluestring);
}

} // namespace player
