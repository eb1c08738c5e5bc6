#pragma once
// The maker's application object: the one QApplication of the run, which holds the menu bar and
// receives the application-level events: the start of the event loop (the splash), documents
// handed over by the desktop, and errors that no handler caught. It also carries the caption
// constants (App::kFileSave() and the rest, see Captions.h).
//
// The three event handlers share no state, so they are class-level functions: the tests, which
// run under a plain QApplication, drive them the same way the running program does.

#include "maker/app/Captions.h"

#include <QApplication>
#include <QString>
#include <QStringList>

#include <exception>

namespace maker {

class Menu;

class App : public QApplication
{
    Q_OBJECT

public:
    // Makes the application object and, with it, the single menu bar. The file types must be
    // registered before (FileTypes._Initialize()).
    App(int &argc, char **argv);
    ~App() override;

    // The single application object; nullptr while none exists (or under another QApplication).
    static App *instance();

    // The menu bar the start sequence gave the application: the single Menu instance, the same
    // object the main window shows.
    static Menu *MenuBar();

    // The desktop asks the program to open a file: offers to save unsaved changes first, then
    // opens a crossword document; any other kind of file gets the "File Error" message.
    static void Event_OpenDocument(const QString &item);
    // The event loop has started: brings the main window to the front and shows the splash
    // modally; returns once the splash has closed.
    static void Event_Open();
    // The last resort for an error no handler caught: reports it and answers true, so the
    // program goes on with its event loop.
    static bool Event_UnhandledException(std::exception_ptr error);

    // Delivers one event as the application does, with an error that escapes the receiver
    // reported through Event_UnhandledException instead of ending the program.
    static bool DeliverEvent(QObject *receiver, QEvent *event);
    bool notify(QObject *receiver, QEvent *event) override;

    // Queues the application's Open event and then one OpenDocument event per path, to run
    // once the event loop has started.
    void ScheduleStart(const QStringList &documents);

    // The program's version record, as the About window shows it.
    struct VersionRecord
    {
        int MajorVersion;
        int MinorVersion;
        int BugVersion;
        int StageCode; // 0 development, 1 alpha, 2 beta, 3 final
        int NonReleaseVersion;
    };
    static VersionRecord Version();

    // The caption constants: one class-level function per entry of ZANTOR_APP_CAPTIONS.
#define X(name, englishDefault) static QString name();
    ZANTOR_APP_CAPTIONS(X)
#undef X

protected:
    // Files the desktop hands over to the running program (QFileOpenEvent) go through
    // Event_OpenDocument like those given at start.
    bool event(QEvent *event) override;
};

} // namespace maker
