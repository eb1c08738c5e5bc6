// The report's body: the puzzle sheet of the current kind, the clue columns and the word list
// under a crossword, and the answer sheet on a sheet of its own.
#include "maker/model/Globals.h"
#include "maker/print/CrosswordReport.h"
#include "maker/print/Page.h"
#include "maker/print/PrintColours.h"
#include "maker/print/PrintPages.h"
#include "maker/print/Printer.h"
#include "maker/print/SheetTable.h"
#include "maker/print/TitleStyle.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/Graphics.h"

namespace maker {

namespace {

// The left of a 500-unit band (a full 25-column grid) centred on the sheet.
int gridOffset(const platform::Graphics &g)
{
    return static_cast<int>((g.Width() - 500) / 2.0);
}

void moveBelowPuzzle(Page &page, SheetAdvance advance)
{
    switch (advance) {
    case SheetAdvance::TrimmedGrid:
        page.CurrentLine = static_cast<int>((page.CurrentLine + page.state.yzone * 20 + 15)
                                            - (page.state.xblankcntop + page.state.xblankcntbottom) * 20
                                                  * page.state.scalecrossy);
        break;
    case SheetAdvance::FullGrid:
        page.CurrentLine = page.CurrentLine + page.state.yzone * 20 + 15;
        break;
    case SheetAdvance::SecondGrid:
        page.CurrentLine = page.CurrentLine + page.state.fyzone * 20;
        page.NextLine(1.5);
        break;
    case SheetAdvance::None:
        break;
    }
}

// The headings above the text columns; the number columns have no name.
void drawColumnHeadings(Page &page)
{
    page.CurrentLineAcross = page.CurrentLine;
    page.CurrentLineDown = page.CurrentLine;
    page.FontName(page.state.cluefont);
    page.FontSize(page.state.cluesize + 2);
    page.FontBold(true);
    page.FontUnderline(true);
    page.heading = true;
    if (page.g)
        page.g->ForeColor(sheetColour(page.state, page.state.WordlistHeadingColour));
    for (int i = 1; i <= static_cast<int>(page.Columns.size()); ++i)
        page.DrawColumn(i, page.Columns[i - 1].Name);
    page.heading = false;
    page.FontUnderline(false);
    page.FontSize(page.state.cluesize);
    page.FontBold(false);
    page.NextLine(1.5);
    page.CurrentLineAcross = page.CurrentLine;
    page.CurrentLineDown = page.CurrentLine;
    page.PrintAcross = true;
    page.PrintDown = true;
}

// The clue find-a-word's clues (word-list type 4) or its words' hint forms (2 anagrams,
// 3 missing letters); a plain list has no place on its sheet.
void drawClueFindAWordList(Page &page)
{
    // The clues stand in from the print area's left.
    page.area();
    if (page.state.wordlisttype == 2 || page.state.wordlisttype == 3)
        WordGameSheets::WordlistCF(page.state, page, *page.g);
    else if (page.state.wordlisttype == 4)
        WordGameSheets::PrintFclueClues(page.state, page, *page.g);
}

} // namespace

void CrosswordReport::DrawBody()
{
    Page &page = *myPage;
    if (!myPrinter->isPrinting() || !page.g)
        return;
    const PuzzleKindSheets *sheets = sheetsOfKind(myState.worksheet);
    const bool crosswordLists = sheets && sheets->lists == SheetLists::CrosswordClues;

    // A picture sits 3 units further left in the puzzle grid.
    const int x = gridOffset(*page.g) - (myState.newbmp == 1 ? 3 : 0);
    PrintPages::drawpgrid(page, x);
    if (sheets)
        moveBelowPuzzle(page, sheets->advance);

    if (myState.printclues && crosswordLists) {
        drawColumnHeadings(page);
        if (myState.cluecolumns == 1)
            PrintPages::printcrossclues1(page, *myPrinter);
        else if (myState.cluecolumns == 2)
            PrintPages::printcrossclues21(page, *myPrinter);
    }

    if (myState.printclues && sheets && sheets->lists == SheetLists::ClueFindAWord && page.g)
        drawClueFindAWordList(page);

    if (myState.printwordlist && crosswordLists) {
        // Without clues the word list starts below the grid.
        if (!myState.printclues) {
            page.CurrentLineAcross = page.CurrentLine;
            page.CurrentLineDown = page.CurrentLine;
        }
        PrintPages::WordlistPuzzle1(page, *myPrinter);
    }

    if (myState.printclues && sheets && sheets->lists == SheetLists::FindAWordWords && page.g)
        WordGameSheets::WordlistF(myState, page, *page.g);

    if (myState.printsolution && page.g) {
        // The answer sheet is the next page, which the report gives no border, header line or
        // footer.
        // Both get their job values back however the answer sheet ends.
        struct AnswerSheetState
        {
            GlobalsModule &state;
            bool footer = state.printfooter;
            ~AnswerSheetState()
            {
                state.printfooter = footer;
                state.solution = 0;
            }
        } restore{myState};
        myState.printfooter = false;
        myState.solution = 1;
        page.TurnSheet();
        // A range that ended with the puzzle leaves nothing to draw the answers on.
        if (!page.g)
            return;
        platform::Graphics &g = *page.g;
        g.ForeColor({0, 0, 0});
        g.Bold(true);
        g.Underline(true);
        g.TextSize(24);
        drawTitle(page, myState.Puzzletitle + QStringLiteral(" Solution"));
        g.TextSize(10);
        g.Bold(false);
        g.Underline(false);
        PrintPages::drawpgrid(page, gridOffset(g));
    }
}

} // namespace maker
