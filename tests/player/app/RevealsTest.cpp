// Options > Show Answers and Show First Letter: the password window, the brief reveal and its
// end, which leaves the solver's letters as they were.
#include "player/app/PasswordWnd.h"
#include "player/app/PlayerWnd.h"
#include "player/model/Globals.h"

#include "player/support/PlayerTest.h"
#include "player/support/PuzzleFields.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

using player::Globals;
using player::PasswordWnd;
using player::PlayerWnd;
using namespace playertest;
using testsupport::flushDeletes;

namespace {

const QString kBriefly = QStringLiteral("The answers will appear briefly then be erased.");
const QString kIncorrect = QStringLiteral("That password is incorrect. Try again or ask your Teacher.");
const QString kLoadFirst = QStringLiteral("Please load a puzzle first.");

class RevealsTest : public PlayerTest
{
protected:
    RevealsTest()
    {
        window = PlayerWnd::instance();
        window->show();
        // Its password is "sesame"; the solver has typed some letters.
        Globals.OpenKV(fixture("solved-4x3.qzp"));
        dialogs.clear();
    }

    // Show Answers, then the entry typed and OK pressed; the password window as it was.
    QPointer<PasswordWnd> enter(const QString &entry)
    {
        window->_OptionsShowAnswers_Action();
        QPointer<PasswordWnd> password = window->findChild<PasswordWnd *>();
        if (password) {
            QTest::keyClicks(password->PasswordEF, entry);
            password->PushButton1->click();
        }
        return password;
    }

    bool revealing() const { return window->showsolution == 1 || Globals.hints == 1; }

