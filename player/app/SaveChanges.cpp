#include "player/app/SaveChanges.h"

#include "player/app/BuiltInPictures.h"
#include "player/model/Globals.h"

#include "platform/widgets/ControlKit.h"
#include "platform/SingleInstance.h"

#include <QPainter>
#include <QPushButton>

namespace player {

namespace {

platform::QuestionWindow::Layout promptLayout()
{
    using namespace platform::kit;
    platform::QuestionWindow::Layout layout;
    layout.kind = Qt::Sheet;
    layout.size = QSize(341, 121);
    layout.iconPlace = QRect(13, 13, 48, 48);
    layout.drawIcon = [icon = BuiltInPicture(QStringLiteral("Jvicon1"))](QPainter &g, QWidget &canvas) {
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.drawImage(canvas.rect(), icon);
    };
    layout.question = {QStringLiteral("Save changes to your Crossword before closing?"), QRect(83, 13, 244, 33),
                       arialFont(12, true)};
    layout.note = {QStringLiteral("All changes will be lost, click \"Don't Save\" to Quit."), QRect(83, 48, 244, 24),
                   arialFont(10)};
    const QFont font = arialFont(12);
    layout.alternate = {"DontSave", QStringLiteral("Don't Save"), QRect(13, 84, 90, 22), font};
    layout.cancel = {"Cancel", QStringLiteral("Cancel"), QRect(170, 84, 69, 22), font};
    layout.action = {"Save", QStringLiteral("Save"), QRect(258, 84, 69, 22), font};
    return layout;
}

} // namespace

SaveChanges *SaveChanges::instance()
{
    return platform::SingleInstance<SaveChanges>::getWhileThere([] { return new SaveChanges; });
}

SaveChanges::SaveChanges() : QuestionWindow(promptLayout())
{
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
    case Answer::Alternate:
        DontSave_Action();
        break;
    case Answer::Cancel:
    case Answer::None:
        // No button of the prompt answered: as when the window manager closes it.
        Cancel_Action();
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
    hide();
}

void SaveChanges::Save_Action()
{
    Globals.ButtonPressed = QStringLiteral("Save");
    hide();
}

} // namespace player
