#pragma once
// Shows the busy cursor for the life of the object, so that it is restored on every path out
// of long work, errors included.

#include <QApplication>
#include <QCursor>

namespace platform {

class BusyCursor
{
public:
    BusyCursor()
    {
        if (qobject_cast<QApplication *>(QCoreApplication::instance()))
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        else
            active_ = false;
    }
    ~BusyCursor()
    {
        if (active_)
            QApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    bool active_ = true;
};

} // namespace platform
