#include "platform/widgets/DesktopEvents.h"

#include <QApplication>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QTimer>

namespace platform {

bool deliverEvent(QObject *receiver, QEvent *event, void (*unhandled)(std::exception_ptr))
{
    auto *application = static_cast<QApplication *>(QCoreApplication::instance());
    try {
        return application->QApplication::notify(receiver, event);
    } catch (...) {
        static bool reporting = false;
        if (reporting)
            return true;
        reporting = true;
        struct Reset
        {
            ~Reset() { reporting = false; }
        } reset;
        unhandled(std::current_exception());
        return true;
    }
}

void scheduleStart(QObject *context, const QStringList &documents, void (*open)(),
                   void (*openDocument)(const QString &))
{
    QTimer::singleShot(0, context, [open] { open(); });
    for (const QString &document : documents) {
        const QString path = QFileInfo(document).absoluteFilePath();
        QTimer::singleShot(0, context, [openDocument, path] { openDocument(path); });
    }
}

bool takeOpenedFile(QEvent *event, void (*openDocument)(const QString &))
{
    if (event->type() != QEvent::FileOpen)
        return false;
    const QString path = static_cast<QFileOpenEvent *>(event)->file();
    if (path.isEmpty())
        return false;
    openDocument(path);
    return true;
}

} // namespace platform
