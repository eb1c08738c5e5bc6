#pragma once
// Pictures as the document and player files store them: JPEG bytes at quality 100. Bytes from
// a file are untrusted, so decoding goes through QImageReader with an allocation limit; anything
// Qt cannot decode (PICT, QuickTime, damaged data) is "not a picture" and gives a null image.
// A picture file the user picks or drops may be larger than the limits (a phone photo, a long
// strip): it is decoded at a reduced size within them. A puzzle file's picture claiming more is
// damaged.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace platform {

// The most pixels a picture may have, whichever road it comes by (a puzzle file, Add Graphic, a
// drop). A puzzle's picture fills a grid area of 500 x 400 points, so 25 megapixels leave room
// for any photograph. In a puzzle file a larger one, or a few hundred bytes whose header claims a
// larger one, is no picture, and is refused from its header before it is decoded, which would
// take seconds and hundreds of megabytes; a picture file is read smaller instead.
inline constexpr qint64 kMaxPicturePixels = 25'000'000;

// The longest side a picture may have: the most a JPEG, as the files store pictures, can hold.
// A picture taken with a longer side could be shown but never saved.
inline constexpr int kMaxPictureSide = 65'500;

// Whether a picture of this size is one the programs take: within the pixel limit and no side
// longer than kMaxPictureSide.
bool pictureSizeAllowed(QSize size);

// The size a picture file of this size is read at: its own when allowed, else the largest size
// of nearly its proportions that the pixel and side limits allow.
QSize sizeWithinPictureLimit(QSize size);

// JPEG bytes of the picture at quality 100; empty when the picture is null or encoding fails.
QByteArray PictureToJPEGString(const QImage &picture);

// The picture held by JPEG (or other image) bytes, as a puzzle file stores them; a null image
// when they are not a picture or claim more pixels than the limit.
QImage JPEGStringToPicture(const QByteArray &bytes);

// The picture in an image file the user picked or dropped, reduced to the pixel limit where it
// is larger; a null image when the file is missing or not a picture.
QImage ReadPictureFile(const QString &path);

} // namespace platform
