#include "Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <type_traits>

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

namespace {
QString runFileDialog(const FileDialogSpec &spec)
{
    if (DialogScript *script = DialogScript::active())
        return script->takeFileAnswer(spec);

    QFileDialog dialog(QApplication::activeWindow(), spec.title);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setLabelText(QFileDialog::LookIn, spec.prompt.isEmpty() ? QStringLiteral("Look in:") : spec.prompt);
    if (!spec.filter.isEmpty())
        dialog.setNameFilter(spec.filter);
    const QFileInfo start(spec.initialPath);
    if (!spec.initialPath.isEmpty())
        dialog.setDirectory(start.isDir() ? start.absoluteFilePath() : start.absolutePath());
    if (spec.kind == FileDialogSpec::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(spec.suggestedName);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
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

QString DialogScript::takeFileAnswer(const FileDialogSpec &spec)
{
    fileDialogs_.push_back(spec);
    if (fileAnswers_.empty())
        return QString();
    const QString path = fileAnswers_.front();
    fileAnswers_.pop_front();
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

void DialogScript::clear()
{
    messageAnswers_.clear();
    messages_.clear();
    fileAnswers_.clear();
    fileDialogs_.clear();
    beeps_ = 0;
    printAnswers_.clear();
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

void DialogScript::recordSimpleMessage(const QString &text)
{
    MessageDialogSpec spec;
    spec.message = text;
    messages_.push_back(spec);
}

} // namespace platform
