#pragma once
// Picking a clue in the Across or Down list: the row's answer becomes the current answer, which
// letter entry types into, and its first cell is highlighted.

#include "player/model/Globals.h"
#include "player/model/PlayerView.h"

namespace player {

enum class ClueList { Across, Down };

// The answer of a row of a clue list, rows counted from 1 as the lists were filled; 0 for no
// row (row 0) and for a row the numbering has no entry for.
int answerOfRow(const GlobalsModule &g, ClueList list, int row);

// A row of a clue list was selected (counted from 1; 0 when the list has no selected row).
// The clue field shows the row's clue. With a puzzle loaded, the row's answer becomes the
// current answer in the list's direction with nothing typed into it yet: its typed letters are
// forgotten, while its cells keep their letters until they are typed over. Its first cell is
// highlighted. An answer without a clue is selected all the same, so it can be typed into.
// Answers whether an answer became current. No selected row changes nothing but the clue field.
bool selectClueRow(GlobalsModule &g, PlayerView &view, ClueList list, int row);

// No answer is current and nothing has been typed: letter entry beeps and Clear Word clears
// nothing until a clue is picked. An opened puzzle starts so, since the answer picked in the
// puzzle before it would stand for whichever answer has its number.
void forgetCurrentAnswer(PlayerView &view);

} // namespace player
