#include "maker/printoptions/CartoonJumbleWnd.h"

#include "maker/model/Globals.h"
#include "maker/model/GraphicFileDialog.h"
#include "maker/printoptions/CartoonCanvas.h"
#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"
#include "platform/widgets/ControlKit.h"
#include "platform/widgets/RoundRectangle.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace maker {

namespace {

constexpr int kCaptionLimit = 200;

// The clip art beside the program, or the home folder where there is none.
QString clipArtFolder()
{
    const QDir beside(QCoreApplication::applicationDirPath());
    return beside.exists(QStringLiteral("ClipArt")) ? beside.filePath(QStringLiteral("ClipArt")) : QDir::homePath();
}

} // namespace

CartoonJumbleWnd *CartoonJumbleWnd::instance()
{
    return platform::SingleInstance<CartoonJumbleWnd>::get([] { return new CartoonJumbleWnd; });
}

CartoonJumbleWnd::CartoonJumbleWnd() : JumbleOptions(QStringLiteral("Cartoon Jumble Printing Options"), 625, 467)
{
    using namespace platform::kit;

    createJumbleControls({
        {QRect(205, 208, 154, 161), QRect(227, 235, 116, 20), QRect(229, 266, 80, 20), QRect(229, 287, 80, 20),
         QRect(229, 332, 65, 20), QRect(35, 428, 80, 24), QRect(443, 427, 69, 24), QRect(524, 427, 69, 24), 74},
        QStringLiteral("Not all words in the list will satisfy the conditions needed to create the Cartoon Jumble. "
                       "Use the \"Test Word\" button to check. Make your selections clicking the buttons below and "
                       "then click OK. "),
        QRect(31, 21, 566, 36),
        QRect(38, 74, 442, 16),
        QRect(31, 92, 562, 22),
        QRect(38, 124, 442, 16),
        QRect(31, 142, 562, 48),
        QRect(229, 310, 114, 20),
        "Enter/Edit Jumble Clue:",
        QRect(380, 196, 135, 20),
        "ClueEF",
        QRect(378, 218, 215, 67),
        QRect(73, 392, 120, 20),
        QRect(205, 392, 154, 20),
        QRect(378, 393, 215, 19),
        "TestBtn",
        QRect(351, 427, 80, 24),
    });
    ClueEF = ClueField;
    PushButton1->setObjectName(QStringLiteral("OKBtn"));
    PushButton2->setObjectName(QStringLiteral("CancelBtn"));
    PreviewBtn->setFont(controlFont());

    Rectangle1 = new platform::RoundRectangle(this);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    Rectangle1->setGeometry(34, 218, 152, 160);
    Rectangle1->setFillColour(Qt::white);
    Rectangle1->setBorderColour(Qt::black);
    Rectangle1->setBorderWidth(1);
    Rectangle1->setCornerSize(QSize(0, 0));
    Canvas = new CartoonCanvas(this, draft().Jumbleart);
    Canvas->setGeometry(35, 219, 150, 158);

    StaticText7 = label(this, "StaticText7", QStringLiteral("Enter Cartoon Caption:"), QRect(380, 292, 135, 20),
                        controlFont(true));
    CaptionEF = options::textArea(this, "CaptionEF", QRect(378, 314, 215, 67), controlFont());
    options::limitTyping(CaptionEF, kCaptionLimit);

    LoadBtn = button(this, "LoadBtn", QStringLiteral("Load Graphic"), QRect(146, 427, 100, 24), controlFont());
    ClearBtn = button(this, "ClearBtn", QStringLiteral("Clear"), QRect(258, 427, 80, 24), controlFont());
    connect(LoadBtn, &QPushButton::clicked, this, &CartoonJumbleWnd::LoadBtn_Action);
    connect(ClearBtn, &QPushButton::clicked, this, &CartoonJumbleWnd::ClearBtn_Action);

    bindControls(bindings());
    Event_Open();
}

const options::Bindings<CartoonJumbleWnd> &CartoonJumbleWnd::bindings()
{
    // The caption starts empty at every opening; OK stores it.
    static const options::Bindings<CartoonJumbleWnd> table = [] {
        options::Bindings<CartoonJumbleWnd> rows;
        bindJumbleRows(rows, "ClueEF");
        rows.bindText("CaptionEF", &GlobalsModule::Caption).storeOnly();
        rows.commits(&GlobalsModule::Jumbleart);
        return rows;
    }();
    return table;
}

void CartoonJumbleWnd::loadControls()
{
    WordPuzzleOptions::loadControls();
    showWordList();
    // The draft's cartoon, which may not be the one shown before this opening.
    Canvas->update();
}

void CartoonJumbleWnd::LoadBtn_Action()
{
    const QString path = platform::Dialogs::getOpenFile(graphicFileDialog(clipArtFolder()));
    if (path.isEmpty())
        return;
    Canvas->takePictureFile(path);
}

void CartoonJumbleWnd::ClearBtn_Action()
{
    draft().Jumbleart = QImage();
    Canvas->update();
}

} // namespace maker
