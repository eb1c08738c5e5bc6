#pragma once
// A window's single instance, as its static accessor hands it out: the window made last while
// it is there, else a new one. Windows that close for good (their deletion may still be
// pending) answer isClosed(), and their accessor makes a new window after a close; windows that
// are hidden and shown again are kept until they are gone.

#include <QPointer>

namespace platform {

template <typename Window>
class SingleInstance
{
public:
    // The window made last while it is there and not closed; else a new one from make().
    template <typename Make>
    static Window *get(Make make)
    {
        QPointer<Window> &window = slot();
        if (!window || window->isClosed())
            window = make();
        return window;
    }

    // The window made last while it is there, closed or hidden; else a new one from make().
    template <typename Make>
    static Window *getWhileThere(Make make)
    {
        QPointer<Window> &window = slot();
        if (!window)
            window = make();
        return window;
    }

    // The window made last while it is there (closed or not), else null; makes none.
    static Window *existing() { return slot(); }

private:
    // A deleted window leaves the pointer null.
    static QPointer<Window> &slot()
    {
        static QPointer<Window> window;
        return window;
    }
};

} // namespace platform
