#pragma once
// The editor window's operations that belong to the print engine: the print job, the page
// dispatcher, the clue-column and word-list printers under a crossword, and the clue lists as
// clipboard text. MainWindow1 inherits them, so that MainWindow1::instance()->PrintGPage(state)
// reads as ever; they keep no state of their own, so the print-option windows and the tests run
// them without a window.

#include <QString>

namespace platform {
class Graphics;
} // namespace platform

namespace maker {

struct GlobalsModule;
class Page;
class Printer;

class PrintPages
{
public:
    // Prints the state's puzzle kind with the state's options (an options window's draft),
    // through the print dialog. A cancelled dialog prints nothing and says nothing. The editor
    // window coming to the front as the dialog closes makes the crossword the kind of Globals,
    // not of a draft, so a window's job prints the kind it was started for.
    static void PrintGPage(GlobalsModule &state);
    // The print-option windows' hidden Preview button: does nothing.
    static void PrintPreviewPuzzle();

    // Draws the puzzle sheet (solution 0) or the answer sheet of the page's state's kind on the
    // page; x is the left of the 500-unit band centred on the sheet.
    static void drawpgrid(Page &page, int x);

    // The crossword's clue lists: across then down in one column stream, or side by side.
    static void printcrossclues1(Page &page, Printer &printer);
    static void printcrossclues21(Page &page, Printer &printer);
    // The placed answers, sorted, under the clue columns.
    static void WordlistPuzzle1(Page &page, Printer &printer);

    // The clue-list text for the clipboard: the across and then the down entries, numbered
    // afresh, each with its stored clue and its answer's length, under fixed headings, every
    // line ending in LF. Empty when no word is placed: there is nothing to copy. It numbers the
    // clues in the state.
    static QString ClueListText(GlobalsModule &state);
    static QString ClueListText();

    // The clue lists drawn straight on the surface in columns 170 units apart below the grid,
    // with no Page: new columns and new pages are started here, on the printer's next sheet or,
    // in picture mode (state.preview 1), on the page pictures state.tempic to tempic4.
    // Returns the line where it stopped. It always ends: a released surface, a stopped job, a
    // missing page picture or a fifth page end it, and an entry too tall for any column is
    // drawn cut to the room at the top of a later page's column.
    static int printcrossclues31(GlobalsModule &state, platform::Graphics &surface);
};

} // namespace maker
