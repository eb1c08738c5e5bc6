#pragma once
// Speaking a text in the desktop's voice (text-to-speech, flite where it is installed). Each
// call speaks at most kSpeechByteLimit bytes of UTF-8 and returns at once; a new text cuts off
// the one still being spoken. Where no engine, voice or sound output exists nothing is heard
// and nothing fails. While a SpeechRecorder lives (tests), texts are recorded instead.

#include <QString>
#include <QStringList>

namespace platform {

// The most the speech call takes at once, in bytes of UTF-8.
constexpr int kSpeechByteLimit = 255;

// The text as far as it fits into kSpeechByteLimit bytes of UTF-8, cut before the first
// character that does not fit whole; a text that fits is returned as it is.
QString speechText(const QString &text);

// Speaks speechText(text); silent where speechAvailable() is false.
void SpeakString(const QString &text);

// Whether a text handed to SpeakString can be heard: an engine with a voice and sound output.
bool speechAvailable();

// While an instance lives, SpeakString records what it would speak instead of speaking, and
// speechAvailable() answers whether the recorder has a voice. Recorders nest: the newest one
// answers. A recorder without a voice records nothing, as nothing would be heard.
class SpeechRecorder
{
public:
    explicit SpeechRecorder(bool hasVoice = true);
    ~SpeechRecorder();
    SpeechRecorder(const SpeechRecorder &) = delete;
    SpeechRecorder &operator=(const SpeechRecorder &) = delete;

    static SpeechRecorder *active();

    bool hasVoice() const { return hasVoice_; }
    // The texts spoken while this recorder was active, as the voice got them.
    const QStringList &spoken() const { return spoken_; }
    void clear() { spoken_.clear(); }

    // Used by SpeakString.
    void record(const QString &text) { spoken_ << text; }

private:
    SpeechRecorder *previous_ = nullptr;
    bool hasVoice_ = true;
    QStringList spoken_;
};

} // namespace platform
