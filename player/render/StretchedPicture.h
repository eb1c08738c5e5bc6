#pragma once
// The puzzle picture stretched over the canvas, made once for each picture and canvas size:
// the grid is drawn again on every paint and reveal, and smooth scaling of a large picture each
// time would make the window sluggish.

#include <QImage>
#include <QSize>

namespace player {

class StretchedPicture
{
public:
    // The picture scaled to size without keeping its proportions; null for a null picture.
    const QImage &stretchedTo(const QImage &picture, QSize size);

private:
    QImage stretched_;
    qint64 from_ = 0;
    QSize size_;
};

} // namespace player
