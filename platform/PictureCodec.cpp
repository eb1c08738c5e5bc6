#include "PictureCodec.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace platform {

namespace {
// Large enough for any picture a puzzle uses, small enough that a damaged header cannot make
// the reader allocate gigabytes.
constexpr int kAllocationLimitMB = 256;

QImage readLimited(QImageReader &reader)
{
    reader.setAllocationLimit(kAllocationLimitMB);
    reader.setAutoTransform(true);
    // The header alone gives the size. A format that tells none is decoded within the allocation
    // limit, and its picture is held to the pixel limit afterwards.
    const QSize claimed = reader.size();
    if (claimed.isValid() && !pictureSizeAllowed(claimed))
        return QImage();
    QImage image;
    if (!reader.read(&image) || !pictureSizeAllowed(image.size()))
        return QImage();
    return image;
}
} // namespace

bool pictureSizeAllowed(QSize size)
{
    return size.width() > 0 && size.height() > 0 && qint64(size.width()) * size.height() <= kMaxPicturePixels;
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
    return readLimited(reader);
}

QImage ReadPictureFile(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return readLimited(reader);
}

} // namespace platform
