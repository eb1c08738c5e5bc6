#pragma once
// The frame of the options windows of both programs: a fixed-size dialog, deleted once it has
// closed, whose Escape key presses its Cancel button and whose close box (where it has one)
// only closes. The closed flag tells the window's accessor to make a new window next time.

#include <QDialog>
#include <QString>

class QKeyEvent;

namespace platform {

class OptionsFrame : public QDialog
{
    Q_OBJECT

public:
    enum class CloseBox { Shown, None };

    // Closed by one of its buttons, Escape or its close box.
    bool isClosed() const { return closed_; }

    // Shows the window modal within parent (none: within the application) and returns once it
    // has closed.
    void ShowModal(QWidget *parent = nullptr);

    // The window's Cancel button, which Escape presses as well. Unless a window has more to
    // do, Cancel only closes.
    virtual void CancelBtn_Action();

protected:
    // A dialog with that title and fixed size, with nothing to minimise, maximise or resize.
    OptionsFrame(const QString &title, int width, int height, CloseBox closeBox = CloseBox::Shown,
                 QWidget *parent = nullptr);

    // Makes the window modal within parent (none: within the application), not yet shown.
    void makeModalWithin(QWidget *parent);

    // Every way of closing (the buttons, Escape, the close box) ends here.
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool closed_ = false;
};

} // namespace platform
