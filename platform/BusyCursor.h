#pragma once
// The pointer during long work: the busy cursor for the life of a scope, restored on every path
// out of it (errors included), and the arrow in its place. Only a QGuiApplication has a pointer
// to set; the maker's core also runs without one (its tests and benchmarks), and then these do
// nothing.

#include <QCursor>
#include <QGuiApplication>

namespace platform {

// Whether there is a pointer to set: a QGuiApplication (or QApplication) exists.
inline bool hasPointer()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

class BusyCursor
{
public:
    BusyCursor() : active_(hasPointer())
    {
        if (active_)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~BusyCursor()
    {
        if (active_)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    bool active_;
};

// The arrow pointer in place of a busy cursor that is up, until that busy scope ends.
inline void showArrowCursor()
{
    if (hasPointer() && QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(Qt::ArrowCursor));
}

} // namespace platform
