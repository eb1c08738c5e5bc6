#pragma once
// The cartoon jumble's picture in its print options: the window's cartoon (its draft's
// Jumbleart) stretched to fill the canvas whatever its proportions, as the sheet frames it. A picture file dropped on it (the
// first file of the drop, of a registered picture type) replaces the picture; a file that is
// no picture leaves none, and the user is told.

#include <QImage>
#include <QWidget>

class QMimeData;

namespace maker {

class CartoonCanvas : public QWidget
{
    Q_OBJECT

public:
    // Shows and replaces picture, which outlives the canvas.
    CartoonCanvas(QWidget *parent, QImage &picture);

    // Whether a drag carries a file the canvas takes.
    static bool takes(const QMimeData *data);
    // The picture in the file becomes the cartoon and shows at once; a file holding no picture
    // we can read leaves none, with the "Graphic Error" message.
    void takePictureFile(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QImage &picture_;
};

} // namespace maker
