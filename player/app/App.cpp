#include "player/app/App.h"

#include "player/app/PlayerWnd.h"
#include "player/model/Globals.h"
#include "player/model/PuzzleFiles.h"

#include "platform/BusyCursor.h"
#include "platform/widgets/DesktopEvents.h"

namespace player {

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Crossword Zantor Player"));
    setOrganizationName(QStringLiteral("Crossword Zantor"));
    setApplicationVersion(QStringLiteral("5.0.0"));
}

App::~App() = default;

void App::Event_Open()
{
    PlayerWnd *window = PlayerWnd::instance();
    window->show();
    window->raise();
    window->activateWindow();
}

void App::Event_OpenDocument(const QString &item)
{
    // Restored on every way out, an error that escapes the reader included.
    platform::BusyCursor busy;
    // The puzzle is shown in the window, which must exist for it.
    PlayerWnd::instance();
    openHandedOverFile(Globals, item);
}

void App::Event_UnhandledException(std::exception_ptr error)
{
    Globals.HandleMyError(error);
}

bool App::DeliverEvent(QObject *receiver, QEvent *event)
{
    return platform::deliverEvent(receiver, event, [](std::exception_ptr error) { Event_UnhandledException(error); });
}

bool App::notify(QObject *receiver, QEvent *event)
{
    return DeliverEvent(receiver, event);
}

void App::ScheduleStart(const QStringList &documents)
{
    // Queued in this order: the window shows first, then the files open one by one.
    platform::scheduleStart(this, documents, &Event_Open, &Event_OpenDocument);
}

bool App::event(QEvent *event)
{
    return platform::takeOpenedFile(event, &Event_OpenDocument) || QApplication::event(event);
}

} // namespace player
