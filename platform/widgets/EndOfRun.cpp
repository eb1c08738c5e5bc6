#include "platform/widgets/EndOfRun.h"

#include "platform/FileTypes.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace platform {

void endOfRun()
{
    // Guarded: deleting one window may delete another of the list with it.
    QList<QPointer<QWidget>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->parentWidget())
            windows << widget;
    }
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
    FileTypes::reset();
}

} // namespace platform
