// The page dispatcher: the puzzle sheet or the answer sheet of the current puzzle kind, from
// the one table of what each kind prints.
#include "maker/model/Globals.h"
#include "maker/print/Page.h"
#include "maker/print/PrintPages.h"
#include "maker/print/SheetTable.h"
#include "maker/render/CrosswordSheets.h"
#include "platform/Graphics.h"

#include <array>

namespace maker {

namespace {

void crosswordSheet(Page &page, int x)
{
    CrosswordSheets::DrawCrossword(page.area(), *page.g, x);
}

// The answer sheet the crossword kinds share, in the style Globals.solutiontype chooses:
// 0 the full grid and the answers as text, 1 the small grid with the answers, 2 the text only.
void crosswordAnswerSheet(Page &page, int x)
{
    platform::Graphics &g = *page.g;
    switch (Globals.solutiontype) {
    case 0:
        CrosswordSheets::DrawCrosswordSol(g, x);
        CrosswordSheets::DrawCrosswordSolText(g);
        break;
    case 1:
        CrosswordSheets::DrawCrosswordSolSmall(g, x);
        break;
    case 2:
        CrosswordSheets::DrawCrosswordSolText(g);
        break;
    default:
        break;
    }
}

// The no-peeky (12) and communicative (14) sheets, the find-a-word and jumble kinds and the
// code cracker get their sheets with their renderers; until then their rows draw nothing and
// no command selects them.
const std::array<PuzzleKindSheets, 14> kSheets{{
    {1, &crosswordSheet, &crosswordAnswerSheet, SheetAdvance::TrimmedGrid, SheetLists::CrosswordClues},
    {2, nullptr, nullptr, SheetAdvance::SecondGrid, SheetLists::None},
    {3, nullptr, nullptr, SheetAdvance::SecondGrid, SheetLists::None},
    {4, nullptr, nullptr, SheetAdvance::SecondGrid, SheetLists::None},
    {5, nullptr, nullptr, SheetAdvance::None, SheetLists::None},
    {6, nullptr, nullptr, SheetAdvance::None, SheetLists::None},
    {7, nullptr, nullptr, SheetAdvance::None, SheetLists::None},
    {8, nullptr, nullptr, SheetAdvance::None, SheetLists::None},
    {9, nullptr, nullptr, SheetAdvance::None, SheetLists::None},
    {10, nullptr, nullptr, SheetAdvance::None, SheetLists::None},
    {11, nullptr, nullptr, SheetAdvance::None, SheetLists::None},
    {12, nullptr, &crosswordAnswerSheet, SheetAdvance::FullGrid, SheetLists::CrosswordClues},
    {13, nullptr, nullptr, SheetAdvance::None, SheetLists::None},
    {14, nullptr, &crosswordAnswerSheet, SheetAdvance::None, SheetLists::None},
}};

} // namespace

const PuzzleKindSheets *sheetsOfKind(int kind)
{
    if (kind < 1 || kind > static_cast<int>(kSheets.size()))
        return nullptr;
    return &kSheets[kind - 1];
}

void PrintPages::drawpgrid(Page &page, int x)
{
    const PuzzleKindSheets *sheets = sheetsOfKind(Globals.worksheet);
    // Once the chosen page range is used up there is nothing left to draw on.
    if (!sheets || !page.g)
        return;
    const auto sheet = Globals.solution == 0 ? sheets->puzzleSheet : sheets->answerSheet;
    if (sheet)
        sheet(page, x);
}

} // namespace maker
