#pragma once
// The player's application object: the one QApplication of the run, which shows the solving
// window when the event loop starts, receives the files the desktop hands over (named on the
// command line, or sent later) and reports errors that no handler caught.

#include <QApplication>
#include <QString>
#include <QStringList>

#include <exception>

namespace player {

class App : public QApplication
{
    Q_OBJECT

public:
    // The file types must be registered before (FileTypes._Initialize()).
    App(int &argc, char **argv);
    ~App() override;

    // The event loop has started: shows the solving window.
    static void Event_Open();
    // The desktop hands over a file: a name ending ".qzp", ".qz5" or ".qzw" (any letter case)
    // is read and, when it can be, replaces the puzzle; any other file gets a message. The busy
    // cursor shows meanwhile.
    static void Event_OpenDocument(const QString &item);
    // The last resort for an error no handler caught: reports it, and the program goes on.
    static void Event_UnhandledException(std::exception_ptr error);

    // Delivers one event as the application does, with an error that escapes the receiver
    // reported instead of ending the program.
    static bool DeliverEvent(QObject *receiver, QEvent *event);
    bool notify(QObject *receiver, QEvent *event) override;

    // Queues the Open event and then one OpenDocument event per path, to run once the event
    // loop has started.
    void ScheduleStart(const QStringList &documents);

protected:
    // Files the desktop sends to the running program (QFileOpenEvent).
    bool event(QEvent *event) override;
};

} // namespace player
