// The player's menu bar: its tree, and each shortcut reaching its command whatever has focus.
#include "player/app/PasswordWnd.h"
#include "player/app/PlayerMenuBar.h"
#include "player/app/PlayerWnd.h"
#include "player/model/Globals.h"

#include "platform/widgets/HelpViewer.h"
#include "player/support/PlayerTest.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

using player::Globals;
using player::PlayerWnd;
using namespace playertest;

namespace {

QStringList names(const QList<QAction *> &actions)
{
    QStringList result;
    for (const QAction *action : actions)
        result << action->objectName();
    return result;
}

class MenuBarTest : public PlayerTest
{
protected:
    MenuBarTest()
    {
        window = PlayerWnd::instance();
        bar = window->findChild<player::PlayerMenuBar *>();
    }
    ~MenuBarTest() override
    {
        if (platform::HelpViewer *viewer = platform::HelpViewer::current())
            viewer->close();
    }

    QMenu *menu(const char *name) const { return bar->findChild<QMenu *>(QString::fromLatin1(name)); }

    QPointer<PlayerWnd> window;
    player::PlayerMenuBar *bar = nullptr;
};

TEST_F(MenuBarTest, ThreeMenusWithTheirSubmenusEveryItemEnabledAndUnchecked)
{
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(names(bar->actions()), (QStringList{"FileMenu", "OptionsMenu", "HelpMenu"}));
    EXPECT_EQ(bar->actions()[0]->text(), "&File");
    EXPECT_EQ(bar->actions()[1]->text(), "&Options");
    EXPECT_EQ(names(menu("FileMenu")->actions()),
              (QStringList{"FileOpen", "FileSave", "UntitledMenu2", "FilePageSetUp", "FilePrint", "UntitledMenu1", "FileQuit"}));
    EXPECT_EQ(names(menu("OptionsMenu")->actions()),
              (QStringList{"OptionsShowAnswers", "OptionsShowFirstLetter", "UntitledMenu0", "OptionsLettercase",
                           "OptionsSpeakClues"}));
    EXPECT_EQ(names(menu("OptionsLettercase")->actions()), (QStringList{"LettercaseUppercase", "LettercaseLowercase"}));
    EXPECT_EQ(names(menu("OptionsSpeakClues")->actions()), (QStringList{"SpeakCluesOff", "SpeakCluesOn"}));
    EXPECT_EQ(names(menu("HelpMenu")->actions()), (QStringList{"HelpPlayerHelp", "AppleAbout"}));
    EXPECT_EQ(bar->item("FileQuit")->menuRole(), QAction::QuitRole);
    EXPECT_EQ(bar->item("AppleAbout")->menuRole(), QAction::AboutRole);
    EXPECT_EQ(bar->item("FileClose"), nullptr);

    for (QAction *action : bar->findChildren<QAction *>()) {
        SCOPED_TRACE(action->objectName().toStdString());
        EXPECT_TRUE(action->isEnabled());
        EXPECT_FALSE(action->isCheckable());
    }
}

TEST_F(MenuBarTest, ShortcutsReachTheirCommandsWithTheFocusInAClueList)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    Globals.OpenKV(fixture("solved-4x3.qzp"));
    dialogs.clear();
    window->AcrossLBox->setFocus();
    const auto press = [this](Qt::Key key) {
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : window.data();
        QTest::keyClick(focus, key, Qt::ControlModifier);
    };

    press(Qt::Key_L);
    EXPECT_EQ(window->plettercase, 0);
    press(Qt::Key_U);
    EXPECT_EQ(window->plettercase, 1);

    press(Qt::Key_F);
    EXPECT_EQ(Globals.hints, 1);
    window->Timer2_Action();

    press(Qt::Key_A);
    QWidget *password = window->findChild<player::PasswordWnd *>();
    ASSERT_NE(password, nullptr);
    EXPECT_TRUE(password->isVisible());
    password->close();

    dialogs.clear();
    press(Qt::Key_1);
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Help"));
    if (QFileInfo(folder).isDir())
        EXPECT_NE(platform::HelpViewer::current(), nullptr);
    else
        EXPECT_EQ(shownMessages(dialogs), QStringList{"Help Not Available"});

    // Quit asks first with a puzzle loaded.
    dialogs.answerMessage(QStringLiteral("Cancel"));
    window->AcrossLBox->setFocus();
    press(Qt::Key_Q);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(Globals.gsavecrossword);
}

TEST_F(MenuBarTest, ThePlayersHelpPagesLinkOnlyToPagesThatExist)
{
    const QDir help(QStringLiteral(FIXTURES_DIR "/../../../../resources/PlayerHelp"));
    ASSERT_TRUE(help.exists(QStringLiteral("001-Overview.htm")));
    const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
    for (const QString &page : help.entryList({QStringLiteral("*.htm")})) {
        const QString text = QString::fromUtf8(readBytes(help.filePath(page)));
        for (const QRegularExpressionMatch &m : link.globalMatch(text))
            EXPECT_TRUE(help.exists(m.captured(1))) << page.toStdString() << " -> " << m.captured(1).toStdString();
    }
}

} // namespace
