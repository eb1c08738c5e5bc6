// The "Puzzle Size" window: what it shows, the limits and growth OK applies with their
// messages, the shape and picture it adjusts, and the rebuild.
#include "maker/mainwindow/MainWindow1.h"
#include "maker/mainwindow/SelectAllField.h"
#include "maker/mainwindow/SetSizeWnd.h"
#include "maker/model/Globals.h"
#include "platform/Dialogs.h"
#include "support/MakerTest.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using maker::Globals;
using maker::MainWindow1;
using maker::SetSizeWnd;

namespace {

const QString kSizeMessage = QStringLiteral("Grid Size Error");
const QString kShapeMessage = QStringLiteral("Shape Error");

using testsupport::flushDeletes;

class SetSizeWndTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        main = MainWindow1::instance();
        Globals.xzone = 12;
        Globals.yzone = 9;
    }

    static void enterWords(const QStringList &words)
    {
        Globals.wcnt = 0;
        for (const QString &word : words) {
            ++Globals.wcnt;
            Globals.words(Globals.wcnt) = word;
            Globals.clues(Globals.wcnt) = QStringLiteral("Clue of ") + word;
        }
    }

    // Opens the window, types the two sizes and presses OK.
    void pressOk(const QString &width, const QString &height)
    {
        window = SetSizeWnd::instance();
        window->EditField1->setText(width);
        window->EditField2->setText(height);
        QTest::mouseClick(window->PushButton2, Qt::LeftButton);
    }

    QStringList messages() const
    {
        QStringList shown;
        for (const auto &m : dialogs.messages())
            shown << m.message;
        return shown;
    }

    QPointer<MainWindow1> main;
    QPointer<SetSizeWnd> window;
};

TEST_F(SetSizeWndTest, OpensOnThePresentSizeWithTheWidthSelected)
{
    window = SetSizeWnd::instance();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Puzzle Size"));
    EXPECT_EQ(window->size(), QSize(350, 160));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->parentWidget(), main.data());
    EXPECT_EQ(window->StaticText1->text(), QStringLiteral("HORIZONTAL (Maximum Size - 25)"));
    EXPECT_EQ(window->StaticText2->text(), QStringLiteral("VERTICAL      (Maximum Size - 20)"));
    EXPECT_EQ(window->PushButton1->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(window->PushButton2->text(), QStringLiteral("OK"));
    EXPECT_TRUE(window->PushButton2->isDefault());
    EXPECT_EQ(window->findChild<maker::SelectAllField *>("EditField1"), window->EditField1);

    EXPECT_EQ(window->EditField1->text(), QStringLiteral("12"));
    EXPECT_EQ(window->EditField2->text(), QStringLiteral("9"));
    EXPECT_EQ(window->focusWidget(), window->EditField1);
    EXPECT_EQ(window->EditField1->selectedText(), QStringLiteral("12"));

    // The same window until it closes.
    EXPECT_EQ(SetSizeWnd::instance(), window.data());
}

TEST_F(SetSizeWndTest, TheFieldsTakeTwoDigitsAtMost)
{
    window = SetSizeWnd::instance();
    window->EditField1->clear();
    QTest::keyClicks(window->EditField1, QStringLiteral("a1-b234"));
    EXPECT_EQ(window->EditField1->text(), QStringLiteral("12"));
}

TEST_F(SetSizeWndTest, OkClampsAndGrowsTheGridToTheLongestWord)
{
    struct Case
    {
        const char *name;
        QString width, height;
        QStringList words;
        int xzone, yzone;
        bool grown;
    };
    const QString twelve = QStringLiteral("ABCDEFGHIJKL");
    const QString twentyThree = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW");
    const Case cases[] = {
        {"below and above the limits", "3", "99", {}, 5, 20, false},
        {"empty fields count as 0", "", "", {}, 5, 5, false},
        {"wider than the limit", "30", "7", {}, 25, 7, false},
        {"longest word sets the height", "10", "15", {twelve, "CAT"}, 12, 15, true},
        {"longest word sets the width", "15", "10", {"CAT", twelve}, 15, 12, true},
        {"both grow", "8", "8", {twelve}, 12, 12, true},
        {"words that fit", "10", "10", {"ELEPHANT", "CAT"}, 10, 10, false},
        // Never past the grid arrays: such a word can only run across.
        {"a word longer than 20 letters", "10", "10", {twentyThree}, 23, 20, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        enterWords(c.words);
        Globals.startpos = 2;
        dialogs.clear();

        pressOk(c.width, c.height);

        EXPECT_EQ(Globals.xzone, c.xzone);
        EXPECT_EQ(Globals.yzone, c.yzone);
        EXPECT_EQ(messages().count(kSizeMessage), c.grown ? 1 : 0);
        EXPECT_EQ(Globals.startpos, c.grown ? 0 : 2);
        flushDeletes();
    }
    ASSERT_FALSE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.messages().back().explanation,
              QStringLiteral("The grid size has been adjusted to fit your largest word."));
}

