#pragma once
// Cutting a text that can never fit: the clue printers draw an entry too tall for any column
// all the same, cut to the room there, so that they always get past it.

#include <QString>

namespace platform {
class Graphics;
} // namespace platform

namespace maker {

// The longest beginning of the text (at least its first character) whose height, wrapped at
// wrapWidth in the surface's current font, is no more than room.
QString longestFittingStart(const platform::Graphics &g, const QString &text, double wrapWidth, int room);

} // namespace maker
