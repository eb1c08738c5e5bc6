// The player's save-changes prompt: its texts and keys, its answers, and the one instance that
// every closing check shows again.
#include "player/app/PlayerWnd.h"
#include "player/app/SaveChanges.h"
#include "player/model/Globals.h"

#include "player/support/PlayerTest.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using player::Globals;
using player::PlayerWnd;
using player::SaveChanges;
using namespace playertest;

namespace {

using SaveChangesTest = PlayerTest;

TEST_F(SaveChangesTest, ASheetWithTheQuestionAndThreeButtons)
{
    SaveChanges *prompt = SaveChanges::instance();
    EXPECT_EQ(prompt->size(), QSize(341, 121));
    EXPECT_TRUE(prompt->windowTitle().isEmpty());
    EXPECT_FALSE(prompt->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(prompt->StaticText1->text(), "Save changes to your Crossword before closing?");
    EXPECT_EQ(prompt->StaticText2->text(), "All changes will be lost, click \"Don't Save\" to Quit.");
    EXPECT_EQ(prompt->DontSave->text(), "Don't Save");
    EXPECT_EQ(prompt->Cancel->text(), "Cancel");
    EXPECT_EQ(prompt->Save->text(), "Save");
    EXPECT_TRUE(prompt->Save->isDefault());
}

TEST_F(SaveChangesTest, EachWayOfAnsweringHidesTheSamePrompt)
{
    const struct
    {
        const char *name;
        void (*answer)(SaveChanges *);
        const char *pressed;
    } cases[] = {
        {"Save", [](SaveChanges *p) { p->Save->click(); }, "Save"},
        {"Don't Save", [](SaveChanges *p) { p->DontSave->click(); }, "DontSave"},
        {"Cancel", [](SaveChanges *p) { p->Cancel->click(); }, "Cancel"},
        // Return presses Save whichever button has the focus; Escape presses Cancel.
        {"Return", [](SaveChanges *p) { QTest::keyClick(p->DontSave, Qt::Key_Return); }, "Save"},
        {"Escape", [](SaveChanges *p) { QTest::keyClick(p->Save, Qt::Key_Escape); }, "Cancel"},
        // The window manager's close counts as Cancel.
        {"closed", [](SaveChanges *p) { p->close(); }, "Cancel"},
    };
    PlayerWnd *window = PlayerWnd::instance();
    window->show();
    QPointer<SaveChanges> first = SaveChanges::instance();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Globals.ButtonPressed = QStringLiteral("none");
        SaveChanges *prompt = SaveChanges::instance();
        // The modal show returns once the answer has hidden the prompt.
        QTimer::singleShot(0, prompt, [prompt, &c] { c.answer(prompt); });
        prompt->setParent(window, prompt->windowFlags());
        prompt->setWindowModality(Qt::WindowModal);
        prompt->exec();
        EXPECT_EQ(Globals.ButtonPressed, c.pressed);
        EXPECT_FALSE(prompt->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(first);
        EXPECT_EQ(SaveChanges::instance(), first.data());
    }
}

TEST_F(SaveChangesTest, ScriptedAnswersReachTheHandlers)
{
    const struct
    {
        QString scripted;
        const char *pressed;
    } cases[] = {{"Save", "Save"}, {"Don't Save", "DontSave"}, {"Cancel", "Cancel"}, {"no button", "Cancel"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.scripted.toStdString());
        Globals.ButtonPressed.clear();
        dialogs.answerMessage(c.scripted);
        SaveChanges::instance()->ShowModalWithin(PlayerWnd::instance());
        EXPECT_EQ(Globals.ButtonPressed, c.pressed);
    }
}

} // namespace
