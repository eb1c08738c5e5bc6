// The splash windows: their settings, closing by click or timer, and the picture.
#include "maker/app/Splash.h"
#include "support/MakerTest.h"

#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using maker::SplashWnd;
using maker::SplashWndPC;

namespace {

using testsupport::flushDeletes;
using SplashTest = testsupport::MakerTest;

} // namespace

TEST_F(SplashTest, PcSplashIsASmallTitledWindowClosingAfterTenSeconds)
{
    QPointer<SplashWndPC> splash = SplashWndPC::instance();
    EXPECT_EQ(splash->size(), QSize(250, 360));
    EXPECT_TRUE(splash->windowTitle().isEmpty());
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(splash->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(splash->Timer1->isSingleShot());
    EXPECT_EQ(splash->Timer1->interval(), 10000);
    EXPECT_TRUE(splash->Timer1->isActive()); // counting since the window was made
    EXPECT_EQ(SplashWndPC::instance(), splash.data());

    splash->Timer1_Action();
    flushDeletes();
    EXPECT_TRUE(splash.isNull());
}

TEST_F(SplashTest, AClickClosesEitherSplashAtOnce)
{
    const auto clickCloses = [](QDialog *splash) {
        QPointer<QDialog> watched = splash;
        splash->show();
        QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(100, 100));
        flushDeletes();
        return watched.isNull();
    };
    EXPECT_TRUE(clickCloses(SplashWndPC::instance()));
    EXPECT_TRUE(clickCloses(SplashWnd::instance()));
}

TEST_F(SplashTest, ShowModalReturnsWhenTheTimerCloses)
{
    maker::SplashWindowBase::setClosingPeriod(50);
    QPointer<SplashWndPC> splash = SplashWndPC::instance();
    maker::SplashWindowBase::setClosingPeriod(10000);
    splash->ShowModal();
    flushDeletes();
    EXPECT_TRUE(splash.isNull());
}

TEST_F(SplashTest, PcSplashStretchesItsLogoOverTheWholeWindow)
{
    QPointer<SplashWndPC> splash = SplashWndPC::instance();
    ASSERT_FALSE(splash->zantorlogoPC.isNull());

    // A two-colour picture of another size: its left half fills the left half of the window.
    QImage picture(10, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QPainter(&picture).fillRect(5, 0, 5, 40, Qt::blue);
    splash->zantorlogoPC = picture;
    const QImage shown = splash->grab().toImage();
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(247, 357), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(100, 180), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(150, 180), QColor(Qt::blue));

    // A missing picture leaves the window as it is, and it still closes as usual.
    splash->zantorlogoPC = QImage();
    const QImage empty = splash->grab().toImage();
    EXPECT_EQ(empty.pixelColor(125, 180), splash->palette().color(QPalette::Window));
    splash->Timer1_Action();
    flushDeletes();
    EXPECT_TRUE(splash.isNull());
}

TEST_F(SplashTest, TheMaskCutsTheLogoToItsOutline)
{
    QImage logo(4, 1, QImage::Format_RGB32);
    logo.fill(QColor(10, 20, 30));
    QImage mask(4, 1, QImage::Format_RGB32);
    mask.setPixelColor(0, 0, Qt::black);
    mask.setPixelColor(1, 0, Qt::white);
    mask.setPixelColor(2, 0, QColor(128, 128, 128));
    mask.setPixelColor(3, 0, Qt::black);

    const QImage cut = SplashWnd::maskedLogo(logo, mask);
    EXPECT_EQ(qAlpha(cut.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(cut.pixel(1, 0)), 0);
    EXPECT_NEAR(qAlpha(cut.pixel(2, 0)), 127, 1);
    EXPECT_EQ(QColor(cut.pixel(3, 0)).rgb(), QColor(10, 20, 30).rgb());

    EXPECT_TRUE(SplashWnd::maskedLogo(QImage(), mask).isNull());
    EXPECT_TRUE(SplashWnd::maskedLogo(logo, QImage()).isNull());
}

TEST_F(SplashTest, TransparentSplashHasItsMaskedLogoOrDrawsNothing)
{
    QPointer<SplashWnd> splash = SplashWnd::instance();
    EXPECT_EQ(splash->size(), QSize(300, 420));
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash->testAttribute(Qt::WA_TranslucentBackground));
    ASSERT_FALSE(splash->cgimage.isNull());
    // Transparent outside the logo's rounded outline, opaque inside.
    EXPECT_EQ(qAlpha(splash->cgimage.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(splash->cgimage.pixel(150, 210)), 255);

    splash->cgimage = QImage();
    QImage surface(300, 420, QImage::Format_ARGB32);
    surface.fill(Qt::transparent);
    QPainter painter(&surface);
    splash->Event_Paint(painter);
    painter.end();
    EXPECT_EQ(surface.pixel(150, 210), qRgba(0, 0, 0, 0));
    splash->close();
    flushDeletes();
}
