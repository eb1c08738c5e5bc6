#pragma once
// Pictures as the document and player files store them: JPEG bytes at quality 100. Bytes from
// a file are untrusted, so decoding goes through QImageReader with an allocation limit; anything
// Qt cannot decode (PICT, QuickTime, damaged data) is "not a picture" and gives a null image.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

// JPEG bytes of the picture at quality 100; empty when the picture is null or encoding fails.
QByteArray PictureToJPEGString(const QImage &picture);

// The picture held by JPEG (or other image) bytes; a null image when they are not a picture.
QImage JPEGStringToPicture(const QByteArray &bytes);

// The picture in an image file; a null image when the file is missing or not a picture.
QImage ReadPictureFile(const QString &path);

} // namespace platform
