// Options > Lettercase: the solver's letters in capitals or small letters. Letter entry types
// in the case chosen here; the grid drawing draws in it.
#include "player/app/PlayerWnd.h"
#include "player/model/Globals.h"
#include "player/model/LetterCase.h"

namespace player {

bool PlayerWnd::_LettercaseUppercase_Action()
{
    // Without a puzzle neither the setting nor the grid changes.
    if (Globals.totalwords > 0) {
        plettercase = 1;
        recaseLetters(Globals, true);
        gridChanged();
    }
    return false;
}

bool PlayerWnd::_LettercaseLowercase_Action()
{
    if (Globals.totalwords > 0) {
        plettercase = 0;
        recaseLetters(Globals, false);
        gridChanged();
    }
    return false;
}

} // namespace player
