#include "platform/widgets/OptionsFrame.h"

#include <QKeyEvent>

namespace platform {

OptionsFrame::OptionsFrame(const QString &title, int width, int height, CloseBox closeBox, QWidget *parent)
    : QDialog(parent)
{
    // Deleted later, never at once: OK and Cancel close the window from its own handlers.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox == CloseBox::Shown)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setFixedSize(width, height);
    setSizeGripEnabled(false);
}

void OptionsFrame::makeModalWithin(QWidget *parent)
{
    if (parent && parentWidget() != parent)
        setParent(parent, windowFlags());
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
}

void OptionsFrame::ShowModal(QWidget *parent)
{
    makeModalWithin(parent);
    exec();
}

void OptionsFrame::CancelBtn_Action()
{
    reject();
}

void OptionsFrame::done(int result)
{
    closed_ = true;
    QDialog::done(result);
}

void OptionsFrame::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CancelBtn_Action();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace platform
