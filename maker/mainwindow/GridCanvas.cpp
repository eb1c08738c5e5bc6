// The grid canvas's handlers: what may be dropped on it and what a drop does, its paint, the
// manual-mode help tag and the click that places the manual-mode word; and the entry field's
// click, which empties it.
#include "maker/mainwindow/EditFieldCentred.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/mainwindow/ManualWnd.h"
#include "maker/model/Globals.h"

#include "platform/widgets/Canvas.h"
#include "platform/DroppedFile.h"
#include "platform/Dialogs.h"
#include "platform/FileTypes.h"
#include "platform/Graphics.h"
#include "platform/PictureCodec.h"

#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace maker {

namespace {

const QString kManualModeTip = QStringLiteral("Click the grid to place the word");

// The registered types whose files the canvas takes.
const QStringList kDroppableFileTypes = {
    QStringLiteral("image/gif"), QStringLiteral("image/jpeg"), QStringLiteral("image/x-pict"),
    QStringLiteral("image/pict"), QStringLiteral("image/x-bmp"), QStringLiteral("Crosswords"),
    QStringLiteral("Text/Plain"),
};

using platform::firstDroppedFile;

bool isDocumentName(const QString &path)
{
    return path.endsWith(QLatin1String(".qz5"), Qt::CaseInsensitive)
           || path.endsWith(QLatin1String(".qzw"), Qt::CaseInsensitive);
}

// A word list: a plain-text file, which on this desktop is a file whose name ends in .txt.
bool isWordListName(const QString &path)
{
    return path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
}

// Turns away, at the drag's entry, what the canvas does not take, so that such a drag shows
// no drop cursor and never reaches the drop handler.
class CanvasDragFilter : public QObject
{
public:
    CanvasDragFilter(MainWindow1 *window, QObject *parent) : QObject(parent), window_(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto *drag = static_cast<QDropEvent *>(event);
            if (!window_->Canvas1_Accepts(drag->mimeData())) {
                drag->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    MainWindow1 *window_;
};

// Hands the entry field's mouse-down to the window's handler before the field sees it.
class EntryFieldClickFilter : public QObject
{
public:
    EntryFieldClickFilter(MainWindow1 *window, QObject *parent) : QObject(parent), window_(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            if (window_->EFHelp_MouseDown(at.x(), at.y()))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    MainWindow1 *window_;
};

} // namespace

void MainWindow1::bindGridCanvasEvents()
{
    Canvas1->onPaint = [this](QPainter &painter) {
        platform::Graphics g(painter);
        Canvas1_Paint(g);
    };
    Canvas1->onMouseDown = [this](QPoint at) { Canvas1_MouseDown(at.x(), at.y()); };
    Canvas1->onMouseEnter = [this]() { Canvas1_MouseEnter(); };
    Canvas1->onDrop = [this](const QMimeData *obj) {
        Canvas1_DropObject(obj);
        return true;
    };
    EFHelp->installEventFilter(new EntryFieldClickFilter(this, EFHelp));
    Canvas1_Open();
}

void MainWindow1::Canvas1_Open()
{
    Canvas1->installEventFilter(new CanvasDragFilter(this, Canvas1));
    Canvas1->setAcceptDrops(true);
}

bool MainWindow1::Canvas1_Accepts(const QMimeData *obj) const
{
    if (!obj)
        return false;
    if (obj->hasUrls()) {
        const QString path = firstDroppedFile(obj);
        return !path.isEmpty() && platform::FileTypes::instance().isOfAnyType(path, kDroppableFileTypes);
    }
    return obj->hasImage() || obj->hasText();
}

void MainWindow1::Canvas1_Paint(platform::Graphics &g)
{
    drawgrid3(g);
}

void MainWindow1::Canvas1_MouseEnter()
{
    if (Globals.manualmode == 1)
        Canvas1->setToolTip(kManualModeTip);
}

bool MainWindow1::EFHelp_MouseDown(int, int)
{
    EFHelp->clear();
    return false;
}

void MainWindow1::Canvas1_DropObject(const QMimeData *obj)
{
    GlobalsModule &G = Globals;

    // A word dragged out of the unused-word list goes to the manual-mode window.
    if (!G.manualtext.isEmpty())
        ManualWnd::instance()->show();

    enum Outcome { Nothing, PictureTaken, DocumentOpened, WordListOpened };
    Outcome outcome = Nothing;
    const QString path = firstDroppedFile(obj);
    if (path.isEmpty())
        return;

    const QImage picture = platform::ReadPictureFile(path);
    if (!picture.isNull()) {
        const int answer = G.MessageSelect(QStringLiteral("Keep the background graphic proportional?"),
                                           QStringLiteral("Or stretch it to fit the area?"), QString(),
                                           QStringLiteral("Proportional"), QStringLiteral("Cancel"),
                                           QStringLiteral("Stretch"));
        // The question has only these two answers; leaving it otherwise takes nothing.
        if (answer != 1 && answer != 3)
            return;
        // The shape goes without a word; the picture lies behind the whole grid.
        installPicture(picture, answer == 3);

        outcome = PictureTaken;
        nohtmlselected = true;
        noexportselected = true;
        G.saveaction = 2;
        G.cansaveas = true;
    }

    if (outcome != PictureTaken && !G.askToSaveChanges(GlobalsModule::SaveOccasion::ReplacingAnyChange))
        return;

    if (isDocumentName(path)) {
        G.OpenKV(path);
        outcome = DocumentOpened;
    }

    if (isWordListName(path)) {
        Launchlist(path);
        outcome = WordListOpened;
    }

    if (outcome == Nothing)
        platform::Dialogs::showSimpleMessage(QStringLiteral("I can't open this file... is it the right format?"));
}

bool MainWindow1::Canvas1_MouseDown(int x, int y)
{
    GlobalsModule &G = Globals;
    G.xs = G.gridx(1, 1);
    const int top = G.gridy(1, 1);

    if (G.manualmode != 1)
        return true;

    ++G.manualtries;
    if (G.manualtries >= 4) {
        platform::Dialogs::showSimpleMessage(QStringLiteral("The word doesn't seem to fit and has been deleted."));
        G.manualmode = 0;
        return false;
    }

    // Before the first paint the scales are still 0; cells are then 20 pixels.
    const double sx = G.scalex > 0 ? G.scalex : 1.0;
    const double sy = G.scaley > 0 ? G.scaley : 1.0;
    int column = static_cast<int>((x - G.xs) / (20 * sx) + 1);
    int row = static_cast<int>((y - top) / (20 * sy) + 1);
    if (column > G.xzone)
        column = G.xzone;
    if (row > G.yzone)
        row = G.yzone;
    if (column < 1)
        column = 1;
    if (row < 1)
        row = 1;

    const QString &cell = G.letter(column, row);
    bool acceptable = cell.isEmpty() || cell.compare(G.currword.left(1), Qt::CaseInsensitive) == 0;
    if (G.applyshape != 0)
        acceptable = acceptable && G.grid(column, row) == 2;
    if (!acceptable) {
        platform::Dialogs::showSimpleMessage(G.applyshape != 0 ? QStringLiteral("Click on an empty SHAPE square!")
                                                               : QStringLiteral("Click on an empty square!"));
        return false;
    }

    G.Tryword(column, row);

    // The manual-mode window hid the picture while the word waited.
    if (G.applyshape == 0 && !G.Clipart.isNull()) {
        G.newbmp = 1;
        G.showgrid = false;
    }
    Canvas1->setToolTip(QString());
    EFHelp->clear();

    // The retry works with the same fields; the waiting word must be the same afterwards, so
    // that the next click tries it again.
    const QString word = G.currword;
    const int dir = G.pdir;
    const QString clue = G.currentclue;
    G.tryunusedwords();
    G.currword = word;
    G.pdir = dir;
    G.currentclue = clue;

    G.pick = G.totalwords;
    highlightword();
    Canvas1->update();
    return false;
}

} // namespace maker
