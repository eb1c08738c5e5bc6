#pragma once
// What the print engine draws for each puzzle kind: one row per kind, read by the page
// dispatcher (the puzzle and answer sheets) and the report body (how it moves on below the
// puzzle sheet and what it prints under it).
#include "formats/PuzzleKind.h"

#include <span>

namespace maker {

using formats::PuzzleKind;

class Page;

// How the report body moves the current line below a kind's puzzle sheet.
enum class SheetAdvance {
    None,        // the sheet places itself
    TrimmedGrid, // the crossword grid without its blank edge rows
    FullGrid,    // every row of the crossword grid
    SecondGrid,  // the second grid's rows, then one and a half lines
};

// What the report body prints under a kind's puzzle sheet.
enum class SheetLists {
    None,
    CrosswordClues, // the column headings, the clue columns and the word list
    FindAWordWords, // the second grid's words, plain or in their hint forms
    ClueFindAWord,  // the numbered clues, or the placed words' hint forms, as the word-list type says
};

struct PuzzleKindSheets
{
    PuzzleKind kind = PuzzleKind::None;
    // Null where a kind has no sheet in the print engine yet: nothing is drawn.
    void (*puzzleSheet)(Page &page, int x) = nullptr;
    void (*answerSheet)(Page &page, int x) = nullptr;
    SheetAdvance advance = SheetAdvance::None;
    SheetLists lists = SheetLists::None;
};

// Every row, one per kind.
std::span<const PuzzleKindSheets> sheetTable();

// The row of the kind, or null where it has none (no kind chosen yet).
const PuzzleKindSheets *sheetsOfKind(PuzzleKind kind);

} // namespace maker
