#pragma once
// What both programs' application objects do with the desktop's events: deliver each event
// with an escaping error reported instead of ending the program, queue the start-up events,
// and take the files the desktop hands over while the program runs.

#include <QString>
#include <QStringList>

#include <exception>

class QEvent;
class QObject;

namespace platform {

// Delivers one event as QApplication does. An error that escapes the receiver goes to
// `unhandled`, and the event counts as handled, so that it travels no further (to a parent
// widget). One error is reported at a time: a handler that fails every time it runs (a paint,
// say) fails again while the report is up, as its loop repaints the window behind it, and such
// errors are passed over instead of piling up into nested reports.
bool deliverEvent(QObject *receiver, QEvent *event, void (*unhandled)(std::exception_ptr));

// Queues `open` and then `openDocument` once per path (made absolute), to run in that order
// once the event loop has started.
void scheduleStart(QObject *context, const QStringList &documents, void (*open)(),
                   void (*openDocument)(const QString &));

// A file the desktop sends to the running program (QFileOpenEvent) goes to `openDocument`;
// answers whether the event was such a file.
bool takeOpenedFile(QEvent *event, void (*openDocument)(const QString &));

} // namespace platform
