// The colour swatch of the control kit: placed and found by name, a press is a click, and it
// paints its colour inside a one-pixel black edge.
#include "platform/widgets/ControlKit.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform;

TEST(ColourSwatch, IsFoundByNameAndAPressIsAClick)
{
    QWidget window;
    ColourSwatch *made = kit::swatch(&window, "Rectangle9", QRect(390, 237, 20, 20));
    ColourSwatch *swatch = window.findChild<ColourSwatch *>("Rectangle9");
    ASSERT_EQ(swatch, made);
    EXPECT_EQ(swatch->geometry(), QRect(390, 237, 20, 20));
    EXPECT_EQ(swatch->colour(), (Colour{255, 255, 255})) << "white until given a colour";

    QSignalSpy clicks(swatch, &ColourSwatch::clicked);
    QTest::mousePress(swatch, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 1) << "the press itself clicks, as the swatch's mouse-down";
    QTest::mouseRelease(swatch, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mousePress(swatch, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 1);
}

TEST(ColourSwatch, PaintsItsColourInsideABlackEdge)
{
    ColourSwatch swatch;
    swatch.resize(20, 20);
    swatch.setColour({5, 190, 255});
    EXPECT_EQ(swatch.colour(), (Colour{5, 190, 255}));

    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    swatch.render(&image);
    const QColor fill(5, 190, 255);
    for (const QPoint edge : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 19), QPoint(19, 19), QPoint(10, 0), QPoint(0, 10),
                              QPoint(19, 10), QPoint(10, 19)})
        EXPECT_EQ(image.pixelColor(edge), QColor(Qt::black)) << edge.x() << "," << edge.y();
    for (const QPoint inside : {QPoint(1, 1), QPoint(10, 10), QPoint(18, 18)})
        EXPECT_EQ(image.pixelColor(inside), fill) << inside.x() << "," << inside.y();
}
