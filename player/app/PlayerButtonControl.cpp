#include "player/app/PlayerButtonControl.h"

#include <QMouseEvent>
#include <QPainter>

namespace player {

PlayerButtonControl::PlayerButtonControl(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(false);
}

bool PlayerButtonControl::inside(int x, int y) const
{
    return x > 0 && x < width() && y > 0 && y < height();
}

void PlayerButtonControl::MouseEnter()
{
    ButtonState += 1;
    Redraw();
}

void PlayerButtonControl::MouseExit()
{
    ButtonState -= 1;
    Redraw();
}

void PlayerButtonControl::MouseDown(int, int)
{
    ButtonState += 2;
    IsDown = true;
    Redraw();
}

void PlayerButtonControl::MouseDrag(int x, int y)
{
    if (inside(x, y) && !IsDown) {
        IsDown = true;
        ButtonState += 2;
    } else if (!inside(x, y) && IsDown) {
        IsDown = false;
        ButtonState -= 2;
    }
    Redraw();
}

void PlayerButtonControl::MouseUp(int x, int y)
{
    if (IsDown)
        ButtonState -= 2;
    // The look changes only once the command is done.
    if (inside(x, y))
        emit Action();
    Redraw();
    IsDown = false;
}

void PlayerButtonControl::Redraw()
{
    compose();
    // What is painted is the composed picture: until the next Redraw, any repaint (one a modal
    // window's loop makes while Action runs, say) shows this look.
    update();
}

void PlayerButtonControl::compose()
{
    QImage composed(size(), QImage::Format_ARGB32_Premultiplied);
    composed.fill(Qt::transparent);
    const QImage *picture = nullptr;
    if (ButtonState == 0)
        picture = &NormalImage;
    else if (ButtonState == 1)
        picture = &OverImage;
    else if (ButtonState == 3)
        picture = &DownImage;
    if (picture && !picture->isNull()) {
        QPainter painter(&composed);
        painter.drawImage(0, 0, *picture);
    }
    shown_ = composed;
}

void PlayerButtonControl::paintEvent(QPaintEvent *)
{
    if (shown_.size() != size())
        compose();
    QPainter painter(this);
    painter.drawImage(0, 0, shown_);
}

void PlayerButtonControl::enterEvent(QEnterEvent *)
{
    MouseEnter();
}

void PlayerButtonControl::leaveEvent(QEvent *)
{
    MouseExit();
}

void PlayerButtonControl::mousePressEvent(QMouseEvent *event)
{
    // Claimed: the drags and the release of this press come here.
    event->accept();
    MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void PlayerButtonControl::mouseMoveEvent(QMouseEvent *event)
{
    // Without tracking, moves arrive only while a button is held: the drags of a press.
    MouseDrag(event->position().toPoint().x(), event->position().toPoint().y());
}

void PlayerButtonControl::mouseReleaseEvent(QMouseEvent *event)
{
    MouseUp(event->position().toPoint().x(), event->position().toPoint().y());
}

} // namespace player
