// The drawing widgets: the canvas hands its events to its owner's callbacks, and the rounded
// rectangle draws a white shape inside a black border.
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RoundRectangle.h"
#include "support/MakerTest.h"

#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using CanvasTest = testsupport::MakerTest;
using RoundRectangleTest = testsupport::MakerTest;

// Hands an event straight to the widget. QApplication routes drops only to the target of a
// drag in progress, which a test cannot start without a blocking QDrag::exec.
void deliver(QWidget &widget, QEvent &event)
{
    static_cast<QObject &>(widget).event(&event);
}

TEST_F(CanvasTest, HandsPaintClicksAndDropsToItsOwner)
{
    platform::Canvas canvas;
    canvas.resize(100, 80);
    EXPECT_EQ(canvas.focusPolicy(), Qt::NoFocus);

    int paints = 0;
    canvas.onPaint = [&](QPainter &painter) {
        ++paints;
        painter.fillRect(0, 0, 10, 10, Qt::red);
    };
    const QImage picture = canvas.grab().toImage();
    EXPECT_GT(paints, 0);
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(Qt::red));

    QPoint clicked(-1, -1);
    canvas.onMouseDown = [&](QPoint at) { clicked = at; };
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(30, 40));
    EXPECT_EQ(clicked, QPoint(30, 40));

    canvas.setAcceptDrops(true);
    QMimeData data;
    data.setText(QStringLiteral("WORD"));
    QString dropped;
    canvas.onDrop = [&](const QMimeData *mime) {
        dropped = mime->text();
        return true;
    };
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    deliver(canvas, drop);
    EXPECT_EQ(dropped, QStringLiteral("WORD"));
    EXPECT_TRUE(drop.isAccepted());

    canvas.onDrop = [](const QMimeData *) { return false; };
    QDropEvent refused(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    deliver(canvas, refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST_F(CanvasTest, WithoutCallbacksEventsAreHarmless)
{
    platform::Canvas canvas;
    canvas.resize(50, 50);
    canvas.setAcceptDrops(true);
    canvas.grab();
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(5, 5));
    QMimeData data;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    deliver(canvas, drop);
    EXPECT_FALSE(drop.isAccepted());
}

TEST_F(RoundRectangleTest, DrawsAWhiteShapeInABlackBorder)
{
    platform::RoundRectangle shape;
    shape.resize(200, 100);
    shape.setBorderWidth(2);
    const QImage picture = shape.grab().toImage();
    EXPECT_EQ(picture.pixelColor(100, 50), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(0, 50), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(1, 50), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(100, 99), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(3, 50), QColor(Qt::white));
}

} // namespace
