#pragma once
// The word-list editor "Create/Edit Wordlist": a plain list of words that the user types in,
// removes, changes, reads from a text file, saves, and applies to the puzzle, which rebuilds
// the crossword. The caller chooses the mode in Globals.editlistbox before it opens the
// editor: in edit mode every edit goes straight into Globals.words; in new-list mode the rows
// are a scratch list that Apply makes the word list. Closing the editor destroys it, so every
// opening starts with fresh controls.

#include <QDialog>
#include <QString>

class QCloseEvent;
class QFrame;
class QLineEdit;
class QListWidget;
class QPainter;
class QPushButton;
class QTimer;

namespace platform {
class Canvas;
} // namespace platform

namespace maker {

struct GlobalsModule;

class CreateWnd : public QDialog
{
    Q_OBJECT

public:
    // The open editor, or a new one made, opened (Event_Open runs) and shown application-modal.
    static CreateWnd *instance();
    // The open editor, or null; never makes one.
    static CreateWnd *openInstance();

    // Lists Globals.words 1..wcnt, selects the last, and empties and focuses the entry field.
    void Display();

    // Handlers, bound to their controls' events.
    void myListbox_Change();
    void addBtn_Action();
    void removeBtn_Action();
    void changeBtn_Action();
    void ClearBtn_Action();
    void AppendBtn_Action();
    void CancelBtn_Action();
    void SaveBtn_Action();
    void ApplyBtn_Action();
    void Timer1_Action();
    void Canvas1_Paint(QPainter &painter);
    bool Canvas1_MouseDown(int x, int y);
    // Every close goes ahead; it ends edit mode and marks the puzzle changed when an edit
    // reached its word list. Always false.
    bool Event_CancelClose();
    void Event_Open();

    QListWidget *myListbox = nullptr;
    QLineEdit *myEditField = nullptr;
    platform::Canvas *Canvas1 = nullptr;
    QPushButton *removeBtn = nullptr;
    QPushButton *changeBtn = nullptr;
    QPushButton *ClearBtn = nullptr;
    QPushButton *addBtn = nullptr;
    QFrame *Separator1 = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *AppendBtn = nullptr;
    QPushButton *SaveBtn = nullptr;
    QPushButton *ApplyBtn = nullptr;
    QTimer *Timer1 = nullptr;

    // 1-based position of the current word in the list.
    int cpick() const { return cpick_; }

protected:
    CreateWnd();

    void Layout();
    void CreateControls();
    void _CreateControls0();

    void closeEvent(QCloseEvent *event) override;
    // Escape presses Cancel.
    void reject() override;

private:
    int selectedRow() const;
    bool hasRowEqualTo(const QString &word) const;
    void selectRow(int row);
    void setRowButtonsEnabled(bool enabled);
    // Builds the crossword from the word list again and shows it, the puzzle marked changed.
    static void rebuildCrossword(GlobalsModule &g);

    int cpick_ = 0;
    // An edit reached the puzzle's word list (or emptied its placed words): a close without
    // Apply must leave the puzzle marked changed.
    bool changedPuzzle_ = false;
    // Remove or Clear All emptied the placed words: a close without Apply rebuilds them.
    bool placedWordsEmptied_ = false;
};

} // namespace maker
