#include "formats/PictureBlock.h"

#include "platform/TextFile.h"

namespace formats {

void writePictureBlock(platform::TextFileWriter &out, const QByteArray &jpeg)
{
    if (jpeg.isEmpty())
        return;
    out.writeRaw(kPictureMarker);
    out.writeRaw(jpeg);
}

QByteArray pictureBlockBytes(const QByteArray &rest)
{
    // The marker is ASCII and QByteArray::toLower changes ASCII letters only, so positions match.
    const QByteArray marker = QByteArray(kPictureMarker).toLower();
    const qsizetype at = rest.toLower().indexOf(marker);
    return at < 0 ? QByteArray() : rest.mid(at + marker.size());
}

} // namespace formats
