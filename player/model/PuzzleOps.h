#pragma once
// The solving window's operations that belong to the model: the new-puzzle reset, the clue
// numbering and the refill of the clue lists, the cells under the puzzle picture, File > Open
// and the window's message box.
// PlayerWnd inherits them, so that PlayerWnd::instance()->newkv() reads as ever; they keep no
// state of their own (what they show goes through playerView()), so the model and its tests
// call them without a window.

#include <QString>

namespace player {

class PuzzleOps
{
public:
    // The reset before a puzzle from the desktop is put in: no answers, no letters, the empty
    // 25 x 20 grid, no picture, empty clue lists and current clue.
    static void newkv();
    // Numbers the clues: Globals.clnum of every cell where an answer starts, and the Across
    // (ac, aq, acl) and Down (dc, dq, dcl) lists in grid order.
    static void pcluenum();
    // Numbers the clues and fills both clue lists anew: one row per entry, its number and its
    // answer's clue.
    static void showclues();
    // Marks the cells under the puzzle picture in playgrid by Globals.gposition (1-5 a corner
    // or the centre, a block of 7 columns by 8 rows clipped to the grid; 6 the first of those
    // blocks that holds no letter; 0 none) and lays the cells out in 20-unit steps; the puzzle
    // has a picture from then on.
    static void SetGraphicLocation();
    // File > Open: the open dialog, then the chosen file read, checked and shown. A cancelled
    // dialog, or a file that cannot be read or is refused, leaves the puzzle, the window and the
    // remembered file as they were.
    static void LoadPlayer2();
    // A modal message with an "OK" button and, when cancel is not empty, a "Cancel" button;
    // which one was pressed is not told.
    static void MessageOkCancel(const QString &message, const QString &explanation, const QString &cancel);
};

} // namespace player
