#pragma once
// The puzzle request: where the words of a requested puzzle kind come from before its print
// options open: the dictionary, a word-list file (Open List) or the puzzle in the editor (Use
// Current). What differs by kind is one table, a row per kind (requestRows). Window-free: the
// request window shows what a kind's row gives it, runs the steps here and opens the print
// options they name.
//
// The main window makes the crossword current whenever it comes to the front, also as a file
// dialog or a message box closes over it. So each step takes the requested kind as an argument,
// read once by its caller, and puts it into Globals.worksheet again before whatever reads it
// there (the list readers, the titles, the print options); nothing reads it back after a dialog.

#include "formats/PuzzleKind.h"

#include <QString>

#include <span>

namespace maker {

using formats::PuzzleKind;

struct GlobalsModule;

// What Open List does for a kind.
enum class ListSource {
    None,          // the button is disabled
    Crossword,     // Loadlist builds a new crossword from the file; no print options follow
    WorksheetList, // LoadFlist makes the file the input list and prepares the kind from it
};

// What Use Current copies from the puzzle in the editor, after the placed words' clues have gone
// back to the entered words.
enum class CurrentCopy {
    Rebuild,              // the crossword rebuilt from the entered words and their clues
    EnteredWords,         // fwords from the entered words; fwcnt = wcnt
    EnteredWordsAndClues, // the same, and fclues from the entered words' clues
    PlacedList,           // flist and fclues from the placed words and clues; fwords kept
    PlacedWords,          // flist, fwords and fclues from the placed words and clues
};

struct RequestRow
{
    PuzzleKind kind = PuzzleKind::None;
    // The text the request window shows for the kind.
    const char *description = "";

    // ---- Open List ----
    ListSource list = ListSource::WorksheetList;
    // The kind's title and instructions are set once the list is read.
    bool instructAfterList = false;
    // Shown once the list is read, before the print options; null for none.
    const char *listNotice = nullptr;

    // ---- Use Current ----
    CurrentCopy copy = CurrentCopy::EnteredWords;
    // ftotalwords = totalwords.
    bool printedCountOfPlaced = false;
    // fwcnt = totalwords (the placed-word copies that also count the input list).
    bool inputCountOfPlaced = false;
    bool instructOnCurrent = false;
    // The standard crossword has nothing to print without a placed word: the button is
    // disabled. The no-peeky and communicative kinds refuse with a message instead.
    bool currentNeedsPlacedWords = false;
    bool currentRefusedWithoutPlacedWords = false;
    // The clueless crossword prints the current crossword (Use Current) or builds its own grid
    // from the input list (Dictionary, Open List): Globals.currentclueless.
    bool choosesCluelessSource = false;
};

// Every row, one per kind.
std::span<const RequestRow> requestRows();

// What the request window shows for the kind: its description and which of Open List and Use
// Current are enabled (Dictionary and Cancel always are). A kind without a row shows no text.
struct RequestDisplay
{
    QString description;
    bool openList = false;
    bool useCurrent = false;
};
RequestDisplay requestDisplay(const GlobalsModule &g, PuzzleKind kind);

// The reminder after Open List built a crossword, the notices of Open List and the refusal of
// Use Current.
QString clueReminder();
QString noCurrentPuzzleMessage();

// Dictionary: the state the dictionary window's hand-over then works on (the kind current, its
// own word list the clueless crossword's source).
void requestFromDictionary(GlobalsModule &g, PuzzleKind kind);

// Open List: reads a word-list file for the kind. The kind whose print options open now, or None
// (the standard crossword, a cancelled dialog, a file that gave nothing, a disabled button).
PuzzleKind requestFromList(GlobalsModule &g, PuzzleKind kind);

// Use Current: fills the kind's lists from the puzzle in the editor. The kind whose print options
// open now, or None when the kind refused (no current puzzle).
PuzzleKind requestFromCurrent(GlobalsModule &g, PuzzleKind kind);

} // namespace maker