    PlayerWnd *window = nullptr;
};

TEST_F(RevealsTest, WithoutAPuzzleNeitherCommandRevealsAnything)
{
    player::resetGlobals();
    window->init();
    window->_OptionsShowAnswers_Action();
    window->_OptionsShowFirstLetter_Action();
    EXPECT_EQ(shownMessages(dialogs), (QStringList{kLoadFirst, kLoadFirst}));
    EXPECT_EQ(window->findChild<PasswordWnd *>(), nullptr);
    EXPECT_FALSE(revealing());
    EXPECT_FALSE(window->Timer2->isActive());
}

TEST_F(RevealsTest, ThePasswordWindowHidesTheEntryAndAnswersItsKeys)
{
    window->_OptionsShowAnswers_Action();
    QPointer<PasswordWnd> password = window->findChild<PasswordWnd *>();
    ASSERT_TRUE(password);
    EXPECT_TRUE(password->isVisible());
    EXPECT_EQ(password->windowTitle(), "Password Request");
    EXPECT_EQ(password->windowModality(), Qt::WindowModal);
    EXPECT_EQ(password->PasswordEF->echoMode(), QLineEdit::Password);
    EXPECT_EQ(password->focusWidget(), password->PasswordEF);

    // Show Answers again brings the same window forward.
    window->_OptionsShowAnswers_Action();
    EXPECT_EQ(window->findChildren<PasswordWnd *>().size(), 1);

    // Return presses OK.
    QTest::keyClicks(password->PasswordEF, "Sesame");
    QTest::keyClick(password->PasswordEF, Qt::Key_Return);
    EXPECT_EQ(window->showsolution, 1);
    flushDeletes();
    EXPECT_FALSE(password);

    // Escape cancels: nothing is revealed, and the next window starts with an empty field.
    window->Timer2_Action();
    window->_OptionsShowAnswers_Action();
    password = window->findChild<PasswordWnd *>();
    ASSERT_TRUE(password);
    EXPECT_TRUE(password->PasswordEF->text().isEmpty());
    QTest::keyClicks(password->PasswordEF, "sesame");
    QTest::keyClick(password->PasswordEF, Qt::Key_Escape);
    flushDeletes();
    EXPECT_FALSE(password);
    EXPECT_FALSE(revealing());
}

TEST_F(RevealsTest, AnswersShowForTheAcceptedPasswordsOnly)
{
    const struct
    {
        const char *name;
        const char *setting; // nullptr: no setting
        const char *entry;
        bool accepted;
    } cases[] = {
        {"the puzzle's password", nullptr, "sesame", true},
        {"the puzzle's password in capitals", nullptr, "SESAME", true},
        {"the master word", nullptr, "TOVK", true},
        {"the master word in small letters", nullptr, "tovk", true},
        {"a blank before the password", nullptr, " sesame", false},
        {"a blank after the password", nullptr, "sesame ", false},
        {"a wrong word", nullptr, "open", false},
        {"nothing", nullptr, "", false},
        {"a changed master word", "Lantern", "lantern", true},
        {"the old word after a change", "Lantern", "TOVK", false},
        {"nothing with an empty master word", "", "", false},
        {"the puzzle's password with an empty master word", "", "sesame", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QSettings settings;
        if (c.setting)
            settings.setValue("Reveal/MasterWord", c.setting);
        else
            settings.remove("Reveal/MasterWord");
        dialogs.clear();

        QPointer<PasswordWnd> password = enter(c.entry);
        ASSERT_TRUE(password);
        if (c.accepted) {
            EXPECT_EQ(shownMessages(dialogs), QStringList{kBriefly});
            EXPECT_EQ(window->showsolution, 1);
            EXPECT_EQ(Globals.hints, 0);
            EXPECT_TRUE(window->Timer2->isActive());
            EXPECT_TRUE(window->Timer2->isSingleShot());
            EXPECT_EQ(window->Timer2->interval(), 4000);
            flushDeletes();
            EXPECT_FALSE(password);
            window->Timer2_Action();
        } else {
            // Refused: nothing shows, and the window waits for another try.
            EXPECT_EQ(shownMessages(dialogs), QStringList{kIncorrect});
            EXPECT_FALSE(revealing());
            EXPECT_FALSE(window->Timer2->isActive());
            flushDeletes();
            ASSERT_TRUE(password);
            EXPECT_TRUE(password->isVisible());
            EXPECT_TRUE(password->PasswordEF->text().isEmpty());
            EXPECT_EQ(password->focusWidget(), password->PasswordEF);
            password->PushButton2->click();
            flushDeletes();
            EXPECT_FALSE(password);
        }
    }
}

TEST_F(RevealsTest, APuzzleWithoutAPasswordOpensWithAnEmptyEntryAndTriesAreNotCounted)
{
    QPointer<PasswordWnd> password = enter("wrong");
    for (int i = 0; i < 5; ++i)
        password->PushButton1->click();
    EXPECT_EQ(shownMessages(dialogs).count(kIncorrect), 6);
    password->PushButton2->click();

    Globals.Playerpassword.clear();
    enter("");
    EXPECT_EQ(window->showsolution, 1);
}

TEST_F(RevealsTest, OneFiringEndsEveryRevealAndTheSolversLettersAreShownUnchanged)
{
    const std::vector<QString> before = snapshot();
    const bool saved = Globals.mQuitting;

    window->_OptionsShowFirstLetter_Action();
    EXPECT_EQ(Globals.hints, 1);
    EXPECT_EQ(window->showsolution, 0);
    EXPECT_TRUE(window->Timer2->isActive());
    // Again: the message comes first each time.
    window->_OptionsShowFirstLetter_Action();
    enter("sesame");
    EXPECT_EQ(shownMessages(dialogs), (QStringList{kBriefly, kBriefly, kBriefly}));
    EXPECT_EQ(window->showsolution, 1);
    EXPECT_EQ(Globals.hints, 1);

    // The timer's one firing.
    QMetaObject::invokeMethod(window->Timer2, "timeout");
    EXPECT_FALSE(revealing());
    EXPECT_FALSE(window->Timer2->isActive());
    expectSameFields(before, snapshot());
    EXPECT_EQ(Globals.mQuitting, saved);
}

} // namespace
