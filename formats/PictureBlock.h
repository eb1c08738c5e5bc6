#pragma once
// The picture block that ends a player file or a document whose picture flag promises one: the
// marker, then the picture's JPEG bytes to the end of the file.

#include <QByteArray>

namespace platform {
class TextFileWriter;
}

namespace formats {

// The marker before the picture's bytes; readers take it in any letter case.
inline constexpr char kPictureMarker[] = "*BMP*";

// The marker and the bytes after the last line written; nothing for empty bytes.
void writePictureBlock(platform::TextFileWriter &out, const QByteArray &jpeg);

// The picture's bytes in what follows the picture flag's line: everything after the first
// marker; empty when there is no marker.
QByteArray pictureBlockBytes(const QByteArray &rest);

} // namespace formats
