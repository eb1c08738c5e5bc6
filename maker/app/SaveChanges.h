#pragma once
// The question "Save changes to your Crossword before closing?", asked before a command throws
// away a puzzle with unsaved changes. The prompt only leaves the answer in
// Globals.ButtonPressed ("Save", "DontSave" or "Cancel"); each caller carries it out.

#include "platform/widgets/QuestionWindow.h"

class QPushButton;

namespace maker {

class SaveChanges : public platform::QuestionWindow
{
    Q_OBJECT

public:
    // The single instance: the open or hidden one, else a new one.
    static SaveChanges *instance();
    // Closed (its deletion may be pending): the accessor then makes a new window.
    bool isClosed() const { return closed_; }
    // Closes the instance if there is one, without making one (a hidden prompt ends with it).
    static void closeInstance();

    // ShowModalWithin shows the prompt modal within parent and returns once a button has
    // answered it. While a platform::DialogScript is active the answer is taken from the script
    // instead, as for a message dialog with the action "Save", the cancel "Cancel" and the
    // alternate "Don't Save"; a script pressing no button leaves Globals.ButtonPressed as it was.

    void DontSave_Action();
    void Cancel_Action();
    void Save_Action();

    QPushButton *DontSave = nullptr;
    QPushButton *Cancel = nullptr;
    QPushButton *Save = nullptr;

protected:
    SaveChanges();

    void answered(Answer answer) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Set by the handlers that close the prompt, so that the close keeps their answer.
    bool answered_ = false;
    // Closed, its deletion pending: no longer the single instance.
    bool closed_ = false;
};

} // namespace maker
