#pragma once
// The column rule every printed word list shares: the widest entry (never counted narrower than
// 50 units) plus a 30-unit gap gives the column pitch; lists whose pitch stays below 121 get
// four columns, wider ones three. Four columns are at most 480 units across, but three wide
// ones can be wider than the paper, so a list placed on a page gives up columns until it fits.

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

// Where a list's columns stand across the page: the first column's left edge, then one every
// pitch.
struct WordListPlacement
{
    int count = 4;
    int pitch = 80;
    int left = 0;
};

// The columns centred on a width of centredOn units and shifted 20 units right, as the printed
// lists stand. Where that would put the first column left of the print area (areaLeft) or the
// widest entry of the last one past its right edge (areaRight), the list takes one column
// fewer, down to one; a list that fits keeps the rule's columns.
WordListPlacement placeWordList(WordListColumns columns, int centredOn, int areaLeft, int areaRight);

} // namespace maker
