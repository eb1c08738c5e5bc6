// The editor window as it stands after creation: its controls, settings and properties, and
// the single-instance accessor.
#include "maker/mainwindow/EditFieldCentred.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/mainwindow/Toolbar12.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RoundRectangle.h"
#include "platform/widgets/TabPanel.h"
#include "support/MakerTest.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

using maker::MainWindow1;

namespace {

class MainWindow1Test : public testsupport::MakerTest
{
protected:
    QPointer<MainWindow1> window = MainWindow1::instance();
};

// The text a control shows: a caption, a field's text, or a list's help tag.
QString controlText(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *field = qobject_cast<QLineEdit *>(w))
        return field->text();
    if (auto *button = qobject_cast<QPushButton *>(w))
        return button->text();
    if (auto *list = qobject_cast<QListWidget *>(w))
        return list->toolTip();
    if (auto *tabs = qobject_cast<platform::TabPanel *>(w))
        return tabs->tabText(0) + QLatin1Char('|') + tabs->tabText(1);
    return QString();
}

struct ControlRow
{
    const char *name;
    const char *className;
    QRect content; // place and size in the window's content area
    QString text;
    QString fontFamily; // empty: the application font
    int pixelSize;      // 0: no font of its own
    bool bold;
};

TEST_F(MainWindow1Test, ControlsHaveTheirKindPlaceTextAndFont)
{
    const QString arial = QStringLiteral("Arial");
    const ControlRow rows[] = {
        {"RoundRectangle1", "platform::RoundRectangle", QRect(20, 20, 760, 500), "", "", 0, false},
        {"TabPanel1", "platform::TabPanel", QRect(574, 73, 193, 417), "Current (0)|Unused (0)", arial, 12, false},
        {"ListBox1", "QListWidget", QRect(585, 111, 173, 360), "Double-Click to Edit Word", "", 12, false},
        {"ListBox2", "QListWidget", QRect(585, 111, 173, 360), "Double-Click to Remove", "", 12, false},
        // The two fields' text size follows their height once the window opens (see the
        // window events' tests), so it is not checked here.
        {"EFHelp", "maker::EditFieldCentred", QRect(590, 43, 160, 22), "Enter Words Here", "", 0, false},
        {"CurrentClueEF", "QLineEdit", QRect(50, 43, 500, 22), "", "", 0, false},
        {"Canvas1", "platform::Canvas", QRect(47, 73, 508, 433), "", "", 0, false},
        {"StaticText1", "QLabel", QRect(50, 23, 100, 20), "Current Clue", arial, 12, true},
        {"StaticText2", "QLabel", QRect(590, 23, 100, 20), "Word Entry", arial, 12, true},
        {"PushButton1", "QPushButton", QRect(9, 14, 62, 20), "Break", "", 0, false},
    };
    QWidget *content = window->centralWidget();
    for (const ControlRow &row : rows) {
        SCOPED_TRACE(row.name);
        auto *w = window->findChild<QWidget *>(QString::fromLatin1(row.name));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->inherits(row.className)) << w->metaObject()->className();
        EXPECT_EQ(w->mapTo(content, QPoint(0, 0)), row.content.topLeft());
        EXPECT_EQ(w->size(), row.content.size());
        EXPECT_EQ(controlText(w), row.text);
        if (row.pixelSize) {
            EXPECT_EQ(w->font().pixelSize(), row.pixelSize);
            EXPECT_EQ(w->font().bold(), row.bold);
            EXPECT_EQ(w->font().family(),
                      row.fontFamily.isEmpty() ? QApplication::font().family() : row.fontFamily);
        }
    }

    // The typed members are the named controls.
    EXPECT_EQ(window->findChild<QWidget *>("ListBox1"), window->ListBox1);
    EXPECT_EQ(window->findChild<QWidget *>("EFHelp"), window->EFHelp);
    EXPECT_EQ(window->findChild<QWidget *>("Canvas1"), window->Canvas1);
    EXPECT_EQ(window->findChild<QWidget *>("TabPanel1"), window->TabPanel1);
    EXPECT_EQ(window->findChild<QWidget *>("CurrentClueEF"), window->CurrentClueEF);

    EXPECT_EQ(window->EFHelp->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(window->CurrentClueEF->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(window->EFHelp->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(window->EFHelp->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(window->TabPanel1->currentIndex(), 0);
}

TEST_F(MainWindow1Test, ToolbarSitsInTheToolbarStrip)
{
    auto *toolbar = window->findChild<maker::Toolbar12 *>("Toolbar11");
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar, window->Toolbar11);
    EXPECT_EQ(window->toolBarArea(toolbar), Qt::TopToolBarArea);
    EXPECT_TRUE(toolbar->isVisibleTo(window));
    EXPECT_TRUE(toolbar->isEnabled());
    EXPECT_EQ(toolbar->actions().size(), 21); // seventeen tools and four separators
}

TEST_F(MainWindow1Test, TypingStopsAtEachFieldsLimit)
{
    window->EFHelp->clear();
    QTest::keyClicks(window->EFHelp, QString(30, QLatin1Char('A')));
    EXPECT_EQ(window->EFHelp->text(), QString(25, QLatin1Char('A')));

    QTest::keyClicks(window->CurrentClueEF, QString(1010, QLatin1Char('b')));
    EXPECT_EQ(window->CurrentClueEF->text().size(), 1000);
}

TEST_F(MainWindow1Test, OnlyUnusedWordsCanBeDraggedOut)
{
    EXPECT_FALSE(window->ListBox1->dragEnabled());
    EXPECT_EQ(window->ListBox1->dragDropMode(), QAbstractItemView::NoDragDrop);

    EXPECT_TRUE(window->ListBox2->dragEnabled());
    EXPECT_EQ(window->ListBox2->dragDropMode(), QAbstractItemView::DragOnly);
    EXPECT_FALSE(window->ListBox2->acceptDrops());

    // A dragged row carries its word as plain text.
    window->ListBox2->addItems({QStringLiteral("APPLE"), QStringLiteral("PEAR")});
    const QModelIndex pear = window->ListBox2->model()->index(1, 0);
    std::unique_ptr<QMimeData> data(window->ListBox2->model()->mimeData({pear}));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("PEAR"));

    for (QListWidget *list : {static_cast<QListWidget *>(window->ListBox1), static_cast<QListWidget *>(window->ListBox2)}) {
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
        EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }
}

TEST_F(MainWindow1Test, BreakButtonCanNeverBePressed)
{
    window->show();
    QPushButton *button = window->PushButton1;
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->isDefault());
    EXPECT_FALSE(button->autoDefault());
}

