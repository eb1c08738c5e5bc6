// Files dropped on the window, the closing check with its save-changes prompt, and File > Quit.
#include "player/app/PlayerWnd.h"
#include "player/app/SaveChanges.h"
#include "player/model/Closing.h"
#include "player/model/Globals.h"
#include "player/model/PuzzleFiles.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace player {

namespace {

// The first file a drop carries; empty when it carries none.
QString firstFile(const QMimeData *item)
{
    if (!item || !item->hasUrls())
        return {};
    for (const QUrl &url : item->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

} // namespace

bool PlayerWnd::Event_DropObject(const QMimeData *item)
{
    const QString path = firstFile(item);
    if (path.isEmpty())
        return false;
    openHandedOverFile(Globals, path);
    return true;
}

void PlayerWnd::dragEnterEvent(QDragEnterEvent *event)
{
    if (!firstFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void PlayerWnd::dropEvent(QDropEvent *event)
{
    if (Event_DropObject(event->mimeData()))
        event->acceptProposedAction();
}

bool PlayerWnd::Event_CancelClose()
{
    return closingCheck(Globals, [this] { SaveChanges::instance()->ShowModalWithin(this); });
}

bool PlayerWnd::_FileQuit_Action()
{
    Globals.gsavecrossword = true;
    if (Globals.totalwords == 0)
        Globals.mQuitting = true;
    // The closing check decides; the player ends with its window.
    close();
    return false;
}

} // namespace player
