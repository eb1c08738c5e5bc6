// The resizing kit: controls keep their proportions to the window, their text sizes follow when
// asked, and nothing is ever scaled by a zero size.
#include "platform/widgets/ResizingKit.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

using namespace platform;

namespace {

QFont pixelFont(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

// A 400 x 300 window laid out by hand, with the kinds of child the kit must tell apart.
struct HandLaidWindow
{
    HandLaidWindow()
    {
        window->resize(400, 300);

        frame = new QWidget(window.get());
        frame->setObjectName("Frame");
        frame->setGeometry(10, 20, 200, 100);

        field = new QLineEdit(frame);
        field->setObjectName("Field");
        field->setGeometry(5, 10, 100, 22);
        field->setFont(pixelFont(12));

        // An unnamed holder (a tab's page) is searched; it is not moved itself.
        page = new QWidget(window.get());
        page->setGeometry(0, 150, 400, 150);
        list = new QListWidget(page);
        list->setObjectName("List");
        list->setGeometry(20, 30, 120, 90);

        // Placed by a layout: the kit leaves it where the layout puts it.
        auto *holder = new QWidget(window.get());
        holder->setObjectName("Holder");
        holder->setGeometry(250, 20, 100, 100);
        auto *layout = new QVBoxLayout(holder);
        byLayout = new QPushButton("In layout", holder);
        byLayout->setObjectName("ByLayout");
        layout->addWidget(byLayout);

        // Unnamed, and not a plain holder: neither moved nor searched.
        unnamed = new QLabel("unnamed", window.get());
        unnamed->setGeometry(300, 200, 50, 20);
        inner = new QLabel(unnamed);
        inner->setObjectName("Inner");
        inner->setGeometry(1, 1, 10, 10);
    }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget *frame;
    QLineEdit *field;
    QWidget *page;
    QListWidget *list;
    QPushButton *byLayout;
    QLabel *unnamed;
    QLabel *inner;
};

TEST(ResizingKit, ScalesPlacesAndSizesWithTheWindow)
{
    HandLaidWindow w;
    const QRect layoutPlace = w.byLayout->geometry();
    const int id = InitWin(w.window.get());
    EXPECT_GT(id, 0);

    w.window->resize(800, 450); // 2 x 1.5
    ResizeWindow(id, w.window.get(), false);

    EXPECT_EQ(w.frame->geometry(), QRect(20, 30, 400, 150));
    EXPECT_EQ(w.field->geometry(), QRect(10, 15, 200, 33));
    EXPECT_EQ(w.list->geometry(), QRect(40, 45, 240, 135));
    EXPECT_EQ(w.page->geometry(), QRect(0, 150, 400, 150));
    EXPECT_EQ(w.unnamed->geometry(), QRect(300, 200, 50, 20));
    EXPECT_EQ(w.inner->geometry(), QRect(1, 1, 10, 10));
    EXPECT_EQ(w.byLayout->geometry(), layoutPlace);
    // Without the text flag the text keeps its size.
    EXPECT_DOUBLE_EQ(TextSize(w.field), 12);

    // Back to the registered size: the registered layout, not a drift from the last one.
    w.window->resize(400, 300);
    ResizeWindow(id, w.window.get(), true);
    EXPECT_EQ(w.frame->geometry(), QRect(10, 20, 200, 100));
    EXPECT_EQ(w.field->geometry(), QRect(5, 10, 100, 22));
    EXPECT_DOUBLE_EQ(TextSize(w.field), 12);
}

TEST(ResizingKit, ScalesTextByTheSmallerFactorAndLeavesInheritedFontsAlone)
{
    HandLaidWindow w;
    const QFont inherited = w.list->font();
    const int id = InitWin(w.window.get());

    w.window->resize(900, 375); // 2.25 x 1.25
    ResizeWindow(id, w.window.get(), true);
    EXPECT_DOUBLE_EQ(TextSize(w.field), 15);
    // A control without a font of its own keeps inheriting.
    EXPECT_FALSE(w.list->testAttribute(Qt::WA_SetFont));
    EXPECT_EQ(w.list->font(), inherited);

    w.window->resize(500, 375); // 1.25 x 1.25: a fractional size stays fractional
    ResizeWindow(id, w.window.get(), true);
    EXPECT_DOUBLE_EQ(TextSize(w.field), 15);
    w.window->resize(450, 375); // 1.125
    ResizeWindow(id, w.window.get(), true);
    EXPECT_DOUBLE_EQ(TextSize(w.field), 13.5);
}

TEST(ResizingKit, LeavesAMainWindowsBarsAndCentralWidgetToItsLayout)
{
    QMainWindow window;
    window.resize(400, 300);
    auto *central = new QWidget;
    window.setCentralWidget(central);
    auto *toolbar = new QToolBar;
    toolbar->setObjectName("Toolbar");
    window.addToolBar(toolbar);
    auto *button = new QPushButton("Go", central);
    button->setObjectName("Go");
    button->setGeometry(10, 10, 80, 20);
    window.show();
    const QRect toolbarPlace = toolbar->geometry();

    const int id = InitWin(&window);
    window.resize(800, 600);
    ResizeWindow(id, &window, true);
    EXPECT_EQ(button->geometry(), QRect(20, 20, 160, 40));
    EXPECT_EQ(toolbar->geometry().topLeft(), toolbarPlace.topLeft());
    EXPECT_EQ(central->objectName(), QString());
}

TEST(ResizingKit, RefusesWhatItCannotScale)
{
    HandLaidWindow w;
    const QRect before = w.field->geometry();

    // Registered while it had no size: no proportion exists, and nothing moves.
    QWidget empty;
    empty.resize(0, 0);
    auto *child = new QLineEdit(&empty);
    child->setObjectName("Child");
    child->setGeometry(1, 2, 3, 4);
    const int emptyId = InitWin(&empty);
    empty.resize(300, 200);
    ResizeWindow(emptyId, &empty, true);
    EXPECT_EQ(child->geometry(), QRect(1, 2, 3, 4));

    const int id = InitWin(w.window.get());
    w.window->resize(800, 600);
    ResizeWindow(id + 1000, w.window.get(), true); // unknown handle
    ResizeWindow(id, &empty, true);                // another window
    ResizeWindow(id, nullptr, true);
    EXPECT_EQ(w.field->geometry(), before);
    EXPECT_EQ(InitWin(nullptr), 0);

    // A control deleted after registration is skipped.
    delete w.list;
    ResizeWindow(id, w.window.get(), true);
    EXPECT_EQ(w.field->geometry(), QRect(10, 20, 200, 44));

    // A destroyed window's record goes with it; its handle then does nothing.
    w.window.reset();
    QWidget other;
    ResizeWindow(id, &other, true);
}

// Anchored controls keep their distances to their edges, whichever way the window goes; the
// others of the same window still scale.
TEST(ResizingKit, AnchoredControlsKeepTheirDistancesToTheirEdges)
{
    struct Row
    {
        Qt::Edges anchors;
        QRect grown;  // the window 400 x 300 -> 500 x 340
        QRect shrunk; // -> 360 x 280
    };
    const QRect placed(100, 50, 80, 30);
    const Row rows[] = {
        {Qt::LeftEdge | Qt::TopEdge, placed, placed},
        {Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge, QRect(100, 50, 180, 30), QRect(100, 50, 40, 30)},
        {Qt::RightEdge | Qt::BottomEdge, QRect(200, 90, 80, 30), QRect(60, 30, 80, 30)},
        {Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge, QRect(100, 50, 180, 70), QRect(100, 50, 40, 10)},
        {Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge, QRect(100, 90, 180, 30), QRect(100, 30, 40, 30)},
        {Qt::TopEdge, placed, placed}, // neither side: keeps its place across
    };
    for (const Row &row : rows) {
        HandLaidWindow w;
        auto *control = new QPushButton(w.window.get());
        control->setObjectName("Anchored");
        control->setGeometry(placed);
        control->setFont(pixelFont(12));
        const int id = InitWin(w.window.get());
        SetAnchors(id, control, row.anchors);

        w.window->resize(500, 340);
        ResizeWindow(id, w.window.get(), true);
        EXPECT_EQ(control->geometry(), row.grown) << row.anchors.toInt();
        EXPECT_DOUBLE_EQ(TextSize(control), 12);
        // Scaled, as without anchors: 1.25 x 1.1333.
        EXPECT_EQ(w.frame->geometry(), QRect(13, 23, 250, 113));

        w.window->resize(360, 280);
        ResizeWindow(id, w.window.get(), true);
        EXPECT_EQ(control->geometry(), row.shrunk) << row.anchors.toInt();
    }
}

TEST(ResizingKit, AWindowMayAnchorAllItsControlsAndUndoOne)
{
    HandLaidWindow w;
    const int id = InitWin(w.window.get(), Qt::LeftEdge | Qt::TopEdge);
    SetAnchors(id, w.field, Qt::Edges()); // back to scaling
    SetAnchors(id + 1000, w.frame, Qt::RightEdge); // unknown handle: nothing
    w.window->resize(800, 600);
    ResizeWindow(id, w.window.get(), false);
    EXPECT_EQ(w.frame->geometry(), QRect(10, 20, 200, 100));
    EXPECT_EQ(w.list->geometry(), QRect(20, 30, 120, 90));
    EXPECT_EQ(w.field->geometry(), QRect(10, 20, 200, 44));
}

TEST(ResizingKit, TextSizesKeepFractionsAndIgnoreNonsense)
{
    QLineEdit field;
    SetTextSize(&field, 13);
    EXPECT_EQ(field.font().pixelSize(), 13);
    EXPECT_DOUBLE_EQ(TextSize(&field), 13);
    SetTextSize(&field, 13.5);
    EXPECT_NEAR(TextSize(&field), 13.5, 1e-9);
    SetTextSize(&field, 0);
    SetTextSize(&field, -4);
    SetTextSize(nullptr, 12);
    EXPECT_NEAR(TextSize(&field), 13.5, 1e-9);
}

TEST(ResizingKit, ScreenOverrideStandsInForTheFirstScreenAndNests)
{
    const QRect real = FirstScreenGeometry();
    {
        ScreenOverride big(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040));
        EXPECT_EQ(FirstScreenGeometry(), QRect(0, 0, 1920, 1080));
        EXPECT_EQ(FirstScreenAvailableGeometry(), QRect(0, 0, 1920, 1040));
        {
            ScreenOverride small(QRect(0, 0, 640, 480), QRect(0, 0, 640, 450));
            EXPECT_EQ(FirstScreenAvailableGeometry().height(), 450);
        }
        EXPECT_EQ(FirstScreenGeometry().width(), 1920);
    }
    EXPECT_EQ(FirstScreenGeometry(), real);
}

} // namespace
