#pragma once
// The password window of Options > Show Answers: a sheet on the solving window that takes the
// puzzle's password or the master word. An accepted entry closes it and reveals the answers; a
// wrong one is refused and the solver may try again, as often as they like.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace player {

class PasswordWnd : public QDialog
{
    Q_OBJECT

public:
    // The open window, else a new one with an empty field.
    static PasswordWnd *instance();
    // Closed (its deletion may be pending): the accessor then makes a new window.
    bool isClosed() const { return closed_; }

    // Shows the window modal within parent (a sheet on it) and returns at once: its buttons do
    // the rest. A window already showing is brought to the front.
    void ShowWithin(QWidget *parent);

    QLabel *StaticText1 = nullptr;
    QLineEdit *PasswordEF = nullptr;
    QPushButton *PushButton1 = nullptr; // OK, the default button
    QPushButton *PushButton2 = nullptr; // Cancel

    void Event_Open();
    void PushButton1_Action();
    void PushButton2_Action();

protected:
    PasswordWnd();
    void Layout();
    void CreateControls();
    void _CreateControls0();

    // Escape, and a close from the window manager, cancel.
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Closed, its deletion pending: no longer the open window.
    bool closed_ = false;
};

} // namespace player
