// Clue selection in the solving window: the lists hand their selections to the model
// (ClueSelection.h), and the window draws the result. The grid is drawn from the state on every
// paint, so the highlight is state too: it is painted over each drawing while it shows.
#include "player/app/PlayerWnd.h"
#include "player/model/ClueSelection.h"
#include "player/model/Globals.h"

#include "platform/widgets/Canvas.h"
#include "platform/Dialogs.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace player {

namespace {

// The highlight of the current answer's first cell.
const platform::Colour kHighlight{150, 200, 240};

} // namespace

int ClueListBox::selectedRow() const
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

void PlayerWnd::CreateClueListHandlers()
{
    for (ClueListBox *box : {AcrossLBox, DownLBox}) {
        const bool across = box == AcrossLBox;
        connect(box, &QTreeWidget::itemSelectionChanged, this,
                [this, across] { across ? AcrossLBox_Change() : DownLBox_Change(); });
        connect(box, &QTreeWidget::itemDoubleClicked, this,
                [this, across] { across ? AcrossLBox_DoubleClick() : DownLBox_DoubleClick(); });
        box->onKeyDown = [this](const QString &key) { ClueList_KeyDown(key); };
    }
}

void PlayerWnd::AcrossLBox_Change()
{
    ClueList_Change(ClueList::Across, AcrossLBox->selectedRow() + 1);
}

void PlayerWnd::DownLBox_Change()
{
    ClueList_Change(ClueList::Down, DownLBox->selectedRow() + 1);
}

void PlayerWnd::ClueList_Change(ClueList list, int row)
{
    // One clue is selected at a time: a row picked in one list takes the other's selection
    // away, quietly (the clue field stays), so that a click on the row it had is a change again.
    if (row >= 1) {
        ClueListBox *other = list == ClueList::Across ? DownLBox : AcrossLBox;
        const QSignalBlocker quiet(other);
        other->clearSelection();
    }
    if (!selectClueRow(Globals, *this, list, row))
        return;
    showGridAndHighlight();
    // What is read aloud is what the clue field shows.
    if (SpeechActive) {
        cluestring = CurrentClueEF->text();
        SpeakString();
    }
}

void PlayerWnd::AcrossLBox_DoubleClick()
{
    platform::Dialogs::showSimpleMessage(Globals.clist(answerOfRow(Globals, ClueList::Across,
                                                                   AcrossLBox->selectedRow() + 1)));
}

void PlayerWnd::DownLBox_DoubleClick()
{
    platform::Dialogs::showSimpleMessage(Globals.clist(answerOfRow(Globals, ClueList::Down,
                                                                   DownLBox->selectedRow() + 1)));
}

void PlayerWnd::drawHighlight()
{
    const int a = oldplaypick;
    if (highlightShown && a >= 1 && a <= Globals.totalwords)
        gridImage.paintCell(Globals, *this, Globals.listx(a), Globals.listy(a), kHighlight);
}

void PlayerWnd::showGridAndHighlight()
{
    drawgrid();
    drawHighlight();
    Canvas1->update();
}

} // namespace player
