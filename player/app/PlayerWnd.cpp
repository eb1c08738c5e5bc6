#include "player/app/PlayerWnd.h"

#include "player/app/PlayerMenuBar.h"
#include "player/model/Globals.h"
#include "player/model/ModuleNames.h"
#include "player/render/ScreenGridLayout.h"

#include "platform/widgets/Canvas.h"
#include "platform/widgets/ControlKit.h"
#include "platform/widgets/HelpViewer.h"
#include "platform/SingleInstance.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace player {

namespace {

using platform::kit::arialFont;

// The window's content area, where the controls stand; the menu bar lies above it.
constexpr int kContentWidth = 800;
constexpr int kContentHeight = 567;

} // namespace

ClueListBox::ClueListBox(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(2);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setToolTip(QStringLiteral("Select a clue"));
    setFont(arialFont(12));
}

void ClueListBox::setRows(const QList<ClueRow> &rows)
{
    // Filling the list selects nothing, so no answer changes.
    const QSignalBlocker blocker(this);
    clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const ClueRow &row : rows) {
        auto *item = new QTreeWidgetItem(QStringList{row.number, row.clue});
        item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
        item->setToolTip(1, row.clue);
        items.append(item);
    }
    addTopLevelItems(items);
}

void ClueListBox::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    const int width = viewport()->width();
    const int numberWidth = width * 12 / 100;
    setColumnWidth(0, numberWidth);
    setColumnWidth(1, width - numberWidth);
}

PlayerWnd *PlayerWnd::instance()
{
    // The pointer goes null once a closed window has been deleted; a window that has been
    // closed but whose deletion is still pending is no longer the instance either.
    return platform::SingleInstance<PlayerWnd>::get([] { return new PlayerWnd; });
}

PlayerWnd::PlayerWnd()
{
    // The model shows everything through the window from the start: the Open event below sets
    // the start-up state.
    installPlayerView(this);
    // Deleted later, never at once, so that a handler of the window may close it safely.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    AddMenuHandlers();
    Event_Open();
}

PlayerWnd::~PlayerWnd()
{
    uninstallPlayerView(this);
}

void PlayerWnd::Layout()
{
    setWindowTitle(QStringLiteral("Crossword Zantor Player"));
    // A close box, no zoom box; the user cannot resize the window.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    menu_ = new PlayerMenuBar(this);
    setMenuBar(menu_);
    auto *content = new platform::Canvas(this);
    content->setObjectName(QStringLiteral("PlayerContent"));
    content->onPaint = [this](QPainter &painter) { Event_Paint(painter); };
    content->setFixedSize(kContentWidth, kContentHeight);
    setCentralWidget(content);
    // The content area is 800 x 567; the menu bar stands above it.
    setFixedSize(kContentWidth, kContentHeight + menu_->sizeHint().height());
}

void PlayerWnd::CreateControls()
{
    _CreateControls0();
}

void PlayerWnd::_CreateControls0()
{
    QWidget *content = centralWidget();
    const QFont font = arialFont(12);

    StaticText2 = platform::kit::label(content, "StaticText2", QStringLiteral("Current Clue:"), QRect(47, 22, 75, 17), font);

    CurrentClueEF = new QLineEdit(content);
    CurrentClueEF->setObjectName(QStringLiteral("CurrentClueEF"));
    CurrentClueEF->setFont(font);
    CurrentClueEF->setReadOnly(true);
    // It never takes the focus, so the menu's shortcuts (Ctrl+A among them) always reach the
    // menu; and it takes no drops, which open puzzles.
    CurrentClueEF->setFocusPolicy(Qt::NoFocus);
    CurrentClueEF->setAcceptDrops(false);
    CurrentClueEF->setGeometry(127, 20, 369, 22);

    StaticText3 = platform::kit::label(content, "StaticText3", QStringLiteral("Across Clues:"), QRect(576, 30, 100, 20), font);
    StaticText4 = platform::kit::label(content, "StaticText4", QStringLiteral("Down Clues:"), QRect(576, 269, 100, 20), font);

    AcrossLBox = new ClueListBox(content);
    AcrossLBox->setObjectName(QStringLiteral("AcrossLBox"));
    AcrossLBox->setGeometry(549, 57, 224, 188);

    DownLBox = new ClueListBox(content);
    DownLBox->setObjectName(QStringLiteral("DownLBox"));
    DownLBox->setGeometry(549, 299, 224, 188);

    Canvas1 = new platform::Canvas(content);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(43, 57, 455, 490);
    Canvas1->onPaint = [this](QPainter &painter) { Canvas1_Paint(painter); };

    CreatePictureButtons(content);
    CreateTimer1();
    CreateTimer2();
    CreateClueListHandlers();
}

