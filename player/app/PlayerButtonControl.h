#pragma once
// The player's picture push button: it shows one of its three pictures (at rest, under the
// pointer, pressed), follows the pointer and the mouse button itself, and raises Action when a
// press is released inside it. Keys never press it and it takes no focus.

#include "player/app/BuiltInPictures.h"

#include <QImage>
#include <QWidget>

namespace player {

class PlayerButtonControl : public QWidget, public ButtonPictures
{
    Q_OBJECT

public:
    explicit PlayerButtonControl(QWidget *parent = nullptr);

    // Pointer-and-press counter: +1 when the pointer enters, -1 when it leaves, +2 when the
    // press is marked down, -2 when that mark goes. 0 shows NormalImage, 1 OverImage, 3
    // DownImage; any other value shows no picture.
    int ButtonState = 0;
    // A press is under way and the pointer was last seen inside.
    bool IsDown = false;

    // The control's events, by their points relative to its top-left corner.
    void MouseEnter();
    void MouseExit();
    void MouseDown(int x, int y);
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);

    // Composes the current look into a fresh picture of the control's size and shows it.
    void Redraw();
    // What the control shows now.
    const QImage &shown() const { return shown_; }

signals:
    // A press was released inside. The pressed picture stays up while the handler runs.
    void Action();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The column x = 0 and the row y = 0 lie outside, as does anything at the width or height.
    bool inside(int x, int y) const;
    // The look ButtonState selects, in a fresh picture of the control's size.
    void compose();

    QImage shown_;
};

} // namespace player
