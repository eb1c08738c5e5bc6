// The page dispatcher: the puzzle sheet or the answer sheet of the current puzzle kind, from
// the one table of what each kind prints.
#include "formats/KindTable.h"
#include "maker/model/Globals.h"
#include "maker/print/Page.h"
#include "maker/print/PrintColours.h"
#include "maker/print/PrintPages.h"
#include "maker/print/SheetTable.h"
#include "maker/print/TitleStyle.h"
#include "maker/render/CrosswordSheets.h"
#include "maker/wordgames/CircleSheet.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/Graphics.h"

#include <array>

namespace maker {

namespace {

void crosswordSheet(Page &page, int x)
{
    CrosswordSheets::DrawCrossword(page.state, page.area(), *page.g, x);
}

void noPeekySheet(Page &page, int x)
{
    CrosswordSheets::DrawCrosswordNoPeeky(page.state, page.area(), *page.g, x);
}

// The circle's rings are built anew for each puzzle sheet; the answer sheet of the same job
// reads the rings that build left. The word list goes below the circle, never over it.
void circlePuzzleSheet(Page &page, int x)
{
    WordGameSheets::Setcircle(page.state);
    WordGameSheets::DrawPCircle(page.state, page, *page.g, x);
    if (!page.state.printclues)
        return;
    moveBelowCircle(page);
    // Either line advance may have used up the chosen page range.
    if (!page.g)
        return;
    CircleListGrid grid(page.state);
    WordGameSheets::WordlistF(page.state, page, *page.g);
}

void circleAnswerSheet(Page &page, int x)
{
    WordGameSheets::DrawPCircleSol(page.state, page, *page.g, x);
    CircleListGrid grid(page.state);
    WordGameSheets::WordlistFSol(page.state, page, *page.g, x);
}

// One communicative grid of the sheet type, moved past, and the partner's writing lines
// ruled below it as far as the sheet has room, in the colour the grid left.
void communicativeGrid(Page &page, int x, int sheetType)
{
    CrosswordSheets::DrawCrosswordCom(page.state, page.area(), *page.g, x, sheetType);
    const GlobalsModule &state = page.state;
    page.CurrentLine = static_cast<int>(page.CurrentLine + state.yzone * 20 + 20
                                        - (state.xblankcntop + state.xblankcntbottom) * 20 * state.scalecrossy);
    page.NextLine(1);
    if (!page.g)
        return;
    for (int i = 0; i <= 20; ++i) {
        const int y = page.CurrentLine + 20 * i;
        if (y < page.PrintAreaBottom() - 40)
            page.g->DrawLine(40, y, page.PrintAreaRight() - 40, y);
    }
}

// The second partner's sheet: the next page, framed, with the title and instructions of its
// own spacing above the grid.
void secondCommunicativeSheet(Page &page, int x)
{
    page.TurnSheet();
    if (!page.g)
        return;
    platform::Graphics &g = *page.g;
    page.DrawHeaderAndFooter();
    applyTitleStyle(page.state, g);
    g.ForeColor(sheetColour(page.state, page.state.HeaderColour));
    page.FontSize(page.state.titlesize);
    page.FontName(page.state.titlefont);
    drawTitle(page, page.state.Puzzletitle);
    page.FontSize(12);
    page.FontBold(false);
    page.FontUnderline(false);
    g.ForeColor(sheetColour(page.state, page.state.InstructionColour));
    page.NextLine(1.5);
    if (!page.state.instructions.isEmpty()) {
        page.FontItalic(true);
        page.FontName(QStringLiteral("Arial"));
        page.DrawCenterInstruct(page.state.instructions);
        page.FontItalic(false);
        page.NextLine(1);
    }
    if (page.g)
        communicativeGrid(page, x, 4);
}

// Communicative: 1 the across answers' sheet, 2 the down answers' sheet, 3 both, the
// down answers on a second sheet; any other value draws nothing.
void communicativeSheets(Page &page, int x)
{
    switch (page.state.Communicative) {
    case 1:
    case 2:
        communicativeGrid(page, x, page.state.Communicative);
        break;
    case 3:
        communicativeGrid(page, x, 3);
        if (page.g)
            secondCommunicativeSheet(page, x);
        break;
    default:
        break;
    }
}

// The answer sheet the crossword kinds share, in the style solutiontype chooses:
// 0 the full grid and the answers as text, 1 the small grid with the answers, 2 the text only.
void crosswordAnswerSheet(Page &page, int x)
{
    platform::Graphics &g = *page.g;
    switch (page.state.solutiontype) {
    case 0:
        CrosswordSheets::DrawCrosswordSol(page.state, g, x);
        CrosswordSheets::DrawCrosswordSolText(page.state, g);
        break;
    case 1:
        CrosswordSheets::DrawCrosswordSolSmall(page.state, g, x);
        break;
    case 2:
        CrosswordSheets::DrawCrosswordSolText(page.state, g);
        break;
    default:
        break;
    }
}

// The find-a-word grid; the report moves below it and prints its word list.
void findAWordSheet(Page &page, int x)
{
    WordGameSheets::DrawStandard(page.state, page, *page.g, x);
}

// The answer grid and, at its fixed height below it, the plain word list.
void findAWordAnswerSheet(Page &page, int x)
{
    WordGameSheets::DrawStandardSol(page.state, page, *page.g, x);
    WordGameSheets::WordlistFSol(page.state, page, *page.g, x);
}

// The clue find-a-word's square with its answer lines; the report prints the clues or the word
// list below it.
void clueFindAWordSheet(Page &page, int x)
{
    WordGameSheets::DrawClueFword(page.state, page, *page.g, x);
}

// The clue find-a-word's answer square and the placed words listed below it.
void clueFindAWordAnswerSheet(Page &page, int x)
{
    WordGameSheets::DrawClueFwordSol(page.state, *page.g, x);
    WordGameSheets::WordlistFSol(page.state, page, *page.g, x);
}

// The two-column word games place their own rows and run on over further sheets themselves.
void wordScrambleSheet(Page &page, int x)
{
    WordGameSheets::DrawWordScramble(page.state, page, *page.g, x);
}

void wordScrambleAnswerSheet(Page &page, int)
{
    WordGameSheets::DrawWordScrambleSol(page.state, page, *page.g);
}

void wordMatchSheet(Page &page, int)
{
    WordGameSheets::DrawWordmatch(page.state, page, *page.g);
}

// Reads the clue order the puzzle sheet of the same job drew.
void wordMatchAnswerSheet(Page &page, int)
{
    WordGameSheets::DrawWordmatchSol(page.state, page, *page.g);
}

void definitionsSheet(Page &page, int)
{
    WordGameSheets::DrawDefinitions(page.state, page, *page.g);
}

void definitionsAnswerSheet(Page &page, int)
{
    WordGameSheets::DrawDefinitionsSol(page.state, page, *page.g);
}

// A fresh letter code for each puzzle sheet; the answer sheet shows the code its puzzle sheet
// of the same job drew.
void codeWordsSheet(Page &page, int)
{
    WordGameSheets::DrawCodeWords(page.state, page, *page.g);
}

void codeWordsAnswerSheet(Page &page, int)
{
    WordGameSheets::DrawCodeWordsSol(page.state, page, *page.g);
}

// The jumbles choose and jumble their words anew on each puzzle sheet and run on over further
// sheets themselves; the answer sheet of the same job reads what the puzzle sheet left.
void wordJumbleSheet(Page &page, int)
{
    WordGameSheets::DrawJumbleWord(page.state, page, *page.g);
}

void wordJumbleAnswerSheet(Page &page, int)
{
    WordGameSheets::DrawJumbleWordSol(page.state, page, *page.g);
}

void clueJumbleSheet(Page &page, int)
{
    WordGameSheets::DrawJumbleClue(page.state, page, *page.g);
}

void clueJumbleAnswerSheet(Page &page, int)
{
    WordGameSheets::DrawJumbleClueSol(page.state, page, *page.g);
}

void cartoonJumbleSheet(Page &page, int)
{
    WordGameSheets::DrawJumbleCartoon(page.state, page, *page.g);
}

void cartoonJumbleAnswerSheet(Page &page, int)
{
    WordGameSheets::DrawJumbleCartoonSol(page.state, page, *page.g);
}

// The code cracker prints the current crossword in code, or its own generated grid; the answer
// sheet shows the code its puzzle sheet of the same job drew.
void cluelessSheet(Page &page, int x)
{
    if (page.state.currentclueless != 0)
        WordGameSheets::DrawCurrentClueless(page.state, page, *page.g, x);
    else
        WordGameSheets::DrawClueless(page.state, page, *page.g, x);
}

void cluelessAnswerSheet(Page &page, int x)
{
    if (page.state.currentclueless != 0)
        WordGameSheets::DrawCurrentCluelessSol(page.state, page, *page.g, x);
    else
        WordGameSheets::DrawCluelessSol(page.state, page, *page.g, x);
}

using K = PuzzleKind;

constexpr std::array<PuzzleKindSheets, 14> kSheets{{
    {K::Crossword, &crosswordSheet, &crosswordAnswerSheet, SheetAdvance::TrimmedGrid, SheetLists::CrosswordClues},
    {K::FindAWord, &findAWordSheet, &findAWordAnswerSheet, SheetAdvance::SecondGrid, SheetLists::FindAWordWords},
    {K::ClueFindAWord, &clueFindAWordSheet, &clueFindAWordAnswerSheet, SheetAdvance::SecondGrid, SheetLists::ClueFindAWord},
    {K::Clueless, &cluelessSheet, &cluelessAnswerSheet, SheetAdvance::SecondGrid, SheetLists::None},
    {K::WordScramble, &wordScrambleSheet, &wordScrambleAnswerSheet, SheetAdvance::None, SheetLists::None},
    {K::WordMatch, &wordMatchSheet, &wordMatchAnswerSheet, SheetAdvance::None, SheetLists::None},
    {K::CodeWords, &codeWordsSheet, &codeWordsAnswerSheet, SheetAdvance::None, SheetLists::None},
    {K::WordDefinitions, &definitionsSheet, &definitionsAnswerSheet, SheetAdvance::None, SheetLists::None},
    {K::WordJumble, &wordJumbleSheet, &wordJumbleAnswerSheet, SheetAdvance::None, SheetLists::None},
    {K::ClueJumble, &clueJumbleSheet, &clueJumbleAnswerSheet, SheetAdvance::None, SheetLists::None},
    {K::CartoonJumble, &cartoonJumbleSheet, &cartoonJumbleAnswerSheet, SheetAdvance::None, SheetLists::None},
    {K::NoPeeky, &noPeekySheet, &crosswordAnswerSheet, SheetAdvance::FullGrid, SheetLists::CrosswordClues},
    {K::CircleFindAWord, &circlePuzzleSheet, &circleAnswerSheet, SheetAdvance::None, SheetLists::None},
    {K::Communicative, &communicativeSheets, &crosswordAnswerSheet, SheetAdvance::None, SheetLists::None},
}};

static_assert(formats::hasOneRowPerKind(kSheets), "every puzzle kind needs exactly one row of sheets");

} // namespace

std::span<const PuzzleKindSheets> sheetTable()
{
    return kSheets;
}

const PuzzleKindSheets *sheetsOfKind(PuzzleKind kind)
{
    return formats::rowOfKind(kSheets, kind);
}

void PrintPages::drawpgrid(Page &page, int x)
{
    const PuzzleKindSheets *sheets = sheetsOfKind(page.state.worksheet);
    // Once the chosen page range is used up there is nothing left to draw on.
    if (!sheets || !page.g)
        return;
    const auto sheet = page.state.solution == 0 ? sheets->puzzleSheet : sheets->answerSheet;
    if (sheet)
        sheet(page, x);
}

} // namespace maker
