#pragma once
// The "Clue Entry" window: one placed word at a time, with its clue typed or looked up in the
// dictionary, one word or all at once. The rules are ClueEntry's (maker/dictionary); the window
// only shows them and passes on what the user did. Application-modal, but shown (not run): the
// caller goes on at once. OK, Cancel and the close box close it for good; the next opening
// makes a fresh window, at the first placed word again.

#include "maker/dictionary/ClueEntry.h"

#include <QDialog>
#include <QPlainTextEdit>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace maker {

// The clue field: a plain text area that takes at most maxLength characters, typed or pasted,
// and hands every key to onKey first (true: the key is taken).
class ClueField : public QPlainTextEdit
{
public:
    explicit ClueField(QWidget *parent);

    int maxLength = 1000;
    std::function<bool(const QKeyEvent &)> onKey;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // How many more characters fit once the selection is replaced.
    int room() const;
};

class ClueEntryWnd : public QDialog
{
    Q_OBJECT

public:
    // The window while it is open, else a new one over parent.
    static ClueEntryWnd *instance(QWidget *parent = nullptr);
    // Closed (its deletion may be pending): the accessor then makes a new window.
    bool isClosed() const { return closed_; }

    // Open: the first placed word, its clue and "1 of n"; nothing looked up yet.
    void Event_Open();
    // Return presses OK, keypad Enter presses Next (both taken); any other key marks the
    // puzzle changed and goes on to the field.
    bool ClueEF_KeyDown(const QKeyEvent &event);
    // Return only beeps (taken); the field's text is never read.
    bool ClueNumEF_KeyDown(const QKeyEvent &event);

    void NextBtn_Action();
    void PreviousBtn_Action();
    void ClearAllBtn_Action();
    // Hides the window while the formatted clues are exported, then shows it again.
    void ExportBtn_Action();
    void SearchAllBtn_Action();
    // Closes the window and has the editor redraw; Escape presses it too.
    void CancelBtn_Action();
    // OK: takes the clue, passes every placed word's clue to its entered words and closes.
    void ContinueBtn_Action();
    void SearchBtn_Action();
    void OpenButton1_Action();

    // The place among the placed words, 1-based.
    int cluecnt() const { return entry.position(); }

    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText3 = nullptr;
    QLabel *StaticText4 = nullptr;
    ClueField *ClueEF = nullptr;
    QLineEdit *AnswerEF = nullptr;
    QLineEdit *ClueNumEF = nullptr;
    QPushButton *NextBtn = nullptr;
    QPushButton *PreviousBtn = nullptr;
    QPushButton *ClearAllBtn = nullptr;
    QPushButton *ExportBtn = nullptr;
    QPushButton *SearchAllBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *ContinueBtn = nullptr;
    QPushButton *SearchBtn = nullptr;
    QLabel *StaticText5 = nullptr;
    QLabel *ResultST = nullptr;
    QLabel *StaticText6 = nullptr;
    QPushButton *OpenButton1 = nullptr;

protected:
    explicit ClueEntryWnd(QWidget *parent);

    void Layout();
    void CreateControls();
    void anchorControls();
    // Shows the word at the present position.
    void showPosition();

    // Every way of closing (the buttons, Escape, the close box) ends here.
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ClueEntry entry;
    int myID = 0;
    bool closed_ = false;
};

} // namespace maker
