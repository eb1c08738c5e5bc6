#include "platform/widgets/Canvas.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

Canvas::Canvas(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // The canvas paints no background of its own and is not opaque, so Qt redraws whatever
    // lies beneath it before every paint: each paint starts from an erased surface and
    // nothing of the previous drawing survives.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Canvas::paintEvent(QPaintEvent *)
{
    if (!onPaint)
        return;
    QPainter painter(this);
    onPaint(painter);
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    if (onMouseDown) {
        onMouseDown(event->position().toPoint());
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void Canvas::enterEvent(QEnterEvent *event)
{
    if (onMouseEnter)
        onMouseEnter();
    QWidget::enterEvent(event);
}

void Canvas::dragEnterEvent(QDragEnterEvent *event)
{
    if (onDrop)
        event->acceptProposedAction();
    else
        event->ignore();
}

void Canvas::dragMoveEvent(QDragMoveEvent *event)
{
    if (onDrop)
        event->acceptProposedAction();
    else
        event->ignore();
}

void Canvas::dropEvent(QDropEvent *event)
{
    if (onDrop && onDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

} // namespace platform
