#pragma once
// Which puzzle kinds the web page writers write, one row per kind. Only the standard crossword
// has a grid and clue lists the pages know how to show; the static writer refuses the others with
// a message, the playable writer passes them by.
#include "formats/PuzzleKind.h"

#include <span>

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

} // namespace maker::web
