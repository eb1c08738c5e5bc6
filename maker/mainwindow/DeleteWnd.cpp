#include "maker/mainwindow/DeleteWnd.h"

#include "maker/model/BuiltInPictures.h"
#include "maker/model/Globals.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ControlKit.h"
#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace maker {

namespace {

QLabel *wrappedText(QWidget *parent, const char *name, const QString &text, const QRect &place, const QFont &font)
{
    return platform::kit::label(parent, name, text, place, font, Qt::AlignLeft | Qt::AlignTop, true);
}

} // namespace

QString DeleteWnd::question()
{
    return QStringLiteral("Do you want to DELETE the currently highlighted word from the Wordlist?");
}

QString DeleteWnd::explanation()
{
    return QStringLiteral("Deleting is not undoable and will cause the puzzle to be redrawn.");
}

DeleteWnd *DeleteWnd::instance()
{
    return platform::SingleInstance<DeleteWnd>::getWhileThere([] { return new DeleteWnd; });
}

DeleteWnd::DeleteWnd()
{
    Layout();
    CreateControls();
}

void DeleteWnd::Layout()
{
    setWindowTitle(QString());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(350, 150);
    setSizeGripEnabled(false);
}

void DeleteWnd::CreateControls()
{
    _CreateControls0();
}

void DeleteWnd::_CreateControls0()
{
    Canvas1 = new platform::Canvas(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(20, 13, 64, 64);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    Canvas1->onPaint = [this](QPainter &painter) { Canvas1_Paint(painter); };

    StaticText1 = wrappedText(this, "StaticText1", question(), QRect(100, 16, 243, 40), platform::kit::systemFont(12, true));
    StaticText2 = wrappedText(this, "StaticText2", explanation(), QRect(100, 59, 243, 40), platform::kit::systemFont(10));

    PushButton2 = platform::kit::button(this, "PushButton2", QStringLiteral("Cancel"), QRect(118, 108, 80, 24),
                                        platform::kit::systemFont(12));
    PushButton1 = platform::kit::button(this, "PushButton1", QStringLiteral("Delete Word"), QRect(210, 108, 120, 24),
                                        platform::kit::systemFont(12));
    // Return always presses Delete Word, whichever button has the focus.
    PushButton1->setDefault(true);
    setTabOrder(PushButton1, PushButton2);

    connect(PushButton1, &QPushButton::clicked, this, &DeleteWnd::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &DeleteWnd::PushButton2_Action);
}

void DeleteWnd::ShowModal()
{
    if (platform::DialogScript *script = platform::DialogScript::active()) {
        platform::MessageDialogSpec spec;
        spec.message = question();
        spec.explanation = explanation();
        spec.icon = platform::MessageDialogSpec::Caution;
        spec.actionCaption = QStringLiteral("Delete Word");
        spec.cancelVisible = true;
        spec.cancelCaption = QStringLiteral("Cancel");
        switch (script->takeMessageAnswer(spec)) {
        case platform::MessageAction:
            PushButton1_Action();
            break;
        case platform::MessageCancel:
            PushButton2_Action();
            break;
        default:
            // No button answered: Buttonpressed keeps what it held.
            break;
        }
        return;
    }

    setWindowModality(Qt::ApplicationModal);
    exec();
}

void DeleteWnd::PushButton1_Action()
{
    Globals.gsavecrossword = true;
    Globals.cansave = true;
    Globals.saveaction = 2;
    Buttonpressed = QStringLiteral("Continue");
    hide();
}

void DeleteWnd::PushButton2_Action()
{
    Buttonpressed = QStringLiteral("Cancel");
    hide();
}

void DeleteWnd::reject()
{
    PushButton2_Action();
}

void DeleteWnd::Canvas1_Paint(QPainter &painter)
{
    painter.drawImage(0, 0, BuiltInPicture(QStringLiteral("haticon")));
    // The desktop's caution icon over the lower right part of the picture.
    painter.drawPixmap(20, 30, style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
}

} // namespace maker
