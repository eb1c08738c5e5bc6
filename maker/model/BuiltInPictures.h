#pragma once
// The maker's built-in pictures, fetched by name ("haticon", "Jvicon", "zantorlogoPC", ...)
// from the program's Qt resources.

#include <QImage>
#include <QString>

namespace maker {

// The picture of that name; a null image when the program has no picture of that name.
QImage BuiltInPicture(const QString &name);

} // namespace maker
