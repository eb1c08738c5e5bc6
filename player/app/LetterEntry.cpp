// Letter entry in the solving window: the keys the clue lists get go to the model
// (LetterEntry.h), and the grid is drawn again with the letters it changed.
#include "player/app/PlayerWnd.h"
#include "player/model/Globals.h"
#include "player/model/LetterEntry.h"

#include <QKeyEvent>

namespace player {

void ClueListBox::keyPressEvent(QKeyEvent *event)
{
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (onKeyDown && !command)
        onKeyDown(event->key() == Qt::Key_Backspace ? QString(QChar(8)) : event->text());
    QTreeWidget::keyPressEvent(event);
}

void PlayerWnd::ClueList_KeyDown(const QString &key)
{
    if (typeKey(Globals, *this, key))
        showGridAndHighlight();
}

} // namespace player
