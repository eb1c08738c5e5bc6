#include "maker/mainwindow/MainWindow1.h"

#include "maker/app/Menu.h"
#include "maker/app/SaveChanges.h"
#include "maker/mainwindow/EditFieldCentred.h"
#include "maker/mainwindow/Toolbar12.h"
#include "maker/model/SaveChangesQuestion.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ControlKit.h"
#include "platform/widgets/RoundRectangle.h"
#include "platform/SingleInstance.h"
#include "platform/widgets/TabPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>

namespace maker {

namespace {

using platform::kit::arialFont;
using platform::kit::systemFont;

void setBlackOnWhite(QWidget *control)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    control->setPalette(palette);
}

void setupWordList(QListWidget *list, const QString &toolTip, bool rowsDragOut)
{
    list->setFont(systemFont(12));
    list->setToolTip(toolTip);
    list->setAttribute(Qt::WA_MacShowFocusRect, false);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFrameShape(QFrame::StyledPanel);
    list->setAcceptDrops(false);
    list->setDragEnabled(rowsDragOut);
    // Dragging a row takes it out of the list; rows are never dropped back or reordered.
    list->setDragDropMode(rowsDragOut ? QAbstractItemView::DragOnly : QAbstractItemView::NoDragDrop);
    list->setDefaultDropAction(Qt::CopyAction);
}

void setupTextField(QLineEdit *field, int maxLength, Qt::Alignment alignment, const QString &text)
{
    field->setFont(systemFont(12));
    field->setMaxLength(maxLength);
    field->setAlignment(alignment | Qt::AlignVCenter);
    field->setFrame(true);
    field->setReadOnly(false);
    field->setEchoMode(QLineEdit::Normal);
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
    setBlackOnWhite(field);
    field->setText(text);
}

void setupCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setFont(arialFont(12, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
}

} // namespace

WordListBox::WordListBox(QWidget *parent) : QListWidget(parent) {}

QMimeData *WordListBox::mimeData(const QList<QListWidgetItem *> &items) const
{
    QMimeData *data = QListWidget::mimeData(items);
    if (!data)
        return nullptr;
    QStringList texts;
    for (const QListWidgetItem *item : items)
        texts << item->text();
    data->setText(texts.join(QLatin1Char('\n')));
    return data;
}

MainWindow1 *MainWindow1::instance()
{
    // The pointer goes null once a closed window has been deleted; a window that has been
    // closed but whose deletion is still pending is no longer the open instance either.
    return platform::SingleInstance<MainWindow1>::get([] { return new MainWindow1; });
}

MainWindow1::MainWindow1()
{
    // The core shows everything through the window from the start: the Open event below runs
    // the start-up defaults. The save question is asked over this window while it exists.
    installEditorView(this);
    setSaveChangesQuestion(
        [window = QPointer<MainWindow1>(this)] {
            SaveChanges::instance()->ShowModalWithin(window);
            SaveChanges::closeInstance();
        });
    // Deleted later, never at once, so that a handler of the window may close it safely.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    // The canvas's and the entry field's events.
    bindGridCanvasEvents();
    // The entry field's menu items, the lists' events.
    bindWordEntryEvents();
    bindWordListEvents();
    // The program's single menu bar, the one the application object holds.
    setMenuBar(Menu::instance());
    // The commands and the enabling of the bar's items.
    AddMenuHandlers();
    // The tools' and the "Break" button's events, and the tools' enabling.
    bindToolbarEvents();
    // The Open event, the last step of creation, once everything above
    // is bound (it runs the start-up defaults).
    Event_Open();
}

MainWindow1::~MainWindow1()
{
    uninstallEditorView(this);
}

void MainWindow1::Layout()
{
    setWindowTitle(QStringLiteral("Crossword Zantor V5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setMinimumSize(800, 600);
    setMaximumSize(1440, 960);
    // Asked for at 800 x 540; the minimum height makes it 600. The window is sized from the
    // screen when it opens.
    resize(800, 540);
    setWindowState(windowState() & ~Qt::WindowFullScreen);

    auto *content = new QWidget(this);
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, QColor(235, 235, 235));
    content->setPalette(palette);
    setCentralWidget(content);
}

void MainWindow1::CreateControls()
{
    _CreateControls0();
}

void MainWindow1::_CreateControls0()
{
    QWidget *content = centralWidget();

    RoundRectangle1 = new platform::RoundRectangle(content);
    RoundRectangle1->setObjectName(QStringLiteral("RoundRectangle1"));
    RoundRectangle1->setFillColour(QColor(255, 255, 255));
    RoundRectangle1->setBorderColour(Qt::black);
    RoundRectangle1->setBorderWidth(2);
    RoundRectangle1->setCornerSize(QSize(16, 16));
    placeInContent(RoundRectangle1, 20, 20, 760, 500);

    TabPanel1 = new platform::TabPanel(RoundRectangle1);
    TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    TabPanel1->setFont(arialFont(12, false));
    TabPanel1->addTab(QStringLiteral("Current (0)"));
    TabPanel1->addTab(QStringLiteral("Unused (0)"));
    TabPanel1->setCurrentIndex(0);
    placeInContent(TabPanel1, 574, 73, 193, 417);

    ListBox1 = new WordListBox(TabPanel1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    TabPanel1->addToTab(0, ListBox1);
    setupWordList(ListBox1, QStringLiteral("Double-Click to Edit Word"), false);
    placeInContent(ListBox1, 585, 111, 173, 360);

    ListBox2 = new WordListBox(TabPanel1);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    TabPanel1->addToTab(1, ListBox2);
    setupWordList(ListBox2, QStringLiteral("Double-Click to Remove"), true);
    placeInContent(ListBox2, 585, 111, 173, 360);

    EFHelp = new EditFieldCentred(RoundRectangle1);
    EFHelp->setObjectName(QStringLiteral("EFHelp"));
    setupTextField(EFHelp, 25, Qt::AlignHCenter, QStringLiteral("Enter Words Here"));
    placeInContent(EFHelp, 590, 43, 160, 22);

    CurrentClueEF = new QLineEdit(RoundRectangle1);
    CurrentClueEF->setObjectName(QStringLiteral("CurrentClueEF"));
    setupTextField(CurrentClueEF, 1000, Qt::AlignLeft, QString());
    placeInContent(CurrentClueEF, 50, 43, 500, 22);

    Canvas1 = new platform::Canvas(RoundRectangle1);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    placeInContent(Canvas1, 47, 73, 508, 433);

    StaticText1 = new QLabel(RoundRectangle1);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    setupCaption(StaticText1, QStringLiteral("Current Clue"));
    placeInContent(StaticText1, 50, 23, 100, 20);

    StaticText2 = new QLabel(RoundRectangle1);
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    setupCaption(StaticText2, QStringLiteral("Word Entry"));
    placeInContent(StaticText2, 590, 23, 100, 20);

    // The toolbar lies in the window's toolbar strip above the content area, not in it.
    Toolbar11 = new Toolbar12(this);
    Toolbar11->setObjectName(QStringLiteral("Toolbar11"));
    addToolBar(Qt::TopToolBarArea, Toolbar11);
    Toolbar11->setEnabled(true);
    Toolbar11->setVisible(true);

    // Never shown nor enabled, so the user cannot press it.
    PushButton1 = new QPushButton(QStringLiteral("Break"), content);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setFont(QApplication::font());
    PushButton1->setDefault(false);
    PushButton1->setAutoDefault(false);
    placeInContent(PushButton1, 9, 14, 62, 20);
    PushButton1->setVisible(false);
    PushButton1->setEnabled(false);

    setTabOrder(TabPanel1, ListBox1);
    setTabOrder(ListBox1, ListBox2);
    setTabOrder(ListBox2, EFHelp);
    setTabOrder(EFHelp, CurrentClueEF);
}

void MainWindow1::placeInContent(QWidget *control, int left, int top, int width, int height)
{
    QWidget *parent = control->parentWidget();
    const QPoint origin = parent->mapFrom(centralWidget(), QPoint(left, top));
    control->setGeometry(QRect(origin, QSize(width, height)));
}

void MainWindow1::closeEvent(QCloseEvent *event)
{
    // The close check may keep the window open, and a window kept open
    // is still the open instance.
    if (Event_CancelClose(QCoreApplication::closingDown())) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        closed_ = true;
}

} // namespace maker
