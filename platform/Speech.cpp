#include "platform/Speech.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextToSpeech>

namespace platform {

namespace {

SpeechRecorder *g_activeRecorder = nullptr;

// The one engine of the run, made on first use. It belongs to the application object, so it
// ends with it rather than after it.
QTextToSpeech *engine()
{
    static QPointer<QTextToSpeech> speech;
    static bool tried = false;
    if (!speech && !tried && QCoreApplication::instance()) {
        tried = true;
        const QStringList engines = QTextToSpeech::availableEngines();
        if (engines.isEmpty())
            return nullptr;
        const QString flite = QStringLiteral("flite");
        speech = new QTextToSpeech(engines.contains(flite) ? flite : engines.constFirst(), QCoreApplication::instance());
    }
    return speech;
}

} // namespace

QString speechText(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() <= kSpeechByteLimit)
        return text;
    // Back off from the limit to the first byte of a character (never a continuation byte
    // 10xxxxxx), which is where the last whole character ends.
    qsizetype end = kSpeechByteLimit;
    while (end > 0 && (static_cast<unsigned char>(bytes.at(end)) & 0xC0) == 0x80)
        --end;
    return QString::fromUtf8(bytes.left(end));
}

bool speechAvailable()
{
    if (SpeechRecorder *recorder = SpeechRecorder::active())
        return recorder->hasVoice();
    QTextToSpeech *speech = engine();
    // An engine that found no sound output says so from the start (as a playback error).
    return speech && speech->state() != QTextToSpeech::Error
           && speech->errorReason() == QTextToSpeech::ErrorReason::NoError && !speech->availableVoices().isEmpty();
}

void SpeakString(const QString &text)
{
    if (!speechAvailable())
        return;
    const QString spoken = speechText(text);
    if (SpeechRecorder *recorder = SpeechRecorder::active()) {
        recorder->record(spoken);
        return;
    }
    // The text goes to the engine as it is, never through a shell.
    engine()->say(spoken);
}

SpeechRecorder::SpeechRecorder(bool hasVoice) : previous_(g_activeRecorder), hasVoice_(hasVoice)
{
    g_activeRecorder = this;
}

SpeechRecorder::~SpeechRecorder()
{
    g_activeRecorder = previous_;
}

SpeechRecorder *SpeechRecorder::active()
{
    return g_activeRecorder;
}

} // namespace platform
