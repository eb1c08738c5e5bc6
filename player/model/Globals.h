#pragma once
// The player's one shared state: the puzzle being solved, the solver's letters, the clue lists,
// the print settings and the state of the current run. Every area reads and writes the members
// by name (Globals.totalwords, Globals.pletter(x, y)). The default member initialisers are the
// values at program start (every number 0, every text empty, no picture); the solving window
// sets the working start-up values when it opens.
//
// Arrays keep fixed, inclusive bounds (bound N: entries 0..N) and are used from index 1; entry 0
// (row 0, column 0) carries no data. Grids are indexed (column, row). An index outside the
// bounds throws platform::IndexError. The readers check every size and count a file gives
// against these bounds before anything here changes, so every used entry lies inside its array.

#include "formats/Limits.h"
#include "formats/PuzzleKind.h"

#include "platform/CheckedArray.h"
#include "platform/Colour.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <exception>

namespace player {

using formats::PuzzleKind;

// The puzzle's capacities: the answer arrays hold entries 1..kMaxWords, the grid arrays columns
// 1..kMaxColumns and rows 1..kMaxRows. A clue list or the typed letters can need an entry for
// every answer (one direction may hold more than half of them), so they share the answers'
// bound.
constexpr int kMaxWords = formats::kMaxWords;
constexpr int kMaxColumns = formats::kMaxColumns;
constexpr int kMaxRows = formats::kMaxRows;
constexpr int kClueListBound = kMaxWords;

// The instruction line of a puzzle that has none of its own, and of the printed puzzle.
QString startUpInstructions();

struct GlobalsModule
{
    // ---- Grid and cells ----
    int xzone = 0;                                              // grid width, columns 1..xzone, at most 25
    int yzone = 0;                                              // grid height, rows 1..yzone, at most 20
    platform::Grid<QString> letter{kMaxColumns, kMaxRows};      // solution letter; "" none, "~" blocked (version-5 documents)
    platform::Grid<QString> pletter{kMaxColumns, kMaxRows};     // the solver's letter, "" where nothing was typed
    platform::Grid<int> grid{kMaxColumns, kMaxRows};            // cell state as the file has it: 0 free, 1 blocked, 2 inside a shape
    platform::Grid<int> clnum{kMaxColumns, kMaxRows};           // clue number shown in a cell, 0 for none

    // ---- Answers (parallel arrays, entries 1..totalwords) and puzzle texts ----
    int totalwords = 0;                                         // number of answers; 0 = no puzzle loaded
    platform::Array<QString> list{kMaxWords};                   // answer word, as the file has it
    platform::Array<int> listd{kMaxWords};                      // direction: 1 down, 2 across
    platform::Array<int> listx{kMaxWords};                      // start column
    platform::Array<int> listy{kMaxWords};                      // start row
    platform::Array<QString> clist{kMaxWords};                  // clue of the answer
    platform::Array<QString> clues{kMaxWords};                  // a second copy of each clue, equal to clist after reading
    int wcnt = 0;                                               // word count of the word list; 0 in the player
    platform::Array<QString> words{kMaxWords};                  // the answers upper-cased
    PuzzleKind worksheet = PuzzleKind::None;                    // puzzle kind from the file; files hold none above the cartoon jumble
    int direction = 0;                                          // the maker's find-a-word direction setting, kept to be written back
    QString author;                                             // author line, kept to be written back
    QString Puzzletitle;                                        // puzzle title; the printed page title
    QString instructions;                                       // the printed instruction or name line
    QString saveinstructions;                                   // the file's own instruction line, which the writer writes
    QString Playerpassword;                                     // the puzzle's password; never shown or reported

    // ---- Clue lists, made by the numbering (entries 1..ac and 1..dc, in grid order) ----
    int ac = 0;                                                 // entries in the Across list
    int dc = 0;                                                 // entries in the Down list
    platform::Array<int> aq{kClueListBound};                    // clue number of the Across entry
    platform::Array<int> dq{kClueListBound};                    // clue number of the Down entry
    platform::Array<int> acl{kClueListBound};                   // answer index of the Across entry
    platform::Array<int> dcl{kClueListBound};                   // answer index of the Down entry
    platform::Array<int> clue{kClueListBound};                  // numbering's working list of directions

