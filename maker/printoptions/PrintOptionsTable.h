#pragma once
// The print-options window of each puzzle kind, one row per kind: the window File > Print and
// the print tool open, and what a window shared by several kinds does differently for one.
#include "formats/PuzzleKind.h"

#include <span>

class QWidget;

namespace maker {

using formats::PuzzleKind;

struct PrintOptionsRow
{
    PuzzleKind kind = PuzzleKind::None;
    // Shows the kind's print-options window within the editor window: the crossword kinds'
    // modal, returning once it has closed; the word games' over it, returning at once. Null
    // where the kind has no window.
    void (*show)(QWidget *within) = nullptr;
    // The no-peeky crossword never tells the answers' lengths, so its window does not offer them.
    bool hidesAnswerLengths = false;
};

// Every row, one per kind.
std::span<const PrintOptionsRow> printOptionsTable();

// The row of the kind, or null where it has none (no kind chosen yet).
const PrintOptionsRow *printOptionsOf(PuzzleKind kind);

// Shows the kind's print-options window within the editor window; false, showing nothing, where
// the kind has none.
bool showPrintOptions(PuzzleKind kind, QWidget *within);

// The editor window, for the print options to open within; null while there is none (none is
// made for them).
QWidget *editorWindow();

// Whether the kind's print options leave out the answers' lengths.
bool hidesAnswerLengths(PuzzleKind kind);

} // namespace maker
