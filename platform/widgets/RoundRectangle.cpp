#include "platform/widgets/RoundRectangle.h"

#include <QPainter>
#include <QPen>

namespace platform {

RoundRectangle::RoundRectangle(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void RoundRectangle::setFillColour(const QColor &colour)
{
    fill_ = colour;
    update();
}

void RoundRectangle::setBorderColour(const QColor &colour)
{
    border_ = colour;
    update();
}

void RoundRectangle::setBorderWidth(int pixels)
{
    borderWidth_ = qMax(0, pixels);
    update();
}

void RoundRectangle::setCornerSize(const QSize &size)
{
    corner_ = size.expandedTo(QSize(0, 0));
    update();
}

void RoundRectangle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill_);
    if (borderWidth_ > 0)
        painter.setPen(QPen(border_, borderWidth_));
    else
        painter.setPen(Qt::NoPen);
    // The pen is centred on the outline, so inset by half of it to keep the whole border inside.
    const qreal inset = borderWidth_ / 2.0;
    const QRectF shape = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    painter.drawRoundedRect(shape, corner_.width() / 2.0, corner_.height() / 2.0);
}

} // namespace platform
