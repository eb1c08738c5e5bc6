#pragma once
// The player's print tests: a fresh player with a recording view in place of the solving
// window and the print settings the window opens with. Sheets are drawn on a trace of
// Letter's printable area, 576 x 756 units, unless a test needs shorter pages.

#include "player/model/Globals.h"
#include "player/model/PuzzleOps.h"

#include "platform/Graphics.h"
#include "player/support/PlayerTest.h"
#include "player/support/RecordingPlayerView.h"
#include "player/support/SmallPuzzle.h"

#include <QStringList>

#include <memory>

namespace playertest {

// The solving window as printing sees it, measuring every letter 8 units wide, so that a
// letter stands Int((20 - 8) / 2 + 1) = 7 units into its cell.
class PrintView : public RecordingPlayerView
{
public:
    double windowTextWidth(const QString &) const override { return 8; }
};

class PrintTest : public PlayerTest
{
protected:
    PrintTest()
    {
        auto &g = player::Globals;
        g.worksheet = player::PuzzleKind::Crossword;
        g.solution = 1;
        g.printpuzzle = true;
        g.printwordlist = true;
        g.printpuzzcolour = false;
        g.Puzzletitle = QStringLiteral("Animal Crossword");
        g.instructions = QStringLiteral("Ann");
        g.acrosstitle = QStringLiteral("Across Clues");
        g.downtitle = QStringLiteral("Down Clues");
        g.cluefont = QStringLiteral("Arial");
        g.titlefont = QStringLiteral("Arial");
        g.puzzlefont = QStringLiteral("Arial");
        g.cluesize = 12;
        g.numbersize = 8;
        g.HeaderColour = {43, 34, 168};
        g.InstructionColour = {0, 171, 0};
        g.PuzzleColour = {27, 64, 143};
        g.WordlistColour = {136, 130, 66};
        g.BorderColour = {90, 90, 90};
        g.BoxfillColour = {39, 95, 212};
        view.plettercase = 1;
    }

    // A paged surface of width x height units that only records.
    std::unique_ptr<platform::Graphics> sheets(int width = 576, int height = 756)
    {
        auto surface = platform::Graphics::traceSheets(width, height);
        surface->setTrace(&trace);
        return surface;
    }

    PrintView view;
    platform::GraphicsTrace trace;
};

} // namespace playertest
