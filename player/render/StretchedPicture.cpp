#include "player/render/StretchedPicture.h"

namespace player {

const QImage &StretchedPicture::stretchedTo(const QImage &picture, QSize size)
{
    // A picture's cache key changes whenever the picture does, so a new puzzle's picture or an
    // edited one is never shown from an older copy.
    if (picture.cacheKey() != from_ || size != size_) {
        stretched_ = picture.isNull() || size.isEmpty()
                         ? QImage()
                         : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        from_ = picture.cacheKey();
        size_ = size;
    }
    return stretched_;
}

} // namespace player
