#pragma once
// A drawing area whose owner does the drawing and handles the clicks and drops: the widget
// hands each event to a callback, so the owning window keeps its handlers as its own members.
// An event without a callback is left to Qt's default handling.

#include <QPoint>
#include <QWidget>

#include <functional>

class QMimeData;
class QPainter;

namespace platform {

class Canvas : public QWidget
{
    Q_OBJECT

public:
    explicit Canvas(QWidget *parent = nullptr);

    // Draws the canvas; the painter is set up on this widget for the current paint event.
    std::function<void(QPainter &)> onPaint;
    // A mouse button went down at this point, in canvas pixels.
    std::function<void(QPoint)> onMouseDown;
    // The pointer entered the canvas.
    std::function<void()> onMouseEnter;
    // Something was dropped; answers whether the drop was taken. Drops reach the canvas only
    // once its owner has called setAcceptDrops(true).
    std::function<bool(const QMimeData *)> onDrop;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

} // namespace platform
