#pragma once
// Which puzzle kinds the web page writers write, one row per kind. Only the standard crossword
// has a grid and clue lists the pages know how to show; the web export's two pages refuse the
// others with a message, the further playable pages pass them by.
#include "formats/PuzzleKind.h"

#include <span>

namespace maker {
struct GlobalsModule;
} // namespace maker

namespace maker::web {

using formats::PuzzleKind;

struct WebKindRow
{
    PuzzleKind kind = PuzzleKind::None;
    bool writesPages = false;
};

// Every row, one per kind.
std::span<const WebKindRow> webKindRows();

// Whether the writers write pages for the kind (no kind chosen yet: no).
bool writesWebPages(PuzzleKind kind);

// Whether the state's current kind (g.worksheet) is written as web pages; when it is not, says
// so: "Web Page Exports are only available for Standard Crossword Puzzles."
bool currentKindWritesWebPagesOrSay(const GlobalsModule &g);

} // namespace maker::web
