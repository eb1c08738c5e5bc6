#pragma once
// The start-up splash: the product logo, shown modally over the main window when the event loop
// starts, until a click or 10 seconds after the window was made. SplashWndPC stretches a plain
// logo over a small titled window; SplashWnd (the macOS build's) floats the logo, cut to its
// outline by a mask picture, on a transparent window. The build picks one; a missing picture
// leaves the window empty and it closes as usual.

#include <QDialog>
#include <QImage>

class QTimer;

namespace maker {

class SplashWindowBase : public QDialog
{
    Q_OBJECT

public:
    // Shows the splash modally, centred over parent, and returns once it has closed.
    void ShowModal(QWidget *parent = nullptr);

    // How long a splash made from now on stays up unless clicked (10000 ms). Tests shorten it.
    static void setClosingPeriod(int milliseconds);
    static int closingPeriod();

    // The one-shot timer that closes the splash; it starts counting when the window is made.
    QTimer *Timer1 = nullptr;

    void Timer1_Action();
    bool Event_MouseDown(int x, int y);

    // The window is closed (its deletion is pending): no longer the single instance.
    bool isClosed() const { return closed_; }

protected:
    SplashWindowBase();

    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Escape, like the close box, closes the splash.
    void reject() override;

private:
    void _CreateControls0();
    void finish();

    bool closed_ = false;
};

class SplashWndPC : public SplashWindowBase
{
    Q_OBJECT

public:
    // The open splash, else a new one.
    static SplashWndPC *instance();

    // The stretched logo; null when the picture could not be loaded (nothing is drawn).
    QImage zantorlogoPC;

    void Event_Paint(QPainter &g);

protected:
    SplashWndPC();
    void Layout();
    void paintEvent(QPaintEvent *event) override;
};

class SplashWnd : public SplashWindowBase
{
    Q_OBJECT

public:
    // The open splash, else a new one.
    static SplashWnd *instance();

    // The logo with its transparency taken from the mask; null until Event_Open has made it, and
    // null when either picture is missing.
    QImage cgimage;

    // Makes cgimage from the pictures "zantorlogo" and "zantorlogomask" (black in the mask is
    // opaque, white transparent).
    void Event_Open();
    void Event_Paint(QPainter &g);

    // The logo made transparent by the mask; null when either picture is null.
    static QImage maskedLogo(const QImage &logo, const QImage &mask);

protected:
    SplashWnd();
    void Layout();
    void paintEvent(QPaintEvent *event) override;
};

} // namespace maker
