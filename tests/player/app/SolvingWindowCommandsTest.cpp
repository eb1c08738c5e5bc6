// The solving window's picture buttons, its clock, drops, closing and File > Quit and Page SetUp.
#include "player/app/PlayerButtonControl.h"
#include "player/app/PlayerWnd.h"
#include "player/app/SaveChanges.h"
#include "player/model/Globals.h"
#include "player/printwindows/ReportWnd.h"

#include "support/TestSupport.h"
#include "player/support/PlayerTest.h"

#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QUrl>

using player::Globals;
using player::PlayerWnd;
using namespace playertest;

namespace {

class SolvingWindowCommandsTest : public PlayerTest
{
protected:
    SolvingWindowCommandsTest()
    {
        window = PlayerWnd::instance();
        window->show();
    }

    void openPuzzle()
    {
        Globals.OpenKV(fixture("solved-4x3.qzp"));
        dialogs.clear();
    }

    static void click(player::PlayerButtonControl *button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    }

    void tick() { QMetaObject::invokeMethod(window->Timer1, "timeout"); }

    QPointer<PlayerWnd> window;
    testsupport::TempDir dir;
};

TEST_F(SolvingWindowCommandsTest, TheButtonsCarryTheirPicturesAndTheClockRunsFromTheStart)
{
    for (auto *button : {window->Mark, window->Clear, window->Clearall, window->TimerOnOff, window->PrintXword}) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_FALSE(button->NormalImage.isNull());
        EXPECT_FALSE(button->DownImage.isNull());
        EXPECT_FALSE(button->OverImage.isNull());
        EXPECT_NE(button->NormalImage, button->DownImage);
        EXPECT_EQ(button->NormalImage.size(), button->size());
    }
    EXPECT_TRUE(window->Timer1->isActive());
    EXPECT_FALSE(window->Timer1->isSingleShot());
    EXPECT_EQ(window->Timer1->interval(), 1000);
}

TEST_F(SolvingWindowCommandsTest, TheClockShowsInTheTitleAndMarkingFreezesIt)
{
    openPuzzle();
    tick();
    EXPECT_EQ(window->windowTitle(), "Crossword Zantor V4 Player - Timer Off");

    click(window->TimerOnOff);
    tick();
    EXPECT_EQ(window->windowTitle(), "Crossword Zantor V4 Player - 0:02");
    window->ptime = 59;
    tick();
    EXPECT_EQ(window->windowTitle(), "Crossword Zantor V4 Player - 1:00");

    click(window->Mark);
    QPointer<player::ReportWnd> report = window->findChild<player::ReportWnd *>();
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->isVisible());
    EXPECT_FALSE(window->starttimer);
    tick();
    tick();
    EXPECT_EQ(window->windowTitle(), "Crossword Zantor V4 Player - 1:00");
    EXPECT_EQ(Globals.gtime, "1:00");
    report->CancelBtn_Action();
}

TEST_F(SolvingWindowCommandsTest, MarkWithoutAPuzzleOpensNothing)
{
    click(window->Mark);
    EXPECT_EQ(window->findChild<player::ReportWnd *>(), nullptr);
}

TEST_F(SolvingWindowCommandsTest, ClearTakesTheCurrentAnswerAndClearAllEverything)
{
    openPuzzle();
    // The fixture's solver has typed letters; answer 1 runs across from its start.
    const int x = Globals.listx(1);
    const int y = Globals.listy(1);
    for (int k = 0; k < Globals.list(1).size(); ++k)
        Globals.pletter(x + k, y) = Globals.letter(x + k, y);
    Globals.mQuitting = true;
    window->playpick = 1;
    window->playdir = 2;
    click(window->Clear);
    for (int k = 0; k < Globals.list(1).size(); ++k)
        EXPECT_TRUE(Globals.pletter(x + k, y).isEmpty()) << k;
    EXPECT_FALSE(Globals.mQuitting);
    EXPECT_EQ(window->playpick, 1);

    Globals.pletter(1, 1) = QStringLiteral("Z");
    Globals.pletter(4, 3) = QStringLiteral("Z");
    click(window->Clearall);
    EXPECT_TRUE(Globals.pletter(1, 1).isEmpty());
    EXPECT_TRUE(Globals.pletter(4, 3).isEmpty());
}

