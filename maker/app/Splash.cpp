#include "maker/app/Splash.h"

#include "maker/model/BuiltInPictures.h"
#include "platform/SingleInstance.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace maker {

namespace {
int g_closingPeriod = 10000;
} // namespace

// ---- Common to both splashes ----

SplashWindowBase::SplashWindowBase()
{
    setWindowTitle(QString());
    setModal(true);
    _CreateControls0();
}

void SplashWindowBase::_CreateControls0()
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(g_closingPeriod);
    connect(Timer1, &QTimer::timeout, this, &SplashWindowBase::Timer1_Action);
    Timer1->start();
}

void SplashWindowBase::setClosingPeriod(int milliseconds)
{
    g_closingPeriod = milliseconds;
}

int SplashWindowBase::closingPeriod()
{
    return g_closingPeriod;
}

void SplashWindowBase::ShowModal(QWidget *parent)
{
    if (closed_)
        return;
    // A dialog with a parent opens centred over it.
    if (parent && parentWidget() != parent)
        setParent(parent, windowFlags());
    exec();
}

void SplashWindowBase::Timer1_Action()
{
    close();
}

bool SplashWindowBase::Event_MouseDown(int, int)
{
    close();
    return false;
}

void SplashWindowBase::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    Event_MouseDown(at.x(), at.y());
}

void SplashWindowBase::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted())
        finish();
}

void SplashWindowBase::reject()
{
    QDialog::reject();
    finish();
}

void SplashWindowBase::finish()
{
    if (closed_)
        return;
    closed_ = true;
    Timer1->stop();
    // Closed from its own handlers: deleted once they have returned.
    deleteLater();
}

// ---- The stretched logo on a titled window ----

SplashWndPC *SplashWndPC::instance()
{
    return platform::SingleInstance<SplashWndPC>::get([] { return new SplashWndPC; });
}

SplashWndPC::SplashWndPC()
{
    Layout();
    zantorlogoPC = BuiltInPicture(QStringLiteral("zantorlogoPC"));
}

void SplashWndPC::Layout()
{
    // A document window with a close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(250, 360);
}

void SplashWndPC::Event_Paint(QPainter &g)
{
    if (zantorlogoPC.isNull())
        return;
    // Stretched over the whole window in both directions; the proportions are not kept.
    g.drawImage(QRect(0, 0, width(), height()), zantorlogoPC, zantorlogoPC.rect());
}

void SplashWndPC::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Event_Paint(painter);
}

// ---- The masked logo on a transparent window ----

SplashWnd *SplashWnd::instance()
{
    return platform::SingleInstance<SplashWnd>::get([] { return new SplashWnd; });
}

SplashWnd::SplashWnd()
{
    Layout();
    Event_Open();
}

void SplashWnd::Layout()
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Only what is painted shows: the window itself is fully transparent.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setFixedSize(300, 420);
}

QImage SplashWnd::maskedLogo(const QImage &logo, const QImage &mask)
{
    if (logo.isNull() || mask.isNull())
        return QImage();
    QImage image = logo.convertToFormat(QImage::Format_ARGB32);
    const QImage shades = mask.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        auto *pixels = reinterpret_cast<QRgb *>(image.scanLine(y));
        const uchar *shade = shades.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            pixels[x] = qRgba(qRed(pixels[x]), qGreen(pixels[x]), qBlue(pixels[x]), 255 - shade[x]);
    }
    return image;
}

void SplashWnd::Event_Open()
{
    cgimage = maskedLogo(BuiltInPicture(QStringLiteral("zantorlogo")),
                         BuiltInPicture(QStringLiteral("zantorlogomask")));
}

void SplashWnd::Event_Paint(QPainter &g)
{
    if (cgimage.isNull())
        return;
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.fillRect(rect(), Qt::transparent);
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(rect(), cgimage);
}

void SplashWnd::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Event_Paint(painter);
}

} // namespace maker
