#include "maker/printoptions/CartoonCanvas.h"

#include "maker/model/Globals.h"
#include "maker/model/GraphicFileDialog.h"
#include "platform/DroppedFile.h"
#include "platform/FileTypes.h"
#include "platform/PictureCodec.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QPainter>

namespace maker {

namespace {

// The registered types a drop may bring; the open dialog offers its own list.
const QStringList kDroppablePictures = {
    QStringLiteral("image/gif"), QStringLiteral("image/jpeg"), QStringLiteral("image/x-pict"),
    QStringLiteral("image/pict"), QStringLiteral("image/x-bmp"),
};

} // namespace

CartoonCanvas::CartoonCanvas(QWidget *parent, QImage &picture) : QWidget(parent), picture_(picture)
{
    setObjectName(QStringLiteral("CartoonCanvas"));
    setToolTip(QStringLiteral("Drag & Drop Graphics"));
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(true);
}

bool CartoonCanvas::takes(const QMimeData *data)
{
    const QString path = platform::firstDroppedFile(data);
    return !path.isEmpty() && platform::FileTypes::instance().isOfAnyType(path, kDroppablePictures);
}

void CartoonCanvas::takePictureFile(const QString &path)
{
    // Bytes from any file: the platform's decoder reads a photo over the pixel limit smaller.
    picture_ = platform::ReadPictureFile(path);
    update();
    // The picture before it is gone all the same, so the user hears why the canvas is empty.
    if (picture_.isNull())
        tellPictureUnreadable();
}

void CartoonCanvas::paintEvent(QPaintEvent *)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture_);
}

void CartoonCanvas::dragEnterEvent(QDragEnterEvent *event)
{
    if (takes(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CartoonCanvas::dragMoveEvent(QDragMoveEvent *event)
{
    if (takes(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CartoonCanvas::dropEvent(QDropEvent *event)
{
    if (!takes(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    takePictureFile(platform::firstDroppedFile(event->mimeData()));
}

} // namespace maker
