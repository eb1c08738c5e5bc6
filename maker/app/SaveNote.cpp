#include "maker/app/SaveNote.h"

#include "platform/SingleInstance.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

namespace maker {

SaveprogressWnd *SaveprogressWnd::instance()
{
    return platform::SingleInstance<SaveprogressWnd>::get([] { return new SaveprogressWnd; });
}

SaveprogressWnd::SaveprogressWnd()
{
    // Deleted later, never at once: the note closes itself from its timer's handler.
    setAttribute(Qt::WA_DeleteOnClose);
    // Shown without taking the focus from the window the user is typing in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    Layout();
    CreateControls();
}

void SaveprogressWnd::Layout()
{
    // A plain box: no title bar and no frame controls.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Untitled"));
    setFixedSize(250, 64);
}

void SaveprogressWnd::CreateControls()
{
    _CreateControls0();
}

void SaveprogressWnd::_CreateControls0()
{
    StaticText1 = new QLabel(QStringLiteral("Crossword Save Successful!"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(20, 23, 210, 20);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setWordWrap(false);
    QPalette palette = StaticText1->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    StaticText1->setPalette(palette);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &SaveprogressWnd::Timer1_Action);
    Timer1->start();
}

void SaveprogressWnd::Timer1_Action()
{
    close();
}

void SaveprogressWnd::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        closed_ = true;
}

} // namespace maker
