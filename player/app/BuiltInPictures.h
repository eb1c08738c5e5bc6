#pragma once
// The player's built-in pictures, fetched by name ("Jvicon1", "JVlogo1", ...) from the
// program's Qt resources.

#include <QImage>
#include <QString>

namespace player {

// The picture of that name; a null image when the player has no picture of that name.
QImage BuiltInPicture(const QString &name);

// The three faces of a picture button: at rest, pressed, and with the pointer over it.
struct ButtonPictures
{
    QImage NormalImage;
    QImage DownImage;
    QImage OverImage;
};

} // namespace player
