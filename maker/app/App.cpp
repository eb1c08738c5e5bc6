#include "maker/app/App.h"

#include "maker/model/BuiltInPictures.h"
#include "maker/app/Menu.h"
#include "maker/app/Splash.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"

#include "platform/BusyCursor.h"
#include "platform/widgets/DesktopEvents.h"
#include "platform/FileTypes.h"

#include <QIcon>
#include <QPixmap>

namespace maker {

namespace {

enum class HandedOverKind { Document, WordList, Other };

// On this desktop a file handed over is recognised by its extension alone, through the
// registered types: "Crosswords" (.qz5, .qzw) and "Text/Plain" (.txt).
HandedOverKind kindOf(const QString &path)
{
    const auto type = platform::FileTypes::instance().typeOfPath(path);
    if (!type)
        return HandedOverKind::Other;
    if (type->name == QLatin1String("Crosswords"))
        return HandedOverKind::Document;
    if (type->name == QLatin1String("Text/Plain"))
        return HandedOverKind::WordList;
    return HandedOverKind::Other;
}

void openHandedOver(const QString &path)
{
    switch (kindOf(path)) {
    case HandedOverKind::Document:
        Globals.OpenKV(path);
        return;
    case HandedOverKind::WordList:
        MainWindow1::instance()->Launchlist(path);
        return;
    case HandedOverKind::Other:
        Globals.MessageOkCancel(QStringLiteral("File Error"),
                                QStringLiteral("I can't open this file... is it the right format?"), QString());
        return;
    }
}

} // namespace

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    // The names also locate the per-user data folder (the preference file).
    setApplicationName(QStringLiteral("Crossword Zantor"));
    setOrganizationName(QStringLiteral("Crossword Zantor"));
    const VersionRecord v = Version();
    setApplicationVersion(QStringLiteral("%1.%2.%3").arg(v.MajorVersion).arg(v.MinorVersion).arg(v.BugVersion));
    // Ties the windows to the installed desktop entry (task bars, Wayland).
    setDesktopFileName(QStringLiteral("crossword-zantor"));
    setWindowIcon(QIcon(QPixmap::fromImage(BuiltInPicture(QStringLiteral("Jvicon")))));

    // The single menu bar is made with the application object, before any window.
    Menu::instance();
}

App::~App() = default;

App *App::instance()
{
    return qobject_cast<App *>(QCoreApplication::instance());
}

Menu *App::MenuBar()
{
    return Menu::instance();
}

App::VersionRecord App::Version()
{
    return VersionRecord{5, 0, 0, 3, 0};
}

void App::Event_Open()
{
    MainWindow1 *window = MainWindow1::instance();
    window->show();
    window->raise();
    window->activateWindow();
#ifdef Q_OS_MACOS
    SplashWnd::instance()->ShowModal(window);
#else
    SplashWndPC::instance()->ShowModal(window);
#endif
}

void App::Event_OpenDocument(const QString &item)
{
    // Restored on every way out, an error that escapes the readers included.
    platform::BusyCursor busy;

    // The question is asked within the main window, which must exist for it.
    MainWindow1::instance();
    if (Globals.askToSaveChanges(GlobalsModule::SaveOccasion::ReplacingAnyChange))
        openHandedOver(item);
}

bool App::Event_UnhandledException(std::exception_ptr)
{
    // The error itself is not shown: the message tells the user what matters, that the
    // program goes on and the puzzle may be damaged.
    Globals.MessageOkCancel(QStringLiteral("Unexpected Error."),
                            QStringLiteral("You may be able to continue working, but your crossword may be lost "
                                           "or might be corrupt (7)"),
                            QString());
    return true;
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
    // Queued in this order, so the Open event runs first; the documents then open while the
    // splash is up (its modal loop delivers them), or after it, as the events fall.
    platform::scheduleStart(this, documents, &Event_Open, &Event_OpenDocument);
}

bool App::event(QEvent *event)
{
    return platform::takeOpenedFile(event, &Event_OpenDocument) || QApplication::event(event);
}

} // namespace maker
