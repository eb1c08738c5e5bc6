#include "maker/print/TextFit.h"

#include "platform/Graphics.h"

namespace maker {

QString longestFittingStart(const platform::Graphics &g, const QString &text, double wrapWidth, int room)
{
    // Found by halving between a beginning that fits and one that does not.
    int fits = 1;
    int tooLong = static_cast<int>(text.size()) + 1;
    while (tooLong - fits > 1) {
        const int middle = (fits + tooLong) / 2;
        if (g.StringHeight(text.left(middle), wrapWidth) <= room)
            fits = middle;
        else
            tooLong = middle;
    }
    return text.left(fits);
}

void shrinkToWidth(platform::Graphics &g, const QString &text, double room)
{
    // A size of 0 stands for the default, 12.
    int size = g.TextSize() > 0 ? static_cast<int>(g.TextSize()) : 12;
    while (size > 1 && g.StringWidth(text) > room)
        g.TextSize(--size);
}

} // namespace maker
