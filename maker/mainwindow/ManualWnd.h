#pragma once
// "Manual Mode": takes one word and a direction and arms the grid canvas, so that the next
// click on the grid places the word from the clicked cell. The window only prepares the
// placement: OK moves a word dragged from the unused list out of the word lists, appends the
// field's word to the word list, and leaves the word, its clue and its direction in Globals
// (currword, currentclue, pdir) with Globals.manualmode 1; the click belongs to the canvas.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace maker {

class SelectAllField;

class ManualWnd : public QDialog
{
    Q_OBJECT

public:
    // The open instance, made over the main window on first use and made anew once it has
    // closed. Openers show it with show() and return at once.
    static ManualWnd *instance();
    // Closed (its deletion may be pending): the accessor then makes a new window.
    bool isClosed() const { return closed_; }

    // When the window opens: no clicks spent, direction down, the dragged word in the field.
    void Event_Open();
    // The direction chosen: Globals.pdir 1 for "Down", 2 for "Across".
    void PopupMenu1_Change();
    // OK: arms the placement and closes the window. An empty word is refused with a beep and
    // a full word list with a message; the window then stays open and nothing changes.
    void PushButton1_Action();
    // Cancel (and the close box): closes the window; nothing else changes.
    void PushButton2_Action();

    QLabel *StaticText1 = nullptr;
    QLabel *StaticText3 = nullptr;
    SelectAllField *ManualEF = nullptr;
    QLabel *StaticText2 = nullptr;
    QComboBox *PopupMenu1 = nullptr;
    QPushButton *PushButton2 = nullptr;
    QPushButton *PushButton1 = nullptr;

protected:
    explicit ManualWnd(QWidget *parent);

    void Layout();
    void CreateControls();
    void _CreateControls0();

    void showEvent(QShowEvent *event) override;
    // Escape and the close box answer as Cancel does: the window closes.
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Takes the word dragged from the unused list (Globals.manualtext) out of the word list
    // and the unused list, and hands its clue on in Globals.currentclue.
    void takeDraggedWord();

    bool opened_ = false;
    // Closed, its deletion pending: no longer the open instance.
    bool closed_ = false;
};

} // namespace maker
