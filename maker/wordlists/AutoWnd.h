#pragma once
// The "Auto-Create Crossword" window: the two quick ways to a whole crossword without typing the
// words. It only dispatches: Standard Crossword hands over to the main window's word-list
// import, Dictionary Crossword to the dictionary window. Shown (not run modally) over the main
// window; each button closes it before its next step, and a closed window is discarded, so the
// next opening makes a fresh one.

#include <QDialog>

class QLabel;
class QPushButton;

namespace maker {

class AutoWnd : public QDialog
{
    Q_OBJECT

public:
    // The window while it is open (or made but not yet shown), else a new one.
    static AutoWnd *instance();
    // Closed (its deletion may be pending): the accessor then makes a new window.
    bool isClosed() const { return closed_; }

    // Standard Crossword: closes the window, makes the puzzle a crossword and reads a word
    // list into it (the import asks about unsaved changes first).
    void PushButton1_Action();
    // Dictionary Crossword: closes the window and shows the dictionary window, whose Use
    // Wordlist fills the puzzle kind already current.
    void PushButton3_Action();
    // Cancel: closes the window and changes nothing.
    void PushButton4_Action();

    QLabel *StaticText4 = nullptr;
    QPushButton *PushButton1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QPushButton *PushButton3 = nullptr;
    QLabel *StaticText3 = nullptr;
    QPushButton *PushButton4 = nullptr;

protected:
    AutoWnd();

    void Layout();
    void CreateControls();

    // Every way of closing (the buttons, Escape, the close box) ends here.
    void done(int result) override;

private:
    bool closed_ = false;
};

} // namespace maker
