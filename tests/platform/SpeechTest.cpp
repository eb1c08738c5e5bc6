// Speech: the cut to the speech call's byte limit, the recorder tests speak through, and the
// desktop's own engine made and asked without a recorder.
#include "platform/Speech.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Speech, TextIsCutToTheByteLimitBeforeTheFirstCharacterThatDoesNotFit)
{
    const QString e = QStringLiteral("\u00e9");       // 2 bytes
    const QString euro = QStringLiteral("\u20ac");    // 3 bytes
    const QString clef = QStringLiteral("\U0001D11E"); // 4 bytes, a surrogate pair
    const struct
    {
        const char *name;
        QString text;
        QString spoken;
    } cases[] = {
        {"empty", QString(), QString()},
        {"fits exactly", QString(255, u'a'), QString(255, u'a')},
        {"one byte over", QString(256, u'a'), QString(255, u'a')},
        {"two-byte letter across the limit", QString(254, u'a') + e + u'b', QString(254, u'a')},
        {"two-byte letter ending at the limit", QString(253, u'a') + e + u'b', QString(253, u'a') + e},
        {"three-byte sign across the limit", QString(253, u'a') + euro, QString(253, u'a')},
        {"pair across the limit", QString(252, u'a') + clef, QString(252, u'a')},
        {"pair ending at the limit", QString(251, u'a') + clef + u'b', QString(251, u'a') + clef},
        {"only wide letters", e.repeated(200), e.repeated(127)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString spoken = speechText(c.text);
        EXPECT_EQ(spoken, c.spoken);
        EXPECT_LE(spoken.toUtf8().size(), kSpeechByteLimit);
    }
}

TEST(Speech, RecorderTakesTheCutTextAndASilentOneTakesNothing)
{
    SpeechRecorder voice;
    EXPECT_TRUE(speechAvailable());
    SpeakString(QString(300, u'x'));
    {
        SpeechRecorder silent(false);
        EXPECT_EQ(SpeechRecorder::active(), &silent);
        EXPECT_FALSE(speechAvailable());
        SpeakString(QStringLiteral("Speaking Off"));
        EXPECT_TRUE(silent.spoken().isEmpty());
    }
    EXPECT_EQ(SpeechRecorder::active(), &voice);
    EXPECT_EQ(voice.spoken(), QStringList{QString(255, u'x')});
}

TEST(Speech, TheDesktopEngineCanBeAskedWhateverItHas)
{
    ASSERT_EQ(SpeechRecorder::active(), nullptr);
    // Made on first use and asked twice: with or without an engine, a voice or sound output,
    // the answer is a plain yes or no, the same both times. Nothing is spoken here: a machine
    // with a voice would be heard.
    const bool available = speechAvailable();
    EXPECT_EQ(speechAvailable(), available);
}