TEST_F(SolvingWindowCommandsTest, ADropOpensItsFirstFileAndADropWithoutFilesNothing)
{
    const QString first = dir.path(QStringLiteral("first.qzp"));
    QFile::copy(fixture("solved-4x3.qzp"), first);
    const QString second = dir.path(QStringLiteral("second.txt"));
    writeBytes(second, "not a puzzle");

    QMimeData text;
    text.setText(QStringLiteral("CAT"));
    EXPECT_FALSE(window->Event_DropObject(&text));
    EXPECT_EQ(Globals.totalwords, 0);

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
    EXPECT_TRUE(window->Event_DropObject(&files));
    EXPECT_GT(Globals.totalwords, 0);
    EXPECT_EQ(Globals.currentfile, "first.qzp");
    EXPECT_TRUE(dialogs.messages().empty());

    // A file of another kind gets the message and changes nothing.
    files.setUrls({QUrl::fromLocalFile(second)});
    EXPECT_TRUE(window->Event_DropObject(&files));
    EXPECT_EQ(shownMessages(dialogs), QStringList{"I can't open this file... is it the right format?"});
    EXPECT_EQ(Globals.currentfile, "first.qzp");
}

TEST_F(SolvingWindowCommandsTest, ClosingAsksWithAPuzzleAndCancelKeepsTheWindow)
{
    openPuzzle();
    dialogs.answerMessage(QStringLiteral("Cancel"));
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(dialogs.messages().size(), 1u);

    // A Save whose dialog was cancelled saved nothing: the window stays, and asks again.
    dialogs.answerMessage(QStringLiteral("Save"));
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());

    dialogs.answerMessage(QStringLiteral("Don't Save"));
    EXPECT_TRUE(window->close());
    EXPECT_EQ(dialogs.messages().size(), 3u);
}

TEST_F(SolvingWindowCommandsTest, SavedWorkClosesWithoutAsking)
{
    openPuzzle();
    const QString path = dir.path(QStringLiteral("work.qzp"));
    dialogs.answerMessage(QStringLiteral("Save"));
    dialogs.answerFile(path);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(SolvingWindowCommandsTest, QuitClosesTheWindowThroughTheSameCheck)
{
    // No puzzle: no question.
    window->_FileQuit_Action();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(Globals.gsavecrossword);
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(SolvingWindowCommandsTest, QuitWithAPuzzleCancelledThenNotSaved)
{
    openPuzzle();
    dialogs.answerMessage(QStringLiteral("Cancel"));
    window->_FileQuit_Action();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(Globals.mQuitting);

    dialogs.answerMessage(QStringLiteral("Don't Save"));
    window->_FileQuit_Action();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(dialogs.fileDialogs().empty());
}

TEST_F(SolvingWindowCommandsTest, PageSetUpKeepsAConfirmedSetupOnly)
{
    dialogs.answerPageSetup(false);
    window->_FilePageSetUp_Action();
    EXPECT_TRUE(Globals.settings.isEmpty());
    window->_FilePageSetUp_Action();
    EXPECT_FALSE(Globals.settings.isEmpty());
    const QString kept = Globals.settings;
    dialogs.answerPageSetup(false);
    window->_FilePageSetUp_Action();
    EXPECT_EQ(Globals.settings, kept);
    EXPECT_EQ(dialogs.pageSetupDialogs(), 3);
}

TEST_F(SolvingWindowCommandsTest, TheBackgroundIsStretchedExceptOnAScreenOfItsOwnWidth)
{
    const QSize picture(800, 567);
    const QSize content(800, 567);
    EXPECT_EQ(PlayerWnd::BackgroundPlace(800, QSize(640, 480), content), QRect(0, 0, 640, 480));
    EXPECT_EQ(PlayerWnd::BackgroundPlace(1024, QSize(640, 480), content), QRect(QPoint(0, 0), content));
    EXPECT_EQ(PlayerWnd::BackgroundPlace(1920, picture, content), QRect(QPoint(0, 0), content));
    // The window shows it behind the controls.
    const QImage grabbed = window->centralWidget()->grab().toImage();
    EXPECT_NE(grabbed.pixelColor(5, 5), window->palette().color(QPalette::Window));
}

} // namespace
