#include "maker/wordgames/WordListColumns.h"

#include "platform/Graphics.h"

#include <algorithm>

namespace maker {

namespace {

constexpr int kNarrowestEntry = 50;
constexpr int kColumnGap = 30;
constexpr int kWidestFourColumnPitch = 120;

} // namespace

WordListColumns wordListColumns(int widest)
{
    const int pitch = std::max(widest, kNarrowestEntry) + kColumnGap;
    return {pitch <= kWidestFourColumnPitch ? 4 : 3, pitch};
}

WordListColumns wordListColumns(const platform::Graphics &surface, const QStringList &entries)
{
    int widest = 0;
    for (const QString &entry : entries)
        widest = std::max(widest, static_cast<int>(surface.StringWidth(entry)));
    return wordListColumns(widest);
}

} // namespace maker
