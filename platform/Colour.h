#pragma once
// The programs' colour value: red, green and blue, each 0-255. A new colour is black.

#include <QColor>

namespace platform {

struct Colour
{
    int r = 0;
    int g = 0;
    int b = 0;

    QColor toQColor() const { return QColor(r, g, b); }
    static Colour fromQColor(const QColor &c) { return Colour{c.red(), c.green(), c.blue()}; }
    bool operator==(const Colour &) const = default;
};

} // namespace platform
