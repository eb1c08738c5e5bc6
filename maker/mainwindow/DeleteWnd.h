#pragma once
// The confirmation asked before a placed word is deleted with Backspace in the placed-word
// list. The window deletes nothing: "Delete Word" marks the puzzle changed and answers
// "Continue", "Cancel" answers "Cancel", and the caller reads Buttonpressed once the window
// has gone. The buttons hide the window, so one instance serves every confirmation.

#include <QDialog>
#include <QString>

class QLabel;
class QPainter;
class QPushButton;

namespace platform {
class Canvas;
} // namespace platform

namespace maker {

class DeleteWnd : public QDialog
{
    Q_OBJECT

public:
    // The single instance, made on first use; the program never closes it.
    static DeleteWnd *instance();

    // Shows the window application-modal and returns once a button has hidden it. While a
    // platform::DialogScript is active the answer is taken from the script instead, as for a
    // message dialog with the action "Delete Word" and the cancel "Cancel".
    void ShowModal();

    void PushButton1_Action(); // Delete Word
    void PushButton2_Action(); // Cancel
    void Canvas1_Paint(QPainter &painter);

    // "Continue" after Delete Word, "Cancel" after Cancel (or the close box and Escape); empty
    // in a new window.
    QString Buttonpressed;

    platform::Canvas *Canvas1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QPushButton *PushButton2 = nullptr;
    QPushButton *PushButton1 = nullptr;

    static QString question();
    static QString explanation();

protected:
    DeleteWnd();

    void Layout();
    void CreateControls();
    void _CreateControls0();

    // Escape and the close box answer as Cancel does.
    void reject() override;
};

} // namespace maker
