#include "maker/chooser/CurrentWnd.h"

#include "maker/dictionarywindows/DictWnd.h"
#include "maker/model/BuiltInPictures.h"
#include "maker/model/Globals.h"
#include "maker/printoptions/PrintOptionsTable.h"
#include "maker/wordlists/PuzzleRequest.h"
#include "platform/SingleInstance.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ControlKit.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>


namespace maker {

namespace {

void openPrintOptions(PuzzleKind kind)
{
    if (kind != PuzzleKind::None)
        showPrintOptions(kind, editorWindow());
}

} // namespace

CurrentWnd *CurrentWnd::instance()
{
    return platform::SingleInstance<CurrentWnd>::get([] { return new CurrentWnd; });
}

CurrentWnd::CurrentWnd() : platform::OptionsFrame(QStringLiteral("Puzzle Request"), 481, 131)
{
    CreateControls();
    Event_Open();
}

void CurrentWnd::CreateControls()
{
    const QFont arial = platform::kit::arialFont(12);

    Canvas1 = new platform::Canvas(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(20, 21, 48, 48);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    // The hat is the canvas's backdrop; the canvas draws nothing of its own.
    Canvas1->onPaint = [hat = BuiltInPicture(QStringLiteral("haticon"))](QPainter &painter) { painter.drawImage(0, 0, hat); };

    StaticText1 = platform::kit::label(this, "StaticText1", QString(), QRect(97, 21, 368, 45),
                                       platform::kit::arialFont(12, true), Qt::AlignLeft | Qt::AlignTop, true);
    StaticText1->setTextFormat(Qt::PlainText);

    CancelButton = platform::kit::button(this, "CancelButton", QStringLiteral("Cancel"), QRect(20, 94, 80, 24), arial);
    DictionaryButton =
        platform::kit::button(this, "DictionaryButton", QStringLiteral("Dictionary"), QRect(131, 94, 100, 24), arial);
    OpenButton = platform::kit::button(this, "OpenButton", QStringLiteral("Open List"), QRect(248, 94, 100, 24), arial);
    CurrentButton =
        platform::kit::button(this, "CurrentButton", QStringLiteral("Use Current"), QRect(365, 94, 100, 24), arial);
    // Return presses Use Current (while enabled); Escape presses Cancel.
    CurrentButton->setDefault(true);

    setTabOrder(DictionaryButton, OpenButton);
    setTabOrder(OpenButton, CurrentButton);
    setTabOrder(CurrentButton, CancelButton);

    connect(CancelButton, &QPushButton::clicked, this, &CurrentWnd::CancelButton_Action);
    connect(DictionaryButton, &QPushButton::clicked, this, &CurrentWnd::DictionaryButton_Action);
    connect(OpenButton, &QPushButton::clicked, this, &CurrentWnd::OpenButton_Action);
    connect(CurrentButton, &QPushButton::clicked, this, &CurrentWnd::CurrentButton_Action);
}

void CurrentWnd::Event_Open()
{
    requested_ = Globals.worksheet;
    const RequestDisplay display = requestDisplay(Globals, requested_);
    StaticText1->setText(display.description);
    OpenButton->setEnabled(display.openList);
    CurrentButton->setEnabled(display.useCurrent);
}

void CurrentWnd::DictionaryButton_Action()
{
    const PuzzleKind kind = requested_;
    reject();
    requestFromDictionary(Globals, kind);
    DictWnd::instance()->ShowModal();
}

void CurrentWnd::OpenButton_Action()
{
    const PuzzleKind kind = requested_;
    reject();
    openPrintOptions(requestFromList(Globals, kind));
}

void CurrentWnd::CurrentButton_Action()
{
    // The kind the window shows, as for the other buttons: a kind button clicked in the chooser
    // since then is only pending until its Create.
    const PuzzleKind kind = requested_;
    reject();
    openPrintOptions(requestFromCurrent(Globals, kind));
}

void CurrentWnd::CancelButton_Action()
{
    reject();
    Globals.worksheet = PuzzleKind::Crossword;
}

void CurrentWnd::CancelBtn_Action()
{
    CancelButton_Action();
}

} // namespace maker
