#pragma once
// The "Puzzle Request" window: where the words of the requested puzzle kind come from (the
// dictionary, a word-list file or the puzzle in the editor) before the kind's print options open.
// The chooser's Create shows it plain.

#include <QDialog>

namespace maker {

class CurrentWnd : public QDialog
{
    Q_OBJECT

public:
    // The window while it is open, else a new one.
    static CurrentWnd *instance();
    bool isClosed() const { return closed_; }

protected:
    CurrentWnd();

    void done(int result) override;

private:
    bool closed_ = false;
};

} // namespace maker