void PlayerWnd::AddMenuHandlers()
{
    const auto bind = [this](const char *name, bool (PlayerWnd::*handler)()) {
        connect(menu_->item(QString::fromLatin1(name)), &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    bind("FileOpen", &PlayerWnd::_FileOpen_Action);
    bind("FileSave", &PlayerWnd::_FileSave_Action);
    bind("FilePageSetUp", &PlayerWnd::_FilePageSetUp_Action);
    bind("FilePrint", &PlayerWnd::_FilePrint_Action);
    bind("OptionsShowAnswers", &PlayerWnd::_OptionsShowAnswers_Action);
    bind("OptionsShowFirstLetter", &PlayerWnd::_OptionsShowFirstLetter_Action);
    bind("LettercaseUppercase", &PlayerWnd::_LettercaseUppercase_Action);
    bind("LettercaseLowercase", &PlayerWnd::_LettercaseLowercase_Action);
    bind("HelpPlayerHelp", &PlayerWnd::_HelpPlayerHelp_Action);
    bind("AppleAbout", &PlayerWnd::_AppleAbout_Action);
    bind("SpeakCluesOff", &PlayerWnd::_SpeakCluesOff_Action);
    bind("SpeakCluesOn", &PlayerWnd::_SpeakCluesOn_Action);
    bind("FileQuit", &PlayerWnd::_FileQuit_Action);
}

void PlayerWnd::Event_Open()
{
    for (int row = 1; row <= kMaxRows; ++row)
        for (int column = 1; column <= kMaxColumns; ++column)
            Globals.pletter(column, row).clear();
    // Files are taken by a drop anywhere on the window.
    setAcceptDrops(true);
    plettercase = 1;
    Timer2->stop();
    starttimer = false;
    init();
}

void PlayerWnd::init()
{
    GlobalsModule &g = Globals;
    g.yzone = kMaxRows;
    g.xzone = kMaxColumns;
    g.totalwords = 0;
    g.worksheet = PuzzleKind::Crossword;
    g.instructions = startUpInstructions();
    // What a save writes until a file gives its own line.
    g.saveinstructions = g.instructions;
    g.Puzzletitle = QStringLiteral("Crossword Puzzle");
    g.wcnt = 0;
    g.puzzlefont = QStringLiteral("Arial");
    Loadprefs();
    resetplaygrid();
}

void PlayerWnd::Loadprefs()
{
    GlobalsModule &g = Globals;
    g.HeaderColour = {43, 34, 168};
    g.InstructionColour = {0, 171, 0};
    g.PuzzleColour = {27, 64, 143};
    g.WordlistColour = {136, 130, 66};
    g.BorderColour = {90, 90, 90};
    g.BoxfillColour = {39, 95, 212};
    g.solution = 1;
    g.printborder = true;
    g.printpuzzle = true;
    g.printwordlist = true;
    g.printpuzzcolour = true;
    g.acrosstitle = QStringLiteral("Across Clues");
    g.downtitle = QStringLiteral("Down Clues");
    g.gposition = 6;
    g.hints = 0;
    g.cluesize = 12;
    g.numbersize = 8;
    g.cluefont = QStringLiteral("Arial");
    g.titlefont = QStringLiteral("Arial");
    g.scaletofit = 0;
    g.borderthickness = 2;
}

void PlayerWnd::resetplaygrid()
{
    GlobalsModule &g = Globals;
    g.rsModule = ModuleName::resetplaygrid();
    try {
        g.pscalex = 1;
        g.pscaley = 1;
        const ScreenGridLayout layout = screenGridLayout(Canvas1->size(), g.xzone, g.yzone, 1, 1);
        for (int row = 1; row <= g.yzone; ++row) {
            for (int column = 1; column <= g.xzone; ++column) {
                pgridx(column, row) = layout.left + layout.columnStep * (column - 1);
                pgridy(column, row) = layout.top + layout.rowStep * (row - 1);
            }
        }
    } catch (...) {
        g.HandleMyError(std::current_exception());
    }
}

void PlayerWnd::drawgrid()
{
    SolvingWindowState state;
    state.showsolution = showsolution;
    gridImage.drawgrid(Canvas1->size(), Globals, *this, state);
}

void PlayerWnd::Canvas1_Paint(QPainter &painter)
{
    drawgrid();
    drawHighlight();
    painter.drawImage(0, 0, gridImage.image());
}

bool PlayerWnd::_FileOpen_Action()
{
    LoadPlayer2();
    return false;
}

bool PlayerWnd::_FileSave_Action()
{
    Globals.SavePQZ();
    return false;
}

void PlayerWnd::setAcrossRows(const QList<ClueRow> &rows)
{
    AcrossLBox->setRows(rows);
}

void PlayerWnd::setDownRows(const QList<ClueRow> &rows)
{
    DownLBox->setRows(rows);
}

void PlayerWnd::showClue(const QString &clue)
{
    CurrentClueEF->setText(clue);
    CurrentClueEF->setCursorPosition(0);
}

void PlayerWnd::setDocumentTitle(const QString &title)
{
    setWindowTitle(title);
}

void PlayerWnd::gridChanged()
{
    // The grid drawn anew for a change of the puzzle shows no highlight until the next selection.
    highlightShown = false;
    drawgrid();
    Canvas1->update();
}

double PlayerWnd::windowTextWidth(const QString &text) const
{
    return QFontMetricsF(font()).horizontalAdvance(text);
}

void PlayerWnd::closeEvent(QCloseEvent *event)
{
    if (Event_CancelClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) {
        closed_ = true;
        // Closing the solving window ends the player: the help window goes with it.
        if (platform::HelpViewer *help = platform::HelpViewer::current())
            help->close();
    }
}

} // namespace player