TEST_F(SetSizeWndTest, AShapeStaysOnlyOnTheFullGrid)
{
    struct Case
    {
        const char *name;
        QString width, height;
        QStringList words;
        QStringList expectedMessages;
    };
    const Case cases[] = {
        {"25 x 20 keeps it", "25", "20", {"CAT"}, {}},
        {"smaller removes it", "25", "19", {"CAT"}, {kShapeMessage}},
        {"removed after the growth", "9", "9", {"ABCDEFGHIJKL"}, {kSizeMessage, kShapeMessage}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        enterWords(c.words);
        Globals.applyshape = 1;
        Globals.grid(3, 4) = 2;
        Globals.grid(25, 20) = 1;
        dialogs.clear();

        pressOk(c.width, c.height);

        EXPECT_EQ(messages(), c.expectedMessages);
        const bool kept = c.expectedMessages.isEmpty();
        EXPECT_EQ(Globals.applyshape, kept ? 1 : 0);
        if (!kept) {
            EXPECT_EQ(Globals.grid(3, 4), 0);
            EXPECT_EQ(Globals.grid(25, 20), 0);
            EXPECT_EQ(dialogs.messages().back().explanation,
                      QStringLiteral("The grid size is smaller than 25x20, the shape will be removed."));
        }
        flushDeletes();
    }
}

TEST_F(SetSizeWndTest, OkRebuildsMarksChangedSelectsTheLastWordAndCloses)
{
    enterWords({"HOUSE", "SHOE", "HORSE"});
    Globals.newbmp = 0;
    main->nographicselected = true;
    Globals.scalex = 1;
    Globals.scaley = 1;
    QPointer<SetSizeWnd> first = SetSizeWnd::instance();

    pressOk("10", "8");

    EXPECT_GT(Globals.totalwords, 0);
    EXPECT_EQ(main->ListBox1->count() + main->ListBox2->count(), 3);
    EXPECT_TRUE(Globals.gsavecrossword);
    EXPECT_TRUE(Globals.cansave);
    EXPECT_EQ(Globals.saveaction, 2);
    EXPECT_EQ(Globals.pick, Globals.totalwords);
    EXPECT_EQ(Globals.oldpick, Globals.totalwords);
    EXPECT_TRUE(Globals.showgrid);
    EXPECT_FALSE(main->nographicselected);
    // The cell positions follow the new size.
    EXPECT_EQ(Globals.gridx(1, 1), (25 - 10) * 10);

    // Closed and discarded: the next opening is a new window.
    EXPECT_NE(SetSizeWnd::instance(), first.data());
    flushDeletes();
    EXPECT_TRUE(first.isNull());
}

TEST_F(SetSizeWndTest, OkWithNoWordsLeavesNothingSelected)
{
    enterWords({});
    Globals.pick = 3;
    pressOk("7", "6");
    EXPECT_EQ(Globals.totalwords, 0);
    EXPECT_EQ(Globals.pick, 0);
    EXPECT_EQ(main->ListBox1->count(), 0);
    EXPECT_TRUE(Globals.gsavecrossword);
}

TEST_F(SetSizeWndTest, APictureIsLaidOutAgainAndGridLinesStayOff)
{
    enterWords({"CAT"});
    Globals.newbmp = 1;
    Globals.Clipart = QImage(40, 30, QImage::Format_RGB32);
    Globals.Clipart.fill(Qt::blue);
    Globals.showgrid = true;
    main->nographicselected = false;

    pressOk("25", "20");

    EXPECT_TRUE(main->nographicselected);
    EXPECT_FALSE(Globals.showgrid);
}

TEST_F(SetSizeWndTest, CancelAndTheCloseBoxChangeNothing)
{
    enterWords({"HOUSE"});
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "Cancel" : "close box");
        QPointer<SetSizeWnd> opened = SetSizeWnd::instance();
        opened->show();
        opened->EditField1->setText("20");
        opened->EditField2->setText("15");
        if (way == 0)
            QTest::mouseClick(opened->PushButton1, Qt::LeftButton);
        else
            opened->close();

        EXPECT_EQ(Globals.xzone, 12);
        EXPECT_EQ(Globals.yzone, 9);
        EXPECT_FALSE(Globals.gsavecrossword);
        EXPECT_EQ(Globals.totalwords, 0);
        EXPECT_FALSE(opened->isVisible());
        EXPECT_NE(SetSizeWnd::instance(), opened.data());
        flushDeletes();
        EXPECT_TRUE(opened.isNull());
    }
}

} // namespace
