// The tab panel shows the controls of its current tab only, and keeps their positions.
#include "platform/widgets/TabPanel.h"
#include "support/MakerTest.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TabPanelTest : public testsupport::MakerTest
{
protected:
    TabPanelTest()
    {
        panel.resize(200, 300);
        panel.addTab(QStringLiteral("One"));
        panel.addTab(QStringLiteral("Two"));
        first->setGeometry(10, 40, 50, 50);
        second->setGeometry(10, 40, 50, 50);
        panel.addToTab(0, first);
        panel.addToTab(1, second);
        panel.show();
    }

    platform::TabPanel panel;
    QWidget *first = new QWidget(&panel);
    QWidget *second = new QWidget(&panel);
};

TEST_F(TabPanelTest, ShowsOnlyTheCurrentTabsControls)
{
    EXPECT_EQ(panel.currentIndex(), 0);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(first->mapTo(&panel, QPoint(0, 0)), QPoint(10, 40));
    EXPECT_EQ(second->mapTo(&panel, QPoint(0, 0)), QPoint(10, 40));

    QSignalSpy changed(&panel, &platform::TabPanel::currentChanged);
    panel.setCurrentIndex(1);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);

    // A click on a tab switches too.
    QTabBar *bar = panel.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(panel.currentIndex(), 0);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
}

TEST_F(TabPanelTest, AControlHiddenByItsOwnerStaysHidden)
{
    auto *hidden = new QWidget(&panel);
    hidden->hide();
    ASSERT_TRUE(panel.addToTab(0, hidden));
    EXPECT_FALSE(hidden->isVisible());
    panel.setCurrentIndex(1);
    panel.setCurrentIndex(0);
    EXPECT_FALSE(hidden->isVisible());
}

TEST_F(TabPanelTest, IndexesOutsideTheTabsChangeNothing)
{
    panel.setCurrentIndex(5);
    panel.setCurrentIndex(-1);
    EXPECT_EQ(panel.currentIndex(), 0);
    panel.setTabText(2, QStringLiteral("Three"));
    EXPECT_EQ(panel.count(), 2);
    EXPECT_TRUE(panel.tabText(2).isEmpty());

    auto *stray = new QWidget(&panel);
    EXPECT_FALSE(panel.addToTab(2, stray));
    EXPECT_EQ(stray->parentWidget(), &panel);
    EXPECT_FALSE(panel.addToTab(0, nullptr));

    panel.setTabText(1, QStringLiteral("Unused (3)"));
    EXPECT_EQ(panel.tabText(1), QStringLiteral("Unused (3)"));
}

TEST_F(TabPanelTest, PaddingBlanksGoFirstWhenTheTabsDoNotFit)
{
    const QString padded = QStringLiteral("Current (12)     ");
    panel.setTabText(0, padded);
    QTabBar *bar = panel.tabBar();
    EXPECT_EQ(bar->tabText(0), padded); // room enough at 200 pixels

    panel.resize(bar->sizeHint().width() - 1, 300);
    EXPECT_EQ(panel.tabText(0), padded);
    EXPECT_EQ(bar->tabText(0), QStringLiteral("Current (12)"));
    EXPECT_LE(bar->geometry().right(), panel.width());
}

} // namespace
