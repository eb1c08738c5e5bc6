#pragma once
// Shared set-up of the menu tests: on a fresh maker, the main window as start-up leaves it, a
// temporary folder, and the puzzle states the menus are checked in.

#include "maker/app/Menu.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

#include "support/MakerTest.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QPointer>
#include <QStringList>
#include <gtest/gtest.h>

namespace menutest {

class MenuFixture : public testsupport::MakerTest
{
public:
    void SetUp() override
    {
        // The same placements on every run.
        platform::Random::seed(7);
        window = maker::MainWindow1::instance();
        window->Init();
    }

    // The menu bar serves the front window: shows the main window and makes it the active one,
    // whatever window an earlier test left in front.
    void bringWindowToFront()
    {
        window->show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Enters the words and places them as the entry field leaves a puzzle: placed, unsaved, and
    // every export available.
    void enterWords(const QStringList &words)
    {
        auto &g = maker::Globals;
        for (const QString &word : words) {
            ++g.wcnt;
            g.words(g.wcnt) = word;
            g.clues(g.wcnt) = QStringLiteral("Clue of ") + word;
        }
        g.resetwords();
        g.gsavecrossword = true;
        g.saveaction = 2;
        g.cansave = true;
        g.cansaveas = true;
        window->nohtmlselected = true;
        window->noexportselected = true;
    }

    void enterSomeWords() { enterWords({QStringLiteral("HOUSE"), QStringLiteral("SHOE"), QStringLiteral("HORSE")}); }

    // Chooses the item as the user does: the menus are brought up to date as they open, only an
    // enabled item can be chosen, and the bar updates itself once the command has run (as the
    // event loop would let it). False when the item was disabled.
    static bool choose(QAction *item)
    {
        maker::Menu::instance()->EnableMenuItems();
        if (!item || !item->isEnabled())
            return false;
        item->trigger();
        QCoreApplication::sendPostedEvents(maker::Menu::instance(), QEvent::MetaCall);
        return true;
    }

    QPointer<maker::MainWindow1> window;
    testsupport::TempDir files;
};

} // namespace menutest
