#include "maker/mainwindow/DeleteWnd.h"

#include "maker/app/BuiltInPictures.h"
#include "maker/model/Globals.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

namespace maker {

namespace {

// The old text unit was one point, which the layout treats as one pixel.
QFont systemFont(int pixels, bool bold)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel *makeText(QWidget *parent, const char *name, const QString &text, const QRect &place, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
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
    static QPointer<DeleteWnd> window;
    if (!window)
        window = new DeleteWnd;
    return window;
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

    StaticText1 = makeText(this, "StaticText1", question(), QRect(100, 16, 243, 40), systemFont(12, true));
    StaticText2 = makeText(this, "StaticText2", explanation(), QRect(100, 59, 243, 40), systemFont(10, false));

    PushButton2 = new QPushButton(QStringLiteral("Cancel"), this);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->setGeometry(118, 108, 80, 24);

    PushButton1 = new QPushButton(QStringLiteral("Delete Word"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(210, 108, 120, 24);

    for (QPushButton *button : {PushButton1, PushButton2}) {
        button->setFont(systemFont(12, false));
        // Return always presses Delete Word, whichever button has the focus.
        button->setAutoDefault(false);
    }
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
