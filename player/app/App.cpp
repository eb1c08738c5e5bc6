#include "player/app/App.h"

#include "player/app/PlayerWnd.h"
#include "player/model/Globals.h"
#include "player/model/PuzzleFiles.h"

#include "platform/BusyCursor.h"

#include <QFileInfo>
#include <QFileOpenEvent>
#include <QTimer>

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
    // A handler that fails every time it runs (a paint, say) fails again while the report is
    // up, as its loop repaints the window behind it: one report is on screen at a time.
    static bool reporting = false;
    if (reporting)
        return;
    reporting = true;
    struct Reset
    {
        ~Reset() { reporting = false; }
    } reset;
    Globals.HandleMyError(error);
}

bool App::DeliverEvent(QObject *receiver, QEvent *event)
{
    auto *application = static_cast<QApplication *>(QCoreApplication::instance());
    try {
        return application->QApplication::notify(receiver, event);
    } catch (...) {
        // The event counts as handled, so that it travels no further (to a parent widget).
        Event_UnhandledException(std::current_exception());
        return true;
    }
}

bool App::notify(QObject *receiver, QEvent *event)
{
    return DeliverEvent(receiver, event);
}

void App::ScheduleStart(const QStringList &documents)
{
    // Queued in this order: the window shows first, then the files open one by one.
    QTimer::singleShot(0, this, [] { Event_Open(); });
    for (const QString &document : documents) {
        const QString path = QFileInfo(document).absoluteFilePath();
        QTimer::singleShot(0, this, [path] { Event_OpenDocument(path); });
    }
}

bool App::event(QEvent *event)
{
    if (event->type() == QEvent::FileOpen) {
        const QString path = static_cast<QFileOpenEvent *>(event)->file();
        if (!path.isEmpty()) {
            Event_OpenDocument(path);
            return true;
        }
    }
    return QApplication::event(event);
}

} // namespace player
