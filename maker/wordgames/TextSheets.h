#pragma once
// What the two-column word games (the clue scramble, word match and word definitions sheets)
// share: the word list re-cased before a sheet prints it, the three colours of a puzzle sheet,
// and the sheet that runs down the page going on to the next sheet of paper.

#include "platform/Colour.h"

namespace platform {
class Graphics;
} // namespace platform

namespace maker {

struct GlobalsModule;
class WordGamePage;

// Re-cases the listed words in place, as the print options' letter case says (0 lower, 1
// upper, anything else as entered); the words stay so after the printout.
void recaseWordList(GlobalsModule &g);
// The same for the list and the jumble word the jumble and code-word sheets hide in it.
void recaseWordListAndJumbleWord(GlobalsModule &g);

// The headings, the word rows and the clue rows of a puzzle sheet: the preference colours
// while colour printing is on, black otherwise. Answer sheets print in black.
struct TextSheetColours
{
    platform::Colour heading;
    platform::Colour words;
    platform::Colour clues;
};
TextSheetColours textSheetColours(const GlobalsModule &g);

// The two columns' headings of the word match and word definitions sheets, underlined on the
// line y in the surface's style.
void drawColumnHeadings(platform::Graphics &surface, int y);

// The wrap width of Column A's text written from left: the sheet's own wrap, narrowed so that it
// stops a gap short of Column B, which starts at columnB. A word too long for the column breaks
// within it; the row is then measured at this width, as it is written.
int columnAWrap(int left, int wrap, int columnB);

// How a sheet goes on when its next row passes the footer.
enum class SheetBreak {
    Plain,          // a fresh sheet of paper, unframed
    Framed,         // a fresh sheet, then its border and footer
    FramedNoPreview // framed; in the on-screen preview only the frame, on the same surface
};
void nextTextSheet(const GlobalsModule &g, WordGamePage &page, SheetBreak kind);

// Rows 1 to count placed whole from the running line y: a row that does not fit (fits(row, y)
// false) moves to the next sheet (moveOn() starts it and gives the line to go on from), where
// it is written whether it fits or not, so a row taller than a whole sheet cannot start sheets
// without end. write(row, y) writes the row and gives the line below it.
template <typename Fits, typename MoveOn, typename Write>
void placeRowsWhole(int count, int y, Fits fits, MoveOn moveOn, Write write)
{
    bool freshSheet = false;
    for (int row = 1; row <= count;) {
        if (!freshSheet && !fits(row, y)) {
            y = moveOn();
            freshSheet = true;
            continue;
        }
        y = write(row, y);
        freshSheet = false;
        ++row;
    }
}

} // namespace maker
