#pragma once
// What the solving window does when it is asked to close (its close box, File > Quit, or the
// desktop ending the program). Closing the solving window ends the player.

#include <functional>

namespace player {

struct GlobalsModule;

// The closing check. Answers true to keep the window open. Without a puzzle, or once the work
// was saved or the quit decided (g.mQuitting), it closes without asking. Otherwise
// askSaveChanges shows the save-changes prompt, whose answer is then in g.ButtonPressed:
// "Cancel" keeps the window open and clears g.mQuitting, so the next close asks again; "Save"
// saves through g.SavePQZ and closes, or, when nothing was saved (the dialog cancelled or the
// write failed), keeps the window open as "Cancel" does; "DontSave" and any other answer close
// without writing. A quit already chosen (g.gsavecrossword) does not itself note the decision on
// "DontSave".
bool closingCheck(GlobalsModule &g, const std::function<void()> &askSaveChanges);

} // namespace player
