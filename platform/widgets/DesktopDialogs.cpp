#include "platform/widgets/DesktopDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {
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

DesktopDialogs::DesktopDialogs() : previous_(DialogPresenter::installed())
{
    DialogPresenter::install(this);
}

DesktopDialogs::~DesktopDialogs()
{
    DialogPresenter::install(previous_);
}

int DesktopDialogs::showMessage(const MessageDialogSpec &spec)
{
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

void DesktopDialogs::showSimpleMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void DesktopDialogs::beep()
{
    QApplication::beep();
}

QString DesktopDialogs::runFileDialog(const FileDialogSpec &spec)
{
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

std::optional<Colour> DesktopDialogs::pickColour(const QString &prompt, const Colour &start)
{
    QColorDialog dialog(start.toQColor(), QApplication::activeWindow());
    dialog.setWindowTitle(prompt);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return Colour::fromQColor(dialog.selectedColor());
}

} // namespace platform
