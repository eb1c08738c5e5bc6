#pragma once
// The editor window's operations that belong to the print engine: the print job, the page
// dispatcher, and the clue-column and word-list printers under a crossword. MainWindow1
// inherits them, so that MainWindow1::instance()->PrintGPage() reads as ever; they keep no
// state of their own, so the print-option windows and the tests run them without a window.

namespace maker {

class Page;
class Printer;

class PrintPages
{
public:
    // Prints the current puzzle kind with the options in Globals, through the print dialog.
    // A cancelled dialog prints nothing and says nothing.
    static void PrintGPage();
    // The print-option windows' hidden Preview button: does nothing.
    static void PrintPreviewPuzzle();

    // Draws the puzzle sheet (Globals.solution 0) or the answer sheet of the current kind on
    // the page; x is the left of the 500-unit band centred on the sheet.
    static void drawpgrid(Page &page, int x);

    // The crossword's clue lists: across then down in one column stream, or side by side.
    static void printcrossclues1(Page &page, Printer &printer);
    static void printcrossclues21(Page &page, Printer &printer);
    // The placed answers, sorted, under the clue columns.
    static void WordlistPuzzle1(Page &page, Printer &printer);
};

} // namespace maker