    // ---- Typed letters and picture ----
    platform::Array<QString> playwords{kClueListBound};         // letters typed so far, by answer index
    int newbmp = 0;                                             // 1 = the puzzle has a picture
    QImage Clipart;                                             // the puzzle picture; null = none
    // The JPEG bytes Clipart was read from, written back as they are so that saving never
    // encodes the picture again (and never loses quality by it); empty when there are none.
    QByteArray ClipartJPEG;
    int gposition = 0;                                          // picture position: 1-5 a corner or the centre, 6 random, 0 none

    // ---- Print settings, colours and fonts ----
    bool printborder = false;                                   // a rounded border on each page
    bool printpuzzle = false;                                   // the title, name line and grid
    bool printwordlist = false;                                 // the Across and Down clue columns
    bool printpuzzcolour = false;                               // border, title, grid and clues in their colours
    int solution = 0;                                           // not 0: title and name line printed in black
    int hints = 0;                                              // 1: the screen grid shows first letters
    int phints = 0;                                             // printed hint letters: 0 none, 1 first letters, 2 vowels
    int blackouts = 0;                                          // printed grid: 0 drop shadow, 1 blackouts, 2 plain
    int scaletofit = 0;                                         // printed grid scaled to the page
    int cluesize = 0;                                           // point size of printed clues
    int numbersize = 0;                                         // point size of printed clue numbers
    int borderthickness = 0;                                    // pen-width code of the continuation-page border
    QString acrosstitle;                                        // heading of the printed Across clues
    QString downtitle;                                          // heading of the printed Down clues
    double scalecrossx = 0;                                     // horizontal scale of the printed grid
    double scalecrossy = 0;                                     // vertical scale of the printed grid
    platform::Colour HeaderColour;                              // printed title
    platform::Colour InstructionColour;                         // printed name line
    platform::Colour PuzzleColour;                              // printed grid lines
    platform::Colour WordlistColour;                            // printed clue text
    platform::Colour BorderColour;                              // printed page border
    platform::Colour BoxfillColour;                             // cells without a letter in the printed grid
    QString puzzlefont;                                         // letters on screen and in the printed grid
    QString cluefont;                                           // printed clues
    QString titlefont;                                          // printed title

    // ---- Files, dialogs, report and screen ----
    QString currentfile;                                        // name of the file last opened or saved; "" none
    QString currentdir;                                         // path of that file itself; "" none
    QString settings;                                           // page-setup string; "" until the first page setup
    QString ButtonPressed;                                      // answer of the last modal dialog
    bool mQuitting = false;                                     // saved, or quitting decided: close without asking
    bool gsavecrossword = false;                                // File > Quit was chosen
    QString gtime;                                              // elapsed solving time as the clock shows it
    QString playername;                                         // the student's name in the marking report
    double pscalex = 0;                                         // horizontal scale of the screen grid
    double pscaley = 0;                                         // vertical scale of the screen grid
    QString rsModule;                                           // the routine that reports its errors, named on entry

    // The letters typed for each answer, rebuilt from the solver's letters in the grid: each
    // answer's cells from its start, down for direction 1 and across otherwise, the empty ones
    // passed over. The readers run it after reading, and marking just before it counts.
    void FillPlaywords();

    // Empties the solution letters and the answers of the puzzle loaded so far (entries
    // 0..totalwords), and the cell states unless the puzzle is a crossword; totalwords stays.
    void ClearWords();

    // Reads the puzzle file at path, handed over by the desktop (named on the command line):
    // read and checked whole, then the new-puzzle reset and the puzzle shown. A file that cannot
    // be read or is refused gives its message and changes nothing.
    void OpenKV(const QString &path);

    // File > Save: the puzzle with the solver's letters, to a player file chosen in the save
    // dialog. True when the file was written; false when the dialog was cancelled or the write
    // failed (which shows "File Saving Error"), and then nothing changed.
    bool SavePQZ();

    // Shows the report of a caught error: its kind, Globals.rsModule and its message.
    void HandleMyError(std::exception_ptr error);

    // The solver's letters changed: what a save would write is no longer what was saved, so
    // the solving window's closing asks again.
    void LettersChanged();
};

extern GlobalsModule Globals;

// Gives every member its program-start value again (tests start from a clean state with it).
void resetGlobals();

} // namespace player
