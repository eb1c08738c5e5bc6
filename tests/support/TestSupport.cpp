#include "TestSupport.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QWidget>

#include <csignal>

namespace testsupport {

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
}

namespace {

QList<QPointer<QWidget>> ownWindows()
{
    QList<QPointer<QWidget>> windows;
    // The core's test programs run without a QApplication: they have no windows.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->parentWidget())
            windows << widget;
    }
    return windows;
}

QString describe(const QWidget *window)
{
    QString text = QString::fromLatin1(window->metaObject()->className());
    if (!window->objectName().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(window->objectName());
    if (!window->windowTitle().isEmpty())
        text += QStringLiteral(" titled \"%1\"").arg(window->windowTitle());
    return text;
}

} // namespace

void flushDeletes()
{
    // A deletion may ask for further ones (a window's children, a closing prompt).
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList closeAllWindows(const std::function<void()> &resetState)
{
    resetState();
    for (const QPointer<QWidget> &window : ownWindows()) {
        if (window)
            window->close();
    }
    flushDeletes();

    QStringList refused;
    const QList<QPointer<QWidget>> left = ownWindows();
    for (const QPointer<QWidget> &window : left) {
        if (window && (window->isVisible() || window->testAttribute(Qt::WA_DeleteOnClose)))
            refused << describe(window);
    }
    for (const QPointer<QWidget> &window : left)
        delete window.data();
    flushDeletes();
    resetState();
    return refused;
}

QStringList pdfPages(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {};
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return {};
    // pdftotext ends every page with a form feed.
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

} // namespace testsupport
