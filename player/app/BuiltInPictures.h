#pragma once
// The player's built-in pictures (its buttons' faces), fetched by name.

#include <QImage>
#include <QString>

namespace player {

// The picture of that name; a null image for a name the player has no picture of.
QImage BuiltInPicture(const QString &name);

// The three faces of a picture button: at rest, pressed, and with the pointer over it.
struct ButtonPictures
{
    QImage NormalImage;
    QImage DownImage;
    QImage OverImage;
};

} // namespace player
