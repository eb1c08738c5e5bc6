// Options > Lettercase and Speak Clues on the solving window.
#include "player/app/PlayerWnd.h"
#include "player/model/Globals.h"

#include "player/support/PlayerTest.h"

using player::Globals;
using player::PlayerWnd;
using namespace playertest;

namespace {

using OptionsTest = PlayerTest;

TEST_F(OptionsTest, LetterCaseNeedsAPuzzleAndConvertsTheGridBothWays)
{
    PlayerWnd *window = PlayerWnd::instance();
    Globals.pletter(1, 1) = "C";
    window->_LettercaseLowercase_Action();
    EXPECT_EQ(window->plettercase, 1);
    EXPECT_EQ(Globals.pletter(1, 1), "C");

    Globals.OpenKV(fixture("solved-4x3.qzp"));
    Globals.pletter(2, 3) = "q";
    const QString typed = Globals.playwords(1);
    window->_LettercaseLowercase_Action();
    EXPECT_EQ(window->plettercase, 0);
    EXPECT_EQ(Globals.pletter(1, 1), "c");
    window->_LettercaseUppercase_Action();
    EXPECT_EQ(window->plettercase, 1);
    EXPECT_EQ(Globals.pletter(1, 1), "C");
    EXPECT_EQ(Globals.pletter(2, 3), "Q");
    EXPECT_EQ(Globals.playwords(1), typed);
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(OptionsTest, BothSpeechSwitchesAnnounceThemselvesWithOrWithoutAPuzzle)
{
    PlayerWnd *window = PlayerWnd::instance();
    window->_SpeakCluesOff_Action();
    EXPECT_FALSE(window->SpeechActive);
    window->_SpeakCluesOn_Action();
    EXPECT_TRUE(window->SpeechActive);
    window->_SpeakCluesOn_Action();
    EXPECT_EQ(speech.spoken(), (QStringList{"Speaking Off", "Clues will now be spoken.", "Clues will now be spoken."}));

    // The clue text goes to the voice cut to the speech call's limit.
    window->cluestring = QString(300, u'w');
    window->SpeakString();
    EXPECT_EQ(speech.spoken().last(), QString(255, u'w'));
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(OptionsTest, WithoutAVoiceSpeechOnSaysSoOnceAndNothingFails)
{
    platform::SpeechRecorder silent(false);
    PlayerWnd *window = PlayerWnd::instance();
    window->_SpeakCluesOn_Action();
    window->_SpeakCluesOff_Action();
    window->_SpeakCluesOn_Action();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages().front().message.contains("cannot be spoken"));
    EXPECT_TRUE(window->SpeechActive);
    EXPECT_TRUE(silent.spoken().isEmpty());
    EXPECT_TRUE(speech.spoken().isEmpty());
}

} // namespace
