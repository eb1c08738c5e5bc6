#pragma once
// The player's save-changes prompt: a sheet on the solving window asking whether the student's
// answers are saved before the player closes. It only leaves the answer in
// Globals.ButtonPressed ("Save", "DontSave" or "Cancel"); the closing check carries it out.

#include <QDialog>

class QLabel;
class QPushButton;

namespace platform {
class Canvas;
} // namespace platform

namespace player {

class SaveChanges : public QDialog
{
    Q_OBJECT

public:
    // The single instance, made on first use; each button hides it, and the same instance is
    // shown again by every later closing check.
    static SaveChanges *instance();

    // Shows the prompt modal within parent (a sheet on it) and returns once it was answered:
    // by one of its buttons, or Cancel when the window manager closed it. While a
    // platform::DialogScript is active the answer is taken from the script instead, as for a
    // message dialog with the action "Save", the cancel "Cancel" and the alternate "Don't Save".
    void ShowModalWithin(QWidget *parent);

    void DontSave_Action();
    void Cancel_Action();
    void Save_Action();

    platform::Canvas *Canvas1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QPushButton *DontSave = nullptr;
    QPushButton *Cancel = nullptr;
    QPushButton *Save = nullptr;

protected:
    SaveChanges();
    void Layout();
    void CreateControls();
    void _CreateControls0();

    // Escape, and a close from the window manager, answer Cancel.
    void reject() override;
};

} // namespace player
