#pragma once
// Making a text fit its room. The clue printers draw an entry too tall for any column all the
// same, cut to the room there, so that they always get past it; a title or a footer too wide
// for its line is drawn smaller rather than running past the edges.

#include <QString>

namespace platform {
class Graphics;
} // namespace platform

namespace maker {

// The longest beginning of the text (at least its first character) whose height, wrapped at
// wrapWidth in the surface's current font, is no more than room.
QString longestFittingStart(const platform::Graphics &g, const QString &text, double wrapWidth, int room);

// Sets the surface to the largest whole text size, up to its current one, at which the text is
// no wider than room; never below 1.
void shrinkToWidth(platform::Graphics &g, const QString &text, double room);

} // namespace maker
