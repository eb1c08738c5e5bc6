// The main window's own events: opening, resizing, drops outside the grid canvas, the close
// check and coming to the front.
#include "maker/app/Menu.h"
#include "maker/mainwindow/EditFieldCentred.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"

#include "platform/BusyCursor.h"
#include "platform/DroppedFile.h"
#include "platform/FileTypes.h"
#include "platform/widgets/ResizingKit.h"

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

namespace maker {

namespace {

// The base the grid's scale factors are measured against once the window has opened: the
// design width, and a height a little above the design height of 540.
constexpr int kBaseWidth = 800;
constexpr int kBaseHeight = 570;

using platform::firstDroppedFile;

// The last four characters of the file's name, upper-cased (the whole name when shorter).
QString nameEnding(const QString &path)
{
    return QFileInfo(path).fileName().right(4).toUpper();
}

// A crossword document needs both marks: the documents' Mac type, which on this desktop comes
// from the registered extensions, and a name ending in .qz5 or .qzw.
bool isCrosswordDocument(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString ending = nameEnding(path);
    return platform::FileTypes::instance().macTypeFor(path) == QLatin1String("QZDF")
           && (ending == QLatin1String(".QZ5") || ending == QLatin1String(".QZW"));
}

// A word list: the window takes plain-text files only, which on this desktop are the files
// whose names end in .txt (other files of the plain-text Mac type, web pages, are not taken).
bool isWordList(const QString &path)
{
    return !path.isEmpty() && nameEnding(path) == QLatin1String(".TXT");
}

// Both fields' text size follows the entry field's height, as a real number: a field 23 pixels
// high gets 13.5.
void sizeFieldTexts(MainWindow1 *window)
{
    const double size = window->EFHelp->height() / 2.0 + 2;
    platform::SetTextSize(window->EFHelp, size);
    platform::SetTextSize(window->CurrentClueEF, size);
}

} // namespace

void MainWindow1::Event_Open()
{
    // The drop types are checked by Event_AcceptsDrop.
    setAcceptDrops(true);

    // Registered at the size the window was made with, before it is fitted to the screen.
    myID = platform::InitWin(this);
    bIHaveBeenInited = true;

    const QRect screen = platform::FirstScreenAvailableGeometry();
    resize(static_cast<int>(screen.width() * 0.95), height());
    resize(width(), static_cast<int>(screen.height() * 0.8));

    Init();
    // The menu shows the grid lines on and random regeneration order chosen.
    for (const char *name : {"GridOn", "RegeneratePuzzleRandomOrder"}) {
        if (QAction *item = Menu::instance()->item(QString::fromLatin1(name)))
            item->setChecked(true);
    }

    // The placed words stay in the order they were placed.
    ListBox1->setSortingEnabled(false);

    showPlacedCount(Globals.totalwords);
    showUnusedCount(Globals.ucnt);

    Globals.oldx = kBaseWidth;
    Globals.oldy = kBaseHeight;
    Globals.showgrid = true;

    // The placeholder is selected, so the first key typed replaces it.
    EFHelp->setFocus();
    EFHelp->setSelection(0, 300);

    sizeFieldTexts(this);
}

void MainWindow1::Event_Resizing()
{
    Globals.oldx = width();
    Globals.oldy = height();
}

void MainWindow1::Event_Resized()
{
    // On a screen no wider than the design width the window keeps its designed layout.
    if (platform::FirstScreenGeometry().width() <= kBaseWidth)
        return;
    if (!bIHaveBeenInited)
        return;

    platform::ResizeWindow(myID, this, true);
    sizeFieldTexts(this);

    // Without a base there is no scale: the drawing treats scales not above 1 as 1.
    if (Globals.oldx > 0 && Globals.oldy > 0) {
        Globals.scalex = static_cast<double>(width()) / Globals.oldx;
        Globals.scaley = static_cast<double>(height()) / Globals.oldy;
    }
    Globals.pad = QStringLiteral(" ");
}

bool MainWindow1::Event_AcceptsDrop(const QMimeData *obj) const
{
    if (!obj)
        return false;
    // A drag of files is judged by its first file alone, whatever text it carries besides.
    if (obj->hasUrls()) {
        const QString path = firstDroppedFile(obj);
        return isCrosswordDocument(path) || isWordList(path);
    }
    return obj->hasText();
}

void MainWindow1::Event_DropObject(const QMimeData *obj)
{
    platform::BusyCursor busy;

    // Dropped text is taken but not used.
    const QString path = firstDroppedFile(obj);
    if (path.isEmpty())
        return;

    if (isCrosswordDocument(path)) {
        // The drop replaces the puzzle, so unsaved changes are offered for saving first, as
        // for a drop on the canvas; a save that did not happen stops the drop.
        if (!Globals.askToSaveChanges(GlobalsModule::SaveOccasion::ReplacingAnyChange))
            return;
        Globals.OpenKV(path);
    } else if (isWordList(path)) {
        // A word list replaces the puzzle as well, so it is asked about in the same way.
        if (!Globals.askToSaveChanges(GlobalsModule::SaveOccasion::ReplacingAnyChange))
            return;
        Launchlist(path);
    }
    // Any other file is ignored without a message.
}

bool MainWindow1::Event_CancelClose(bool appQuitting)
{
    Q_UNUSED(appQuitting);
    if (Globals.AlreadyDoneSaveCheck)
        return false;
    if (!Globals.SaveCheck())
        return true;

    Globals.AlreadyDoneSaveCheck = true;
    // Closing the main window ends the program: the quit, once this close is done, closes the
    // other windows, and this check lets the main window go without asking again.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    return false;
}

void MainWindow1::Event_Activate()
{
    Globals.worksheet = PuzzleKind::Crossword;
}

void MainWindow1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Event_Resized();
}

void MainWindow1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void MainWindow1::dragEnterEvent(QDragEnterEvent *event)
{
    if (Event_AcceptsDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow1::dragMoveEvent(QDragMoveEvent *event)
{
    if (Event_AcceptsDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow1::dropEvent(QDropEvent *event)
{
    if (!Event_AcceptsDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Event_DropObject(event->mimeData());
}

} // namespace maker
