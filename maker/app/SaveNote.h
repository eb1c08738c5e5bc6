#pragma once
// The note "Crossword Save Successful!" that the document writer shows, plain and not modal,
// after a crossword was written. It takes no input and closes itself one second after it was
// made; a second save while it is up shows the same note without extending its time.

#include <QWidget>

class QLabel;
class QTimer;

namespace maker {

class SaveprogressWnd : public QWidget
{
    Q_OBJECT

public:
    // The open note, else a new one whose one-second timer starts now.
    static SaveprogressWnd *instance();
    // Closed (its deletion may be pending): the accessor then makes a new window.
    bool isClosed() const { return closed_; }

    QLabel *StaticText1 = nullptr;
    QTimer *Timer1 = nullptr;

    void Timer1_Action();

protected:
    SaveprogressWnd();
    void Layout();
    void CreateControls();
    void _CreateControls0();

    void closeEvent(QCloseEvent *event) override;

private:
    bool closed_ = false;
};

} // namespace maker
