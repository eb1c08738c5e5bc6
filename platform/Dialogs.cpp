#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {
DialogScript *g_activeScript = nullptr;

QMessageBox::Icon toQtIcon(int icon)
{
    switch (icon) {
    case MessageDialogSpec::Caution:
        return QMessageBox::Warning;
    case MessageDialogSpec::Stop:
        return QMessageBox::Critical;
    default:
        return QMessageBox::Information;
    }
}
} // namespace

int Dialogs::showMessage(const MessageDialogSpec &spec)
{
    if (DialogScript *script = DialogScript::active())
        return script->takeMessageAnswer(spec);

    QMessageBox box(toQtIcon(spec.icon), QString(), spec.message);
    box.setInformativeText(spec.explanation);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton *action = box.addButton(spec.actionCaption, QMessageBox::AcceptRole);
    QPushButton *cancel = spec.cancelVisible ? box.addButton(spec.cancelCaption, QMessageBox::RejectRole) : nullptr;
    QPushButton *alternate =
        spec.alternateVisible ? box.addButton(spec.alternateCaption, QMessageBox::DestructiveRole) : nullptr;
    box.setDefaultButton(action);
    if (cancel)
        box.setEscapeButton(cancel);
    box.exec();

    QAbstractButton *pressed = box.clickedButton();
    if (pressed == action)
        return MessageAction;
    if (cancel && pressed == cancel)
        return MessageCancel;
    if (alternate && pressed == alternate)
        return MessageAlternate;
    return MessageNone;
}

void Dialogs::showSimpleMessage(const QString &text)
{
    if (DialogScript *script = DialogScript::active()) {
        script->recordSimpleMessage(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void Dialogs::beep()
{
    if (DialogScript *script = DialogScript::active()) {
        script->recordBeep();
        return;
    }
    QApplication::beep();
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

void DialogScript::clear()
{
    messageAnswers_.clear();
    messages_.clear();
    beeps_ = 0;
}

int DialogScript::takeMessageAnswer(const MessageDialogSpec &spec)
{
    messages_.push_back(spec);
    if (messageAnswers_.empty())
        return MessageAction;
    auto answer = messageAnswers_.front();
    messageAnswers_.pop_front();
    if (const int *code = std::get_if<int>(&answer))
        return *code;
    // A caption answers only with a button the dialog really shows.
    const QString caption = std::get<QString>(answer);
    if (caption == spec.actionCaption)
        return MessageAction;
    if (spec.cancelVisible && caption == spec.cancelCaption)
        return MessageCancel;
    if (spec.alternateVisible && caption == spec.alternateCaption)
        return MessageAlternate;
    return MessageNone;
}

void DialogScript::recordSimpleMessage(const QString &text)
{
    MessageDialogSpec spec;
    spec.message = text;
    messages_.push_back(spec);
}

} // namespace platform
