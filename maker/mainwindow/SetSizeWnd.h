#pragma once
// The "Puzzle Size" window: the grid's width and height. OK brings them into the grid's limits,
// makes the grid at least as large as the longest entered word allows, drops an applied shape
// from a grid that is no longer 25 x 20, and rebuilds the crossword at the new size. Shown
// (not run modally) over the main window; its buttons do the work and close it.

#include <QDialog>

class QLabel;
class QPushButton;

namespace maker {

class SelectAllField;

class SetSizeWnd : public QDialog
{
    Q_OBJECT

public:
    // The window while it is open (or made but not yet shown), else a new one showing the
    // present grid size. A closed window is discarded.
    static SetSizeWnd *instance();
    // Closed (its deletion may be pending): the accessor then makes a new window.
    bool isClosed() const { return closed_; }

    // The fields show the present width and height.
    void EditField1_Open();
    // The width field takes the focus with its whole text selected.
    void Event_Open();
    // Cancel: closes the window and changes nothing.
    void PushButton1_Action();
    // OK: applies the size and rebuilds the crossword.
    void PushButton2_Action();

    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QPushButton *PushButton1 = nullptr;
    QPushButton *PushButton2 = nullptr;
    SelectAllField *EditField1 = nullptr;
    SelectAllField *EditField2 = nullptr;

protected:
    SetSizeWnd();

    void Layout();
    void CreateControls();
    void _CreateControls0();

    // Every way of closing (the buttons, Escape, the close box) ends here.
    void done(int result) override;

private:
    bool closed_ = false;
};

} // namespace maker
