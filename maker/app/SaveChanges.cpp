#include "maker/app/SaveChanges.h"

#include "maker/model/Globals.h"

#include "platform/widgets/ControlKit.h"
#include "platform/SingleInstance.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace maker {

namespace {

platform::QuestionWindow::Layout promptLayout()
{
    using namespace platform::kit;
    platform::QuestionWindow::Layout layout;
    layout.size = QSize(400, 121);
    layout.iconPlace = QRect(20, 21, 52, 51);
    layout.drawIcon = [](QPainter &painter, QWidget &canvas) {
        painter.drawPixmap(0, 0, canvas.style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48, 48));
    };
    layout.question = {QStringLiteral("Save changes to your Crossword before closing?"), QRect(96, 27, 285, 22),
                       arialFont(12, true)};
    layout.alternate = {"DontSave", QStringLiteral("Don't Save"), QRect(90, 84, 100, 24), systemFont(12)};
    layout.cancel = {"Cancel", QStringLiteral("Cancel"), QRect(202, 84, 85, 24), systemFont(12)};
    layout.action = {"Save", QStringLiteral("Save"), QRect(296, 84, 85, 24), systemFont(12)};
    return layout;
}

} // namespace

SaveChanges *SaveChanges::instance()
{
    return platform::SingleInstance<SaveChanges>::get([] { return new SaveChanges; });
}

void SaveChanges::closeInstance()
{
    SaveChanges *prompt = platform::SingleInstance<SaveChanges>::existing();
    if (prompt && !prompt->closed_)
        prompt->close();
}

SaveChanges::SaveChanges() : QuestionWindow(promptLayout())
{
    // Deleted later, never at once: Cancel and Save close the prompt from its own handlers.
    setAttribute(Qt::WA_DeleteOnClose);
    DontSave = button(Answer::Alternate);
    Cancel = button(Answer::Cancel);
    Save = button(Answer::Action);
}

void SaveChanges::answered(Answer answer)
{
    switch (answer) {
    case Answer::Action:
        Save_Action();
        break;
    case Answer::Cancel:
        Cancel_Action();
        break;
    case Answer::Alternate:
        DontSave_Action();
        break;
    case Answer::None:
        // No button answered: Globals.ButtonPressed keeps what it held.
        break;
    }
}

void SaveChanges::DontSave_Action()
{
    Globals.ButtonPressed = QStringLiteral("DontSave");
    hide();
}

void SaveChanges::Cancel_Action()
{
    Globals.ButtonPressed = QStringLiteral("Cancel");
    answered_ = true;
    close();
}

void SaveChanges::Save_Action()
{
    Globals.ButtonPressed = QStringLiteral("Save");
    answered_ = true;
    close();
}

void SaveChanges::closeEvent(QCloseEvent *event)
{
    // Closed from outside while asking (the window manager): that is no answer to act on, so
    // the caller is told Cancel rather than reading an earlier answer.
    if (isVisible() && !answered_)
        Globals.ButtonPressed = QStringLiteral("Cancel");
    closed_ = true;
    event->accept();
}

} // namespace maker