TEST_F(MainWindow1Test, AccessorKeepsOneOpenWindowAndMakesANewOneAfterClose)
{
    EXPECT_EQ(MainWindow1::instance(), window.data());
    int windows = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        windows += qobject_cast<MainWindow1 *>(w) != nullptr;
    EXPECT_EQ(windows, 1);

    MainWindow1 *first = window;
    first->show();
    first->close();
    // The closed window is no longer the instance, even before its deletion has run.
    QPointer<MainWindow1> second = MainWindow1::instance();
    EXPECT_NE(second.data(), first);
    testsupport::flushDeletes();
    EXPECT_TRUE(window.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(MainWindow1::instance(), second.data());
    // The new window has controls of its own.
    EXPECT_NE(second->findChild<QWidget *>("EFHelp"), nullptr);
    window = second;
}

TEST_F(MainWindow1Test, WindowSettings)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Crossword Zantor V5"));
    EXPECT_EQ(window->minimumSize(), QSize(800, 600));
    EXPECT_EQ(window->maximumSize(), QSize(1440, 960));
    // Its size comes from the screen when it opens (see the window events' tests).
    EXPECT_GE(window->width(), 800);
    EXPECT_GE(window->height(), 600);
    EXPECT_FALSE(window->isFullScreen());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    QWidget *content = window->centralWidget();
    EXPECT_TRUE(content->autoFillBackground());
    EXPECT_EQ(content->palette().color(QPalette::Window), QColor(235, 235, 235));
}

TEST_F(MainWindow1Test, PropertiesAfterCreation)
{
    // The window's opening runs the start-up defaults, which fill the direction texts.
    ASSERT_EQ(window->directionstring.ubound(), 3);
    EXPECT_EQ(window->directionstring(0), "2");
    EXPECT_EQ(window->directionstring(1), "4");
    EXPECT_EQ(window->directionstring(2), "8");
    EXPECT_TRUE(window->directionstring(3).isEmpty());
    EXPECT_THROW(window->directionstring(4), platform::IndexError);
    EXPECT_FALSE(window->nographicselected);
    EXPECT_FALSE(window->nohtmlselected);
    EXPECT_FALSE(window->noexportselected);
    EXPECT_GT(window->myID, 0); // registered with the resizing kit while opening
    EXPECT_TRUE(window->bIHaveBeenInited);
    EXPECT_EQ(window->oldwcnt, 0);
}

TEST_F(MainWindow1Test, FocusRunsFromTheListsToTheFields)
{
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(window->Canvas1->focusPolicy(), Qt::NoFocus);

    window->TabPanel1->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), window->TabPanel1->tabBar());
    const QWidget *expected[] = {window->ListBox1, window->EFHelp, window->CurrentClueEF};
    for (const QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << QApplication::focusWidget()->objectName().toStdString();
    }
}

} // namespace
