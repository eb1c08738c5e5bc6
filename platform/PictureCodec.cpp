#include "PictureCodec.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Large enough for any picture a puzzle uses, small enough that a damaged header cannot make
// the reader allocate gigabytes.
constexpr int kAllocationLimitMB = 256;

// What becomes of a picture over the pixel limit.
enum class OverLimit { Refuse, Reduce };

QImage readLimited(QImageReader &reader, OverLimit overLimit)
{
    reader.setAllocationLimit(kAllocationLimitMB);
    reader.setAutoTransform(true);
    // The header alone gives the size. A format that tells none is decoded within the allocation
    // limit, and its picture is held to the pixel and side limits afterwards.
    const QSize claimed = reader.size();
    if (claimed.isValid() && !pictureSizeAllowed(claimed)) {
        if (overLimit == OverLimit::Refuse)
            return QImage();
        // Decoded straight at the smaller size where the format can (JPEG), so that a large photo
        // never needs its full size in memory.
        reader.setScaledSize(sizeWithinPictureLimit(claimed));
    }
    QImage image;
    if (!reader.read(&image))
        return QImage();
    if (!pictureSizeAllowed(image.size())) {
        if (overLimit == OverLimit::Refuse || image.isNull())
            return QImage();
        image = image.scaled(sizeWithinPictureLimit(image.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}
} // namespace

bool pictureSizeAllowed(QSize size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxPictureSide &&
           size.height() <= kMaxPictureSide && qint64(size.width()) * size.height() <= kMaxPicturePixels;
}

QSize sizeWithinPictureLimit(QSize size)
{
    if (size.isEmpty() || pictureSizeAllowed(size))
        return size;
    qint64 width = size.width();
    qint64 height = size.height();
    // The longer side first, to exactly the longest a JPEG holds, and the other in proportion.
    if (width > kMaxPictureSide || height > kMaxPictureSide) {
        if (width >= height) {
            height = std::max<qint64>(1, height * kMaxPictureSide / width);
            width = kMaxPictureSide;
        } else {
            width = std::max<qint64>(1, width * kMaxPictureSide / height);
            height = kMaxPictureSide;
        }
    }
    if (width * height <= kMaxPicturePixels)
        return QSize(int(width), int(height));
    const double factor = std::sqrt(double(kMaxPicturePixels) / (double(width) * height));
    width = std::max<qint64>(1, qint64(width * factor));
    height = std::max<qint64>(1, qint64(height * factor));
    // Rounding, or a side held at one pixel, may leave the product over; the longer side gives.
    if (width * height > kMaxPicturePixels) {
        if (width >= height)
            width = kMaxPicturePixels / height;
        else
            height = kMaxPicturePixels / width;
    }
    return QSize(int(width), int(height));
}

QByteArray PictureToJPEGString(const QImage &picture)
{
    if (picture.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    // JPEG has no alpha: flatten onto white so transparent areas do not turn black.
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, picture);
    }
    if (!writer.write(flat))
        return QByteArray();
    return bytes;
}

QImage JPEGStringToPicture(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readLimited(reader, OverLimit::Refuse);
}

QImage ReadPictureFile(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return readLimited(reader, OverLimit::Reduce);
}

} // namespace platform
