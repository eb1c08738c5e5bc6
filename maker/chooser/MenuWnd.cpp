#include "maker/chooser/MenuWnd.h"

#include "maker/model/BuiltInPictures.h"
#include "maker/chooser/CurrentWnd.h"
#include "maker/model/ChooserKinds.h"
#include "maker/model/Globals.h"
#include "maker/printoptions/PrintOptionsTable.h"
#include "platform/SingleInstance.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ControlKit.h"
#include "platform/widgets/RoundRectangle.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <array>

namespace maker {

namespace {

using formats::PuzzleKind;
using platform::kit::systemFont;

// The four groups from top to bottom, each with its three kinds from left to right. The
// buttons stand at the same window columns in every group, a little below the group's top.
struct KindGroup
{
    QGroupBox *MenuWnd::*box;
    const char *name;
    const char *caption;
    int top;
    int buttonTop;
    std::array<PuzzleKind, 3> kinds;
};

const KindGroup kGroups[] = {
    {&MenuWnd::GroupBox1, "GroupBox1", "Crosswords", 57, 82,
     {PuzzleKind::Communicative, PuzzleKind::Clueless, PuzzleKind::NoPeeky}},
    {&MenuWnd::GroupBox2, "GroupBox2", "Find-A-Word", 159, 184,
     {PuzzleKind::FindAWord, PuzzleKind::ClueFindAWord, PuzzleKind::CircleFindAWord}},
    {&MenuWnd::GroupBox4, "GroupBox4", "Jumble", 260, 284,
     {PuzzleKind::WordJumble, PuzzleKind::ClueJumble, PuzzleKind::CartoonJumble}},
    {&MenuWnd::GroupBox3, "GroupBox3", "Miscellaneous", 361, 386,
     {PuzzleKind::WordMatch, PuzzleKind::CodeWords, PuzzleKind::WordDefinitions}},
};

const int kGroupLeft = 20;
const int kButtonLefts[] = {33, 99, 165};

const QRect kPreviewPlace(267, 68, 267, 377);
const QRect kRoundRectanglePlace(253, 57, 294, 401);

} // namespace

MenuWnd *MenuWnd::instance()
{
    return platform::SingleInstance<MenuWnd>::get([] { return new MenuWnd; });
}

void MenuWnd::ShowOnKind(PuzzleKind kind)
{
    Globals.Pworksheet = kind;
    Globals.Puzzleshape = 0;
    // A chooser made now shows the kind as it opens; one already open shows it again here.
    if (MenuWnd *open = platform::SingleInstance<MenuWnd>::existing(); open && !open->isClosed())
        open->OpeningDisplay();
    ShowAsItIs();
}

void MenuWnd::ShowAsItIs()
{
    MenuWnd *chooser = instance();
    chooser->show();
    chooser->raise();
    chooser->activateWindow();
}

MenuWnd::MenuWnd()
{
    // Deleted later, never at once, once the user has closed it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Crossword Zantor Puzzles"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(800, 512);
    CreateControls();
    // Centred on the window in front, normally the main window.
    if (QWidget *over = QApplication::activeWindow())
        move(over->frameGeometry().center() - rect().center());
    Event_Open();
    show();
}

void MenuWnd::CreateControls()
{
    using platform::kit::label;

    StaticText1 = label(this, "StaticText1",
                        QStringLiteral("Click on the type of puzzle you would like to create to see a preview and "
                                       "description and then click the create button. If you close this window you "
                                       "will be ready to create a standard crossword."),
                        QRect(20, 14, 760, 38), systemFont(12), Qt::AlignHCenter | Qt::AlignTop, true);

    createKindButtons();

    TitleEF = new QLineEdit(this);
    TitleEF->setObjectName(QStringLiteral("TitleEF"));
    TitleEF->setGeometry(568, 57, 212, 22);
    TitleEF->setFont(systemFont(12));
    TitleEF->setAlignment(Qt::AlignCenter);
    TitleEF->setAttribute(Qt::WA_MacShowFocusRect, false);

    RoundRectangle1 = new platform::RoundRectangle(this);
    RoundRectangle1->setObjectName(QStringLiteral("RoundRectangle1"));
    RoundRectangle1->setGeometry(kRoundRectanglePlace);

    PreviewCanvas = new platform::Canvas(RoundRectangle1);
    PreviewCanvas->setObjectName(QStringLiteral("PreviewCanvas"));
    PreviewCanvas->setGeometry(kPreviewPlace.translated(-kRoundRectanglePlace.topLeft()));
    PreviewCanvas->setFocusPolicy(Qt::NoFocus);
    PreviewCanvas->onPaint = [this](QPainter &g) { PreviewCanvas_Paint(g); };
    backdrop_ = BuiltInPicture(QStringLiteral("QZPreview14"));

    CreateBBtn = platform::kit::button(this, "CreateBBtn", QStringLiteral("Create"), QRect(690, 470, 90, 22),
                                       systemFont(12));
    connect(CreateBBtn, &QPushButton::clicked, this, &MenuWnd::CreateBBtn_Action);
    CancelBBtn = platform::kit::button(this, "CancelBBtn", QStringLiteral("Cancel"), QRect(588, 470, 90, 22),
                                       systemFont(12));
    connect(CancelBBtn, &QPushButton::clicked, this, &MenuWnd::CancelBBtn_Action);

    DescriptionEF = new QPlainTextEdit(this);
    DescriptionEF->setObjectName(QStringLiteral("DescriptionEF"));
    DescriptionEF->setGeometry(568, 91, 212, 367);
    DescriptionEF->setFont(systemFont(12));
    DescriptionEF->setReadOnly(true);
    DescriptionEF->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DescriptionEF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    StaticText2 = label(this, "StaticText2", QStringLiteral("Current File:"), QRect(26, 470, 83, 20), systemFont(12));
    StaticText3 = label(this, "StaticText3", QStringLiteral("Nil"), QRect(114, 470, 281, 20), systemFont(12));
    // A file's name is shown as it is, never read as markup.
    StaticText3->setTextFormat(Qt::PlainText);
}

void MenuWnd::createKindButtons()
{
    const QIcon icon(QPixmap::fromImage(BuiltInPicture(QStringLiteral("Extra"))));
    for (const KindGroup &group : kGroups) {
        QGroupBox *box = platform::kit::groupBox(this, group.name, QLatin1String(group.caption),
                                                 QRect(kGroupLeft, group.top, 212, 93), systemFont(12));
        this->*group.box = box;
        for (std::size_t i = 0; i < group.kinds.size(); ++i) {
            const PuzzleKind kind = group.kinds[i];
            const ChooserKindRow *row = chooserKindOf(kind);
            auto *button = new QToolButton(box);
            button->setObjectName(QLatin1String(row->button));
            // Placed in the window's coordinates, inside the group.
            button->setGeometry(kButtonLefts[i] - kGroupLeft, group.buttonTop - group.top, 54, 61);
            button->setText(QLatin1String(row->caption));
            button->setToolTip(QLatin1String(row->helpTag));
            button->setIcon(icon);
            button->setIconSize(icon.availableSizes().value(0, QSize(32, 32)));
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            button->setFont(platform::kit::arialFont(10));
            button->setFocusPolicy(Qt::NoFocus);
            button->setCheckable(true);
            // A click on the pressed button toggles it off; resetbuttons presses it again.
            connect(button, &QToolButton::clicked, this, [this, kind] { BevelButton_Action(kind); });
            kindButtons_.emplace_back(kind, button);
        }
    }
}

QToolButton *MenuWnd::kindButton(PuzzleKind kind) const
{
    for (const auto &[buttonKind, button] : kindButtons_) {
        if (buttonKind == kind)
            return button;
    }
    return nullptr;
}

void MenuWnd::Event_Open()
{
    OpeningDisplay();
    StaticText3->setText(Globals.currentdir.isEmpty() ? QStringLiteral("Nil") : QFileInfo(Globals.currentdir).fileName());
}

void MenuWnd::OpeningDisplay()
{
    if (const std::optional<ChooserDisplay> display = openingDisplay(Globals.Pworksheet))
        showKind(*display);
    markPendingKind();
}

void MenuWnd::BevelButton_Action(PuzzleKind kind)
{
    Globals.Pworksheet = kind;
    if (const std::optional<ChooserDisplay> display = buttonDisplay(kind))
        showKind(*display);
    markPendingKind();
}

void MenuWnd::showKind(const ChooserDisplay &display)
{
    TitleEF->setText(display.title);
    // A missing picture leaves the preview empty.
    backdrop_ = BuiltInPicture(display.preview);
    PreviewCanvas->update();
    // The description parts its paragraphs with carriage returns; the text area breaks lines
    // at line feeds.
    QString text = display.description;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    DescriptionEF->setPlainText(text);
}

void MenuWnd::resetbuttons()
{
    for (const auto &[kind, button] : kindButtons_)
        button->setChecked(false);
    if (QToolButton *pending = kindButton(Globals.Pworksheet))
        pending->setChecked(true);
}

void MenuWnd::markPendingKind()
{
    resetbuttons();
    const PrintOptionsRow *options = printOptionsOf(Globals.Pworksheet);
    CreateBBtn->setEnabled(options && options->show);
}

void MenuWnd::CreateBBtn_Action()
{
    Globals.worksheet = Globals.Pworksheet;
    Globals.Puzzleshape = 0;
    // A request window still open from an earlier Create shows the new kind again, so that its
    // text, its enabled buttons and what each button does agree on the kind made now.
    CurrentWnd *open = platform::SingleInstance<CurrentWnd>::existing();
    const bool reused = open && !open->isClosed();
    CurrentWnd *request = CurrentWnd::instance();
    if (reused)
        request->Event_Open();
    request->show();
    request->raise();
    request->activateWindow();
}

void MenuWnd::CancelBBtn_Action()
{
    Globals.worksheet = PuzzleKind::Crossword;
    close();
}

void MenuWnd::PreviewCanvas_Paint(QPainter &g)
{
    g.fillRect(PreviewCanvas->rect(), RoundRectangle1->fillColour());
    g.drawImage(0, 0, backdrop_);
}

void MenuWnd::done(int result)
{
    closed_ = true;
    QDialog::done(result);
}

} // namespace maker
