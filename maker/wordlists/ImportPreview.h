#pragma once
// The "Import Preview" window, the second half of a word/clue import: it checks the lines the
// reader left in Globals.tempwc, lists them as word and clue, and on OK makes them the puzzle's
// word list and rebuilds the crossword. Cancel (or the close box) abandons the import. Shown
// (not run modally) over the main window; its buttons close it.

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QTableWidget;

namespace maker {

class ImportPreviewWnd : public QDialog
{
    Q_OBJECT

public:
    // The window while it is open, else a new one, which checks the lines as it is made.
    static ImportPreviewWnd *instance();
    // Closed (its deletion may be pending): the accessor then makes a new window.
    bool isClosed() const { return closed_; }

    // The line check and the preview list; sets Globals.importfile (1 accepted, 0 refused).
    void Event_Open();
    // OK: closes the window and imports the lines, or reports "Import aborted.".
    void PushButton1_Action();
    // Cancel: closes the window and puts the saved word count back.
    void PushButton2_Action();

    // Escape and the close box abandon the import as Cancel does.
    void reject() override;
    void done(int result) override;

    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QTableWidget *ListBox1 = nullptr;
    QLabel *WcountST = nullptr;
    QPushButton *PushButton2 = nullptr;
    QPushButton *PushButton1 = nullptr;

protected:
    ImportPreviewWnd();

    void Layout();
    void CreateControls();
    void _CreateControls0();

private:
    bool closed_ = false;
};

// The parts of an import line, split at the separator Globals.sseparator names (0 TAB,
// 1 colon); a line without separator is one part.
QStringList importLineFields(const QString &line);

} // namespace maker
