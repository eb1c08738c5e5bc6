#include "platform/Dialogs.h"

#include <QFileInfo>

#include <stdexcept>
#include <type_traits>
#include <utility>

namespace platform {

namespace {
DialogScript *g_activeScript = nullptr;

DialogPresenter *g_presenter = nullptr;

// Every dialog the programs show passes here; a program that installed no presenter has a
// fault that must not look like a cancelled dialog.
DialogPresenter &presenter()
{
    if (!g_presenter)
        throw std::logic_error("No dialog presenter is installed");
    return *g_presenter;
}
} // namespace

int Dialogs::showMessage(const MessageDialogSpec &spec)
{
    if (DialogScript *script = DialogScript::active())
        return script->takeMessageAnswer(spec);

    return presenter().showMessage(spec);
}

void Dialogs::showSimpleMessage(const QString &text)
{
    if (DialogScript *script = DialogScript::active()) {
        script->recordSimpleMessage(text);
        return;
    }
    presenter().showSimpleMessage(text);
}

void Dialogs::beep()
{
    if (DialogScript *script = DialogScript::active()) {
        script->recordBeep();
        return;
    }
    presenter().beep();
}

namespace {
QString runFileDialog(const FileDialogSpec &spec)
{
    if (DialogScript *script = DialogScript::active())
        return script->takeFileAnswer(spec);

    return presenter().runFileDialog(spec);
}
} // namespace

QString Dialogs::getOpenFile(const FileDialogSpec &spec)
{
    FileDialogSpec open = spec;
    open.kind = FileDialogSpec::Open;
    return runFileDialog(open);
}

QString Dialogs::getSaveFile(const FileDialogSpec &spec)
{
    FileDialogSpec save = spec;
    save.kind = FileDialogSpec::Save;
    return runFileDialog(save);
}

std::optional<Colour> Dialogs::getColour(const QString &prompt, const Colour &start)
{
    if (DialogScript *script = DialogScript::active())
        return script->takeColourAnswer(prompt);

    return presenter().pickColour(prompt, start);
}

DialogPresenter *DialogPresenter::installed()
{
    return g_presenter;
}

void DialogPresenter::install(DialogPresenter *presenter)
{
    g_presenter = presenter;
}

DialogScript::DialogScript() : previous_(g_activeScript)
{
    g_activeScript = this;
}

DialogScript::~DialogScript()
{
    g_activeScript = previous_;
}

DialogScript *DialogScript::active()
{
    return g_activeScript;
}

void DialogScript::answerMessage(int result)
{
    messageAnswers_.emplace_back(result);
}

void DialogScript::answerMessage(const QString &caption)
{
    messageAnswers_.emplace_back(caption);
}

void DialogScript::answerFile(const QString &path)
{
    fileAnswers_.push_back(path);
}

void DialogScript::whileNextFileDialog(std::function<void()> action)
{
    whileFileDialog_ = std::move(action);
}

QString DialogScript::takeFileAnswer(const FileDialogSpec &spec)
{
    fileDialogs_.push_back(spec);
    if (whileFileDialog_)
        std::exchange(whileFileDialog_, nullptr)();
    if (fileAnswers_.empty())
        return QString();
    const QString path = fileAnswers_.front();
    fileAnswers_.pop_front();
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

void DialogScript::answerColour(const Colour &colour)
{
    colourAnswers_.emplace_back(colour);
}

void DialogScript::cancelColour()
{
    colourAnswers_.emplace_back(std::nullopt);
}

std::optional<Colour> DialogScript::takeColourAnswer(const QString &prompt)
{
    colourPrompts_.push_back(prompt);
    if (colourAnswers_.empty())
        return std::nullopt;
    const std::optional<Colour> answer = colourAnswers_.front();
    colourAnswers_.pop_front();
    return answer;
}

void DialogScript::clear()
{
    messageAnswers_.clear();
    messages_.clear();
    fileAnswers_.clear();
    fileDialogs_.clear();
    whileFileDialog_ = nullptr;
    beeps_ = 0;
    colourAnswers_.clear();
    colourPrompts_.clear();
    printAnswers_.clear();
    whilePrintDialog_ = nullptr;
    printDialogs_ = 0;
    pageSetupAnswers_.clear();
    pageSetupDialogs_ = 0;
}

int DialogScript::takeMessageAnswer(const MessageDialogSpec &spec)
{
    messages_.push_back(spec);
    if (messageAnswers_.empty())
        return MessageAction;
    // Read in place: the answer is a code, or a caption that answers only with a button the
    // dialog really shows.
    const int result = std::visit(
        [&spec](const auto &answer) -> int {
            if constexpr (std::is_same_v<std::decay_t<decltype(answer)>, int>) {
                return answer;
            } else {
                if (answer == spec.actionCaption)
                    return MessageAction;
                if (spec.cancelVisible && answer == spec.cancelCaption)
                    return MessageCancel;
                if (spec.alternateVisible && answer == spec.alternateCaption)
                    return MessageAlternate;
                return MessageNone;
            }
        },
        messageAnswers_.front());
    messageAnswers_.pop_front();
    return result;
}

void DialogScript::answerPrint(const QString &pdfPath, int fromPage, int toPage)
{
    printAnswers_.push_back({pdfPath, fromPage, toPage});
}

void DialogScript::cancelPrint()
{
    printAnswers_.push_back({});
}

void DialogScript::whileNextPrintDialog(std::function<void()> action)
{
    whilePrintDialog_ = std::move(action);
}

void DialogScript::answerPageSetup(bool confirmed)
{
    pageSetupAnswers_.push_back(confirmed);
}

bool DialogScript::takePageSetupAnswer()
{
    ++pageSetupDialogs_;
    if (pageSetupAnswers_.empty())
        return true;
    const bool confirmed = pageSetupAnswers_.front();
    pageSetupAnswers_.pop_front();
    return confirmed;
}

ScriptedPrint DialogScript::takePrintAnswer()
{
    ++printDialogs_;
    if (whilePrintDialog_)
        std::exchange(whilePrintDialog_, nullptr)();
    if (printAnswers_.empty())
        return {};
    const ScriptedPrint answer = printAnswers_.front();
    printAnswers_.pop_front();
    return answer;
}

void DialogScript::recordSimpleMessage(const QString &text)
{
    MessageDialogSpec spec;
    spec.message = text;
    messages_.push_back(spec);
}

} // namespace platform
