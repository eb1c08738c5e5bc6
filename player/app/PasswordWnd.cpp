#include "player/app/PasswordWnd.h"

#include "player/app/PlayerWnd.h"
#include "player/model/Globals.h"
#include "player/model/Reveals.h"

#include "platform/widgets/ControlKit.h"
#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace player {

PasswordWnd *PasswordWnd::instance()
{
    return platform::SingleInstance<PasswordWnd>::get([] { return new PasswordWnd; });
}

PasswordWnd::PasswordWnd()
{
    // Deleted later, never at once: OK and Cancel close the window from its own handlers.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    Event_Open();
}

void PasswordWnd::Layout()
{
    setWindowTitle(QStringLiteral("Password Request"));
    setWindowFlags(Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(293, 112);
    setSizeGripEnabled(false);
}

void PasswordWnd::CreateControls()
{
    _CreateControls0();
}

void PasswordWnd::_CreateControls0()
{
    using namespace platform::kit;
    const QFont font = arialFont(12);
    StaticText1 = label(this, "StaticText1", QStringLiteral("Enter Password:"), QRect(20, 31, 100, 20), font);

    PasswordEF = new QLineEdit(this);
    PasswordEF->setObjectName(QStringLiteral("PasswordEF"));
    PasswordEF->setFont(font);
    PasswordEF->setGeometry(122, 31, 150, 22);

    PushButton1 = button(this, "PushButton1", QStringLiteral("OK"), QRect(202, 77, 69, 20), font);
    PushButton2 = button(this, "PushButton2", QStringLiteral("Cancel"), QRect(121, 77, 69, 20), font);
    // Return presses OK whichever control has the focus.
    PushButton1->setDefault(true);
    setTabOrder(PasswordEF, PushButton2);
    setTabOrder(PushButton2, PushButton1);

    connect(PushButton1, &QPushButton::clicked, this, &PasswordWnd::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &PasswordWnd::PushButton2_Action);
}

void PasswordWnd::Event_Open()
{
    // Typed characters are hidden and cannot be copied out of the field.
    PasswordEF->setEchoMode(QLineEdit::Password);
}

void PasswordWnd::ShowWithin(QWidget *parent)
{
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    if (parent && parentWidget() != parent)
        setParent(parent, windowFlags());
    setWindowModality(Qt::WindowModal);
    show();
    PasswordEF->setFocus();
}

void PasswordWnd::PushButton1_Action()
{
    if (passwordAccepted(PasswordEF->text(), Globals.Playerpassword, masterWord())) {
        // The window goes first, and nothing of it is touched after: the reveal shows its
        // message while the window's deletion waits.
        close();
        PlayerWnd::instance()->RevealBriefly(true);
        return;
    }
    platform::Dialogs::showSimpleMessage(QStringLiteral("That password is incorrect. Try again or ask your Teacher."));
    PasswordEF->clear();
    PasswordEF->setFocus();
}

void PasswordWnd::PushButton2_Action()
{
    close();
}

void PasswordWnd::reject()
{
    PushButton2_Action();
}

void PasswordWnd::closeEvent(QCloseEvent *event)
{
    closed_ = true;
    // The entry leaves no trace in the window that waits for deletion.
    PasswordEF->clear();
    event->accept();
}

} // namespace player
