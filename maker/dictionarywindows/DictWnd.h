#pragma once
// "Dictionary Search Options": the user searches the shared dictionary with a pattern, keeps at
// most a chosen number of the matching words (picked at random when more match) and hands them,
// with their definitions as clues, to the current puzzle kind. Opening the window loads the
// default dictionary once per run. The automatic-creation window shows it plain; the puzzle
// request window runs it modally. A closed window is discarded, so the next opening starts
// afresh.

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace maker {

class DictWnd : public QDialog
{
    Q_OBJECT

public:
    // The window while it is open (or made but not yet shown), else a new one.
    static DictWnd *instance();
    // Closed (its deletion may be pending): the accessor then makes a new window.
    bool isClosed() const { return closed_; }

    // Shows the window application-modal and returns once it has closed. While a
    // platform::DialogScript is active the window is shown modal and left open, for the test
    // to drive.
    void ShowModal();

    // Loads the default dictionary, unless this run tried it before.
    void Event_Open();
    // Searches with the pattern and lists at most the maximum of the words found, sorted.
    void FindButton_Action();
    // Makes a dictionary file the user chooses the shared one; the list stays.
    void OpenButton_Action();
    // Hands the listed words over to the puzzle kind, then closes and opens the kind's print
    // options; refused or kept (the save question), the window stays open with its list.
    void UseButton_Action();
    // Closes the window; nothing else changes.
    void CancelButton_Action();
    // No row stays selected.
    void FoundList_LostFocus();

    // The number of rows the last search listed.
    int cnt = 0;

    QLineEdit *EFMaxWords = nullptr;
    QLineEdit *inData = nullptr;
    QPushButton *UseButton = nullptr;
    QPushButton *CancelButton = nullptr;
    QPushButton *OpenButton = nullptr;
    QPushButton *FindButton = nullptr;
    QTreeWidget *FoundList = nullptr;
    QLabel *StaticText3 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText5 = nullptr;
    QLabel *StaticText7 = nullptr;
    // Hidden, with its two buttons: "Words and Clues" stays chosen.
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *WCRadioBtn = nullptr;
    QRadioButton *WRadioBtn = nullptr;

protected:
    DictWnd();

    void Layout();
    void CreateControls();

    // Every way of closing (the buttons, Escape, the close box) ends here.
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The rows of FoundList, in order.
    QStringList listedWords() const;

    bool closed_ = false;
};

} // namespace maker
