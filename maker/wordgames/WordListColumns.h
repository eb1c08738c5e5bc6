#pragma once
// The column rule every printed word list shares: the widest entry (never counted narrower than
// 50 units) plus a 30-unit gap gives the column pitch; lists whose pitch stays below 121 get
// four columns, wider ones three, so a list always fits across the 500-unit band.

#include <QStringList>

namespace platform {
class Graphics;
} // namespace platform

namespace maker {

struct WordListColumns
{
    int count = 4;
    int pitch = 80;
};

// The columns for a list whose widest entry is that many units wide.
WordListColumns wordListColumns(int widest);
// The same, each entry measured in the surface's current text style and made whole.
WordListColumns wordListColumns(const platform::Graphics &surface, const QStringList &entries);

} // namespace maker
