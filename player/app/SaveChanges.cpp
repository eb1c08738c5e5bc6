#include "player/app/SaveChanges.h"

#include "player/app/BuiltInPictures.h"
#include "player/model/Globals.h"

#include "platform/Canvas.h"
#include "platform/ControlKit.h"
#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace player {

namespace {
const QString kQuestion = QStringLiteral("Save changes to your Crossword before closing?");
} // namespace

SaveChanges *SaveChanges::instance()
{
    return platform::SingleInstance<SaveChanges>::getWhileThere([] { return new SaveChanges; });
}

SaveChanges::SaveChanges()
{
    Layout();
    CreateControls();
}

void SaveChanges::Layout()
{
    setWindowTitle(QString());
    // No close, minimise or maximise box: the prompt is answered through its buttons.
    setWindowFlags(Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(341, 121);
    setSizeGripEnabled(false);
}

void SaveChanges::CreateControls()
{
    _CreateControls0();
}

void SaveChanges::_CreateControls0()
{
    using namespace platform::kit;

    Canvas1 = new platform::Canvas(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(13, 13, 48, 48);
    const QImage icon = BuiltInPicture(QStringLiteral("Jvicon1"));
    Canvas1->onPaint = [icon, this](QPainter &g) {
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.drawImage(Canvas1->rect(), icon);
    };

    StaticText1 = label(this, "StaticText1", kQuestion, QRect(83, 13, 244, 33), arialFont(12, true),
                        Qt::AlignLeft | Qt::AlignTop, true);
    StaticText2 = label(this, "StaticText2",
                        QStringLiteral("All changes will be lost, click \"Don't Save\" to Quit."),
                        QRect(83, 48, 244, 24), arialFont(10), Qt::AlignLeft | Qt::AlignTop, true);

    const QFont font = arialFont(12);
    DontSave = button(this, "DontSave", QStringLiteral("Don't Save"), QRect(13, 84, 90, 22), font);
    Cancel = button(this, "Cancel", QStringLiteral("Cancel"), QRect(170, 84, 69, 22), font);
    Save = button(this, "Save", QStringLiteral("Save"), QRect(258, 84, 69, 22), font);
    // Return presses Save whichever button has the focus; Escape presses Cancel (reject).
    Save->setDefault(true);

    connect(DontSave, &QPushButton::clicked, this, &SaveChanges::DontSave_Action);
    connect(Cancel, &QPushButton::clicked, this, &SaveChanges::Cancel_Action);
    connect(Save, &QPushButton::clicked, this, &SaveChanges::Save_Action);
}

void SaveChanges::ShowModalWithin(QWidget *parent)
{
    if (platform::DialogScript *script = platform::DialogScript::active()) {
        platform::MessageDialogSpec spec;
        spec.message = kQuestion;
        spec.actionCaption = QStringLiteral("Save");
        spec.cancelVisible = true;
        spec.cancelCaption = QStringLiteral("Cancel");
        spec.alternateVisible = true;
        spec.alternateCaption = QStringLiteral("Don't Save");
        switch (script->takeMessageAnswer(spec)) {
        case platform::MessageAction:
            Save_Action();
            break;
        case platform::MessageAlternate:
            DontSave_Action();
            break;
        default:
            // No button of the prompt answered: as when the window manager closes it.
            Cancel_Action();
            break;
        }
        return;
    }

    if (parent && parentWidget() != parent)
        setParent(parent, windowFlags());
    setWindowModality(Qt::WindowModal);
    // Hiding the prompt, as every way of answering it does, ends the modal show.
    exec();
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

void SaveChanges::reject()
{
    Cancel_Action();
}

} // namespace player
