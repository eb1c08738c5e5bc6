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
    CrosswordSheets::DrawCrossword(page.area(), *page.g, x);
}

void noPeekySheet(Page &page, int x)
{
    CrosswordSheets::DrawCrosswordNoPeeky(page.area(), *page.g, x);
}

// The circle's rings are built anew for each puzzle sheet; the answer sheet of the same job
// reads the rings that build left. The word list goes below the circle, never over it.
void circlePuzzleSheet(Page &page, int x)
{
    WordGameSheets::Setcircle(Globals);
    WordGameSheets::DrawPCircle(Globals, page, *page.g, x);
    if (!Globals.printclues)
        return;
    moveBelowCircle(page);
    // Either line advance may have used up the chosen page range.
    if (!page.g)
        return;
    CircleListGrid grid(Globals);
    WordGameSheets::WordlistF(Globals, page, *page.g);
}

void circleAnswerSheet(Page &page, int x)
{
    WordGameSheets::DrawPCircleSol(Globals, page, *page.g, x);
    CircleListGrid grid(Globals);
    WordGameSheets::WordlistFSol(Globals, page, *page.g, x);
}

// One communicative grid of the sheet type, moved past, and the partner's writing lines
// ruled below it as far as the sheet has room, in the colour the grid left.
void communicativeGrid(Page &page, int x, int sheetType)
{
    CrosswordSheets::DrawCrosswordCom(page.area(), *page.g, x, sheetType);
    page.CurrentLine = static_cast<int>(page.CurrentLine + Globals.yzone * 20 + 20
                                        - (Globals.xblankcntop + Globals.xblankcntbottom) * 20 * Globals.scalecrossy);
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
    applyTitleStyle(g);
    g.ForeColor(sheetColour(Globals.HeaderColour));
    page.FontSize(Globals.titlesize);
    page.FontName(Globals.titlefont);
    drawTitle(page, Globals.Puzzletitle);
    page.FontSize(12);
    page.FontBold(false);
    page.FontUnderline(false);
    g.ForeColor(sheetColour(Globals.InstructionColour));
    page.NextLine(1.5);
    if (!Globals.instructions.isEmpty()) {
        page.FontItalic(true);
        page.FontName(QStringLiteral("Arial"));
        page.DrawCenterInstruct(Globals.instructions);
        page.FontItalic(false);
        page.NextLine(1);
    }
    if (page.g)
        communicativeGrid(page, x, 4);
}

// Globals.Communicative: 1 the across answers' sheet, 2 the down answers' sheet, 3 both, the
// down answers on a second sheet; any other value draws nothing.
void communicativeSheets(Page &page, int x)
{
    switch (Globals.Communicative) {
    case 1:
    case 2:
        communicativeGrid(page, x, Globals.Communicative);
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

// The find-a-word grid; the report moves below it and prints its word list.
void findAWordSheet(Page &page, int x)
{
    WordGameSheets::DrawStandard(Globals, page, *page.g, x);
}

// The answer grid and, at its fixed height below it, the plain word list.
void findAWordAnswerSheet(Page &page, int x)
{
    WordGameSheets::DrawStandardSol(Globals, page, *page.g, x);
    WordGameSheets::WordlistFSol(Globals, page, *page.g, x);
}

// The clue find-a-word's square with its answer lines; the report prints the clues or the word
// list below it.
void clueFindAWordSheet(Page &page, int x)
{
    WordGameSheets::DrawClueFword(Globals, page, *page.g, x);
}

// The clue find-a-word's answer square and the placed words listed below it.
void clueFindAWordAnswerSheet(Page &page, int x)
{
    WordGameSheets::DrawClueFwordSol(Globals, *page.g, x);
    WordGameSheets::WordlistFSol(Globals, page, *page.g, x);
}

// The two-column word games place their own rows and run on over further sheets themselves.
void wordScrambleSheet(Page &page, int x)
{
    WordGameSheets::DrawWordScramble(Globals, page, *page.g, x);
}

void wordScrambleAnswerSheet(Page &page, int)
{
    WordGameSheets::DrawWordScrambleSol(Globals, page, *page.g);
}

void wordMatchSheet(Page &page, int)
{
    WordGameSheets::DrawWordmatch(Globals, page, *page.g);
}

// Reads the clue order the puzzle sheet of the same job drew.
void wordMatchAnswerSheet(Page &page, int)
{
    WordGameSheets::DrawWordmatchSol(Globals, page, *page.g);
}

void definitionsSheet(Page &page, int)
{
    WordGameSheets::DrawDefinitions(Globals, page, *page.g);
}

void definitionsAnswerSheet(Page &page, int)
{
    WordGameSheets::DrawDefinitionsSol(Globals, page, *page.g);
}

// A fresh letter code for each puzzle sheet; the answer sheet shows the code its puzzle sheet
// of the same job drew.
void codeWordsSheet(Page &page, int)
{
    WordGameSheets::DrawCodeWords(Globals, page, *page.g);
}

void codeWordsAnswerSheet(Page &page, int)
{
    WordGameSheets::DrawCodeWordsSol(Globals, page, *page.g);
}

// The jumbles choose and jumble their words anew on each puzzle sheet and run on over further
// sheets themselves; the answer sheet of the same job reads what the puzzle sheet left.
void wordJumbleSheet(Page &page, int)
{
    WordGameSheets::DrawJumbleWord(Globals, page, *page.g);
}

void wordJumbleAnswerSheet(Page &page, int)
{
    WordGameSheets::DrawJumbleWordSol(Globals, page, *page.g);
}

void clueJumbleSheet(Page &page, int)
{
    WordGameSheets::DrawJumbleClue(Globals, page, *page.g);
}

void clueJumbleAnswerSheet(Page &page, int)
{
    WordGameSheets::DrawJumbleClueSol(Globals, page, *page.g);
}

void cartoonJumbleSheet(Page &page, int)
{
    WordGameSheets::DrawJumbleCartoon(Globals, page, *page.g);
}

void cartoonJumbleAnswerSheet(Page &page, int)
{
    WordGameSheets::DrawJumbleCartoonSol(Globals, page, *page.g);
}

// The code cracker prints the current crossword in code, or its own generated grid; the answer
// sheet shows the code its puzzle sheet of the same job drew.
void cluelessSheet(Page &page, int x)
{
    if (Globals.currentclueless != 0)
        WordGameSheets::DrawCurrentClueless(Globals, page, *page.g, x);
    else
        WordGameSheets::DrawClueless(Globals, page, *page.g, x);
}

void cluelessAnswerSheet(Page &page, int x)
{
    if (Globals.currentclueless != 0)
        WordGameSheets::DrawCurrentCluelessSol(Globals, page, *page.g, x);
    else
        WordGameSheets::DrawCluelessSol(Globals, page, *page.g, x);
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
    const PuzzleKindSheets *sheets = sheetsOfKind(Globals.worksheet);
    // Once the chosen page range is used up there is nothing left to draw on.
    if (!sheets || !page.g)
        return;
    const auto sheet = Globals.solution == 0 ? sheets->puzzleSheet : sheets->answerSheet;
    if (sheet)
        sheet(page, x);
}

} // namespace maker
