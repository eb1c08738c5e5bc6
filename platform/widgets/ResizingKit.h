#pragma once
// The resizing kit: a window registers its controls once, at the size it was laid out for, and
// on every later resize the kit moves and sizes each control in proportion to the window's new
// size, text sizes included when asked. The layouts are absolute (placed by hand), so nothing
// else keeps them in step with the window.
//
// A control is a named child widget (Qt's own "qt_" parts excepted) that no layout places; the
// kit finds them in the window and, below them, in unnamed plain container widgets (a tab's
// page). Toolbars, menu bars and a main window's central widget are placed by Qt's layouts
// and left alone.
//
// Instead of scaling, a control may keep its distances to chosen edges of the window (its
// anchors): anchored left and right it grows and shrinks with the window's width, right only it
// moves with the right edge, and so for top and bottom; an axis with neither edge anchored keeps
// the control's place on it. Windows that keep their controls beside their edges (a dialog whose
// buttons stay in its lower right corner) register that way.
//
// Also here: the first screen's size, which windows are fitted to when they open, with a
// stand-in screen for tests (the headless test platform has one fixed 800 x 600 screen).

#include <QRect>
#include <Qt>

class QWidget;

namespace platform {

// Records the window's present size and every control's place, size and text size; returns
// the handle to pass to ResizeWindow. A window may register more than once; each handle keeps
// its own record. The record goes when the window is destroyed.
int InitWin(QWidget *window);
// The same, with every control anchored to the given edges of the window (none: scaled in
// proportion, as above). SetAnchors then changes single controls.
int InitWin(QWidget *window, Qt::Edges anchors);
// The edges of the window the control, registered under id, keeps its distances to from now on
// (none: scaled in proportion). A control not registered under id is left alone.
void SetAnchors(int id, QWidget *control, Qt::Edges anchors);

// Lays the controls registered under id out again for the window's present size: each place
// and size scaled by the window's width and height against the registered size, and, when
// scaleText is true, each text size by the smaller of the two factors; an anchored control
// instead keeps its registered distances to its anchored edges, and its text size. An unknown handle, a
// window other than the registered one, or a registered size of zero changes nothing.
void ResizeWindow(int id, QWidget *window, bool scaleText);

// A control's text size in the layouts' unit, where one point counts as one pixel, and setting
// it. A fractional size (13.5) is kept exactly rather than rounded to whole pixels.
double TextSize(const QWidget *control);
void SetTextSize(QWidget *control, double size);

// The whole area and the available area (without panels and docks) of the first screen;
// empty when there is no screen.
QRect FirstScreenGeometry();
QRect FirstScreenAvailableGeometry();

// While an instance lives, the first screen reports these areas instead of the real ones.
class ScreenOverride
{
public:
    ScreenOverride(const QRect &geometry, const QRect &available);
    ~ScreenOverride();
    ScreenOverride(const ScreenOverride &) = delete;
    ScreenOverride &operator=(const ScreenOverride &) = delete;

private:
    ScreenOverride *previous_ = nullptr;
    QRect geometry_;
    QRect available_;

    friend QRect FirstScreenGeometry();
    friend QRect FirstScreenAvailableGeometry();
};

} // namespace platform
