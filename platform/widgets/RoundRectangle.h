#pragma once
// A rounded rectangle drawn as a control: a filled shape with a border, on which other
// controls are laid out. It takes no input of its own.

#include <QColor>
#include <QSize>
#include <QWidget>

namespace platform {

class RoundRectangle : public QWidget
{
    Q_OBJECT

public:
    explicit RoundRectangle(QWidget *parent = nullptr);

    QColor fillColour() const { return fill_; }
    void setFillColour(const QColor &colour);
    QColor borderColour() const { return border_; }
    void setBorderColour(const QColor &colour);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);
    // Width and height of the ovals that round the corners.
    QSize cornerSize() const { return corner_; }
    void setCornerSize(const QSize &size);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor fill_ = Qt::white;
    QColor border_ = Qt::black;
    int borderWidth_ = 1;
    QSize corner_{16, 16};
};

} // namespace platform
