#pragma once
// What the model knows of each puzzle kind, one row per kind: the default title and instructions
// the print-option windows start from, the kind a player file carries, and whether the user may
// choose the size of the grid.
#include "maker/model/Globals.h"

#include <QString>

#include <span>

namespace maker {

struct PuzzleKindRow
{
    PuzzleKind kind = PuzzleKind::None;
    const char *title = ""; // plain ASCII
    // The instructions for the state's word-list type (the clueless crossword's also depend on
    // whether a secret message is printed); empty where the kind has no sentence for that type,
    // so the puzzle keeps the instructions it has.
    QString (*instructions)(const GlobalsModule &g) = nullptr;
    // The player knows only the kinds a file may hold; a kind it does not know prints from the
    // same crossword, so its player file carries the crossword.
    PuzzleKind playerFileKind = PuzzleKind::Crossword;
    // Only the crossword kinds have a grid whose size the user chooses; every other kind sizes
    // its own.
    bool sizeMayChange = false;
};

// Every row, one per kind.
std::span<const PuzzleKindRow> puzzleKindRows();

// The row of kind, or null where it has none (no kind chosen yet).
const PuzzleKindRow *kindRow(PuzzleKind kind);

// The kind a player file stores for a puzzle of this kind; the crossword while none is chosen.
PuzzleKind playerFileKind(PuzzleKind kind);

// Whether the user may choose the grid's size for this kind.
bool gridSizeMayChange(PuzzleKind kind);

// The kind's default title and, where it has a sentence for the word-list type, its instructions
// (an empty sentence keeps the instructions the state has), for g.worksheet.
void putKindTitles(GlobalsModule &g);

// Whether the document has a title and instructions of its own (savepuzzletitle and
// saveinstructions), which it saves and the crossword's print options open with, rather than the
// printed pair: once a document was read, the crossword's options confirmed or the puzzle started
// afresh, however short the pair, an empty title included; else when savepuzzletitle is not empty.
bool hasOwnTitles(const GlobalsModule &g);

// The title and instructions a crossword kind's print options open with: the document's own for
// the crossword when it has them, otherwise the kind's defaults, never another kind's sentence.
void putOpeningTitles(GlobalsModule &g);

// Documents store the crossword's own title and instructions: while the crossword is the current
// kind, its pair is kept as well.
void keepCrosswordTitles(GlobalsModule &g);
// The title alone, for the web page options: their instructions are the pages' own sentence
// (every opening puts the web default in place), never the document's.
void keepCrosswordTitle(GlobalsModule &g);

} // namespace maker
