#include "maker/wordgames/WordListColumns.h"

#include "platform/Graphics.h"

#include <algorithm>

namespace maker {

namespace {

constexpr int kNarrowestEntry = 50;
constexpr int kColumnGap = 30;
constexpr int kWidestFourColumnPitch = 120;
constexpr int kListShift = 20;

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

WordListPlacement placeWordList(WordListColumns columns, int centredOn, int areaLeft, int areaRight)
{
    const auto leftOf = [&](int count) {
        return static_cast<int>((centredOn - count * columns.pitch) / 2.0 + kListShift);
    };
    // The widest entry is a pitch less the gap wide (or narrower, in the narrowest columns).
    const auto fits = [&](int count) {
        const int left = leftOf(count);
        return left >= areaLeft && left + count * columns.pitch - kColumnGap <= areaRight;
    };
    int count = columns.count;
    while (count > 1 && !fits(count))
        --count;
    return {count, columns.pitch, leftOf(count)};
}

} // namespace maker
