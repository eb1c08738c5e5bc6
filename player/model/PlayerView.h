#pragma once
// The solving window as the player's model sees it: what the readers, the numbering and the
// resets tell the window (the Across and Down clue lists, the current clue, the title, the
// grid), and the window properties they set. PlayerWnd implements it and installs itself while
// it exists; tests install a recorder. The model never reaches the window's controls in any
// other way.

#include "player/model/Globals.h"

#include "platform/CheckedArray.h"

#include <QList>
#include <QString>

namespace player {

// One row of a clue list: the clue number as text and the clue.
struct ClueRow
{
    QString number;
    QString clue;
    bool operator==(const ClueRow &) const = default;
};

class PlayerView
{
public:
    virtual ~PlayerView() = default;

    // The Across ("AcrossLBox") and Down ("DownLBox") clue lists, filled anew; no row selected.
    virtual void setAcrossRows(const QList<ClueRow> &rows) = 0;
    virtual void setDownRows(const QList<ClueRow> &rows) = 0;
    // The text of the current-clue field ("CurrentClueEF").
    virtual void showClue(const QString &clue) = 0;
    // The window title, which names the puzzle's file.
    virtual void setDocumentTitle(const QString &title) = 0;
    // The grid is drawn anew from the state (which records where each cell stands) and the
    // canvas ("Canvas1") refreshed.
    virtual void gridChanged() = 0;
    // The width of a text in the solving window's own font, which the grids centre their
    // letters by. Without a window: the application's font, which a window has unless told
    // otherwise.
    virtual double windowTextWidth(const QString &text) const;

    // Window properties that the model sets and the window's own handlers read.
    // Cells under the puzzle picture: 1 covered, 0 not; indexed (column, row).
    platform::Grid<int> playgrid{kMaxColumns, kMaxRows};
    // The canvas position of each cell's top-left corner as last laid out, (column, row).
    platform::Grid<int> pgridx{kMaxColumns, kMaxRows};
    platform::Grid<int> pgridy{kMaxColumns, kMaxRows};
    // The answer highlighted last: while highlightShown, its first cell is painted in the
    // highlight colour over the grid. The readers set it (1 or 0) with the highlight off.
    int oldplaypick = 0;
    bool highlightShown = false;
    // The current answer, which clue selection sets and letter entry types into: its index
    // (0 none), direction (2 across, 1 down) and length, and the entry position, the letters
    // typed since it was selected (currentletter, from 0, is the next cell to fill).
    int playpick = 0;
    int playdir = 0;
    int answerlength = 0;
    int letterlength = 0;
    int currentletter = 0;
    // The canvas position of the cell letter entry changed last.
    double cursx = 0;
    double cursy = 0;
    // 1: letters shown and printed as stored (capitals); any other value: in small letters.
    int plettercase = 0;
    // The page-break line (page height less 20) the clue printer tested last.
    int pagebottom = 0;
};

// The installed view: the one installed last that is still installed, else a view that shows
// nothing.
PlayerView &playerView();
// A view is installed until it is uninstalled, whatever was installed after it; the window
// does both itself, from its constructor and its destructor.
void installPlayerView(PlayerView *view);
void uninstallPlayerView(PlayerView *view);

} // namespace player
