#include "platform/widgets/ResizingKit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace platform {

namespace {

struct Control
{
    QPointer<QWidget> widget;
    QRect geometry;          // in its parent's coordinates, as registered
    double textSize = 0;     // 0: the control has no font of its own, so it is not scaled
    Qt::Edges anchors;       // none: scaled in proportion
};

struct Registration
{
    QPointer<QWidget> window;
    QSize size;
    std::vector<Control> controls;
};

std::map<int, Registration> &registry()
{
    // Never destroyed: a window destroyed late in the program's exit still finds it.
    static auto *records = new std::map<int, Registration>;
    return *records;
}

ScreenOverride *&currentOverride()
{
    static ScreenOverride *screen = nullptr;
    return screen;
}

bool isQtPart(const QWidget *widget)
{
    return widget->objectName().startsWith(QLatin1String("qt_"));
}

// Placed by its parent's layout (a main window's toolbars, menu bar and central widget).
bool placedByLayout(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    const QLayout *layout = parent ? parent->layout() : nullptr;
    if (!layout)
        return false;
    return layout->indexOf(widget) >= 0 || layout->menuBar() == widget;
}

// A widget of the plain QWidget class: a holder of controls, such as a tab's page.
bool isPlainContainer(const QWidget *widget)
{
    return widget->metaObject() == &QWidget::staticMetaObject;
}

void collect(QWidget *parent, Qt::Edges anchors, std::vector<Control> &controls)
{
    const QList<QWidget *> children = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->isWindow() || isQtPart(child))
            continue;
        const bool named = !child->objectName().isEmpty();
        if (named && !placedByLayout(child)) {
            Control control;
            control.widget = child;
            control.geometry = child->geometry();
            control.anchors = anchors;
            if (child->testAttribute(Qt::WA_SetFont))
                control.textSize = TextSize(child);
            controls.push_back(control);
        }
        // The inner parts of Qt's composite widgets (a tab bar's scroll buttons) are theirs to
        // place; only named controls and plain holders are searched for further controls.
        if (named || isPlainContainer(child))
            collect(child, anchors, controls);
    }
}

int scaled(int value, double factor)
{
    return static_cast<int>(std::lround(value * factor));
}

// One axis of an anchored control: its start and length after the window's side grew by
// growth (negative when it shrank).
std::pair<int, int> anchoredSpan(int start, int length, bool nearEdge, bool farEdge, int growth)
{
    if (nearEdge && farEdge)
        return {start, length + growth};
    if (farEdge)
        return {start + growth, length};
    return {start, length};
}

} // namespace

int InitWin(QWidget *window)
{
    return InitWin(window, Qt::Edges());
}

int InitWin(QWidget *window, Qt::Edges anchors)
{
    static int lastId = 0;
    if (!window)
        return 0;
    const int id = ++lastId;
    Registration record;
    record.window = window;
    record.size = window->size();
    collect(window, anchors, record.controls);
    registry()[id] = std::move(record);
    QObject::connect(window, &QObject::destroyed, [id] { registry().erase(id); });
    return id;
}

void SetAnchors(int id, QWidget *control, Qt::Edges anchors)
{
    const auto found = registry().find(id);
    if (found == registry().end() || !control)
        return;
    for (Control &registered : found->second.controls) {
        if (registered.widget == control)
            registered.anchors = anchors;
    }
}

void ResizeWindow(int id, QWidget *window, bool scaleText)
{
    const auto found = registry().find(id);
    if (found == registry().end() || !window || found->second.window != window)
        return;
    const Registration &record = found->second;
    // A window registered before it had a size gives no proportion to scale by.
    if (record.size.width() <= 0 || record.size.height() <= 0)
        return;

    const double fx = static_cast<double>(window->width()) / record.size.width();
    const double fy = static_cast<double>(window->height()) / record.size.height();
    const double textFactor = std::min(fx, fy);
    const int growthX = window->width() - record.size.width();
    const int growthY = window->height() - record.size.height();
    for (const Control &control : record.controls) {
        QWidget *widget = control.widget;
        if (!widget)
            continue;
        const QRect &g = control.geometry;
        if (control.anchors.toInt() != 0) {
            const Qt::Edges a = control.anchors;
            const auto [x, width] = anchoredSpan(g.x(), g.width(), a.testFlag(Qt::LeftEdge), a.testFlag(Qt::RightEdge), growthX);
            const auto [y, height] = anchoredSpan(g.y(), g.height(), a.testFlag(Qt::TopEdge), a.testFlag(Qt::BottomEdge), growthY);
            widget->setGeometry(x, y, width, height);
            continue;
        }
        widget->setGeometry(scaled(g.x(), fx), scaled(g.y(), fy), scaled(g.width(), fx), scaled(g.height(), fy));
        if (scaleText && control.textSize > 0)
            SetTextSize(widget, control.textSize * textFactor);
    }
}

double TextSize(const QWidget *control)
{
    const QFont font = control->font();
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return font.pointSizeF() * control->logicalDpiY() / 72.0;
}

void SetTextSize(QWidget *control, double size)
{
    if (!control || !(size > 0))
        return;
    QFont font = control->font();
    if (size == std::floor(size))
        font.setPixelSize(static_cast<int>(size));
    else
        // Whole pixels only come in whole numbers; a point size carries the fraction.
        font.setPointSizeF(size * 72.0 / control->logicalDpiY());
    control->setFont(font);
}

QRect FirstScreenGeometry()
{
    if (const ScreenOverride *screen = currentOverride())
        return screen->geometry_;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

QRect FirstScreenAvailableGeometry()
{
    if (const ScreenOverride *screen = currentOverride())
        return screen->available_;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

ScreenOverride::ScreenOverride(const QRect &geometry, const QRect &available)
    : previous_(currentOverride()), geometry_(geometry), available_(available)
{
    currentOverride() = this;
}

ScreenOverride::~ScreenOverride()
{
    currentOverride() = previous_;
}

} // namespace platform
