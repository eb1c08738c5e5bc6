#include "WindowSupport.h"

#include "support/TestSupport.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace testsupport {

namespace {

QList<QPointer<QWidget>> ownWindows()
{
    QList<QPointer<QWidget>> windows;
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

QStringList closeOwnWindows()
{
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
    return refused;
}

} // namespace testsupport
