#pragma once
// The word entry field's class: a single-line text field. Its instance, the main window's
// EFHelp, is given its settings (centred text, length limit, placeholder) by the window.
//
// Return or Enter takes the typed word: the model's rule (judgeTypedWord) decides, and the
// field shows its refusal message, asks about a duplicate, or appends the word to the entered
// word list and hands it to the generator (Globals.Setwords). Every way of
// pasting into the field (Edit > Paste, its shortcut, the context menu, the middle button, a
// drop) is screened first, so that no line break or Enter character ever reaches a word.

#include <QLineEdit>

namespace maker {

class EditFieldCentred : public QLineEdit
{
    Q_OBJECT

public:
    explicit EditFieldCentred(QWidget *parent = nullptr);

    // Edit > Select All follows the text: enabled exactly when the field is not empty.
    void Event_EnableMenuItems();
    // Centres the text when the field opens.
    void Event_Open();
    // A key typed in the field, as text. Return (character 13) and Enter (character 3) run the
    // word entry and answer true; any other key answers false and is typed as usual.
    bool Event_KeyDown(const QString &key);
    // Edit > Paste: true when the clipboard's text was refused (nothing is pasted), false to
    // let the field paste as usual.
    bool _EditPaste_Action();
    // Edit > Select All: selects the whole text; answers false.
    bool _EditSelectAll_Action();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Steps of the word entry run by Return and Enter.
    void EnterWord();
    // Appends word to the word list and has it placed. The full sequence also clears the new
    // word's clue, shows the selected word's clue, selects the last placed row and makes the
    // export items available; the short one (a confirmed duplicate) leaves those alone.
    void AddWord(const QString &word, bool fullSequence);
    // Beeps and answers true when text may not be pasted into the field.
    bool refusePaste(const QString &text);

    bool opened_ = false;
};

} // namespace maker
