#pragma once
// The player's save-changes prompt: a sheet on the solving window asking whether the student's
// answers are saved before the player closes. It only leaves the answer in
// Globals.ButtonPressed ("Save", "DontSave" or "Cancel"); the closing check carries it out.

#include "platform/widgets/QuestionWindow.h"

class QPushButton;

namespace player {

class SaveChanges : public platform::QuestionWindow
{
    Q_OBJECT

public:
    // The single instance, made on first use; each button hides it, and the same instance is
    // shown again by every later closing check.
    static SaveChanges *instance();

    // ShowModalWithin shows the prompt modal within parent (a sheet on it) and returns once it
    // was answered: by one of its buttons, or Cancel when the window manager closed it. While a
    // platform::DialogScript is active the answer is taken from the script instead, as for a
    // message dialog with the action "Save", the cancel "Cancel" and the alternate "Don't Save";
    // a script pressing no button answers Cancel.

    void DontSave_Action();
    void Cancel_Action();
    void Save_Action();

    QPushButton *DontSave = nullptr;
    QPushButton *Cancel = nullptr;
    QPushButton *Save = nullptr;

protected:
    SaveChanges();

    // Escape, and a close from the window manager, answer Cancel.
    void answered(Answer answer) override;
};

} // namespace player
