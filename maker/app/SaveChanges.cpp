#include "maker/app/SaveChanges.h"

#include "maker/model/Globals.h"

#include "platform/Canvas.h"
#include "platform/ControlKit.h"
#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace maker {

namespace {

const QString kQuestion = QStringLiteral("Save changes to your Crossword before closing?");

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

SaveChanges::SaveChanges()
{
    // Deleted later, never at once: Cancel and Save close the prompt from its own handlers.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
}

void SaveChanges::Layout()
{
    setWindowTitle(QString());
    // No close box: the prompt is left only through its three buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(400, 121);
    setSizeGripEnabled(false);
}

void SaveChanges::CreateControls()
{
    _CreateControls0();
}

void SaveChanges::_CreateControls0()
{
    Canvas1 = new platform::Canvas(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(20, 21, 52, 51);
    Canvas1->onPaint = [this](QPainter &painter) {
        painter.drawPixmap(0, 0, style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48, 48));
    };

    using namespace platform::kit;
    StaticText1 = label(this, "StaticText1", kQuestion, QRect(96, 27, 285, 22), arialFont(12, true),
                        Qt::AlignLeft | Qt::AlignTop, true);

    DontSave = button(this, "DontSave", QStringLiteral("Don't Save"), QRect(90, 84, 100, 24), systemFont(12));
    Cancel = button(this, "Cancel", QStringLiteral("Cancel"), QRect(202, 84, 85, 24), systemFont(12));
    Save = button(this, "Save", QStringLiteral("Save"), QRect(296, 84, 85, 24), systemFont(12));
    // Return always presses Save, whichever button has the focus.
    Save->setDefault(true);

    setTabOrder(DontSave, Cancel);
    setTabOrder(Cancel, Save);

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
        case platform::MessageCancel:
            Cancel_Action();
            break;
        case platform::MessageAlternate:
            DontSave_Action();
            break;
        default:
            // No button answered: Globals.ButtonPressed keeps what it held.
            break;
        }
        return;
    }

    if (parent && parentWidget() != parent)
        setParent(parent, windowFlags());
    setWindowModality(Qt::WindowModal);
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
    answered_ = true;
    close();
}

void SaveChanges::Save_Action()
{
    Globals.ButtonPressed = QStringLiteral("Save");
    answered_ = true;
    close();
}

void SaveChanges::reject()
{
    Cancel_Action();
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
