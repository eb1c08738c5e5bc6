#pragma once
// What the two-column word games (the clue scramble, word match and word definitions sheets)
// share: the word list re-cased before a sheet prints it, the three colours of a puzzle sheet,
// and the sheet that runs down the page going on to the next sheet of paper.

#include "platform/Colour.h"

namespace maker {

struct GlobalsModule;
class WordGamePage;

// Re-cases the listed words in place, as the print options' letter case says (0 lower, 1
// upper, anything else as entered); the words stay so after the printout.
void recaseWordList(GlobalsModule &g);

// The headings, the word rows and the clue rows of a puzzle sheet: the preference colours
// while colour printing is on, black otherwise. Answer sheets print in black.
struct TextSheetColours
{
    platform::Colour heading;
    platform::Colour words;
    platform::Colour clues;
};
TextSheetColours textSheetColours(const GlobalsModule &g);

// How a sheet goes on when its next row passes the footer.
enum class SheetBreak {
    Plain,          // a fresh sheet of paper, unframed
    Framed,         // a fresh sheet, then its border and footer
    FramedNoPreview // framed; in the on-screen preview only the frame, on the same surface
};
void nextTextSheet(const GlobalsModule &g, WordGamePage &page, SheetBreak kind);

} // namespace maker
