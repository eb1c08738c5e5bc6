// Clue numbering: the number of each cell where answers start, the Across and Down lists the
// window, letter entry and printing walk, and the clue lists filled from them.
#include "player/model/Globals.h"
#include "player/model/ModuleNames.h"
#include "player/model/PlayerView.h"
#include "player/model/PuzzleOps.h"

namespace player {

namespace {

// The last answer of direction dir that starts at (x, y); 0 when there is none.
int answerStartingAt(const GlobalsModule &g, int x, int y, int dir)
{
    int found = 0;
    for (int k = 1; k <= g.totalwords; ++k)
        if (g.listx(k) == x && g.listy(k) == y && g.listd(k) == dir)
            found = k;
    return found;
}

void number(GlobalsModule &g)
{
    g.ac = 0;
    g.dc = 0;
    // The whole grid, so that a smaller puzzle leaves no numbers of a larger one.
    g.clnum.fill(0);
    int counter = 0;
    for (int y = 1; y <= g.yzone; ++y) {
        for (int x = 1; x <= g.xzone; ++x) {
            if (g.letter(x, y).isEmpty())
                continue;

            g.clue(1) = 0;
            g.clue(2) = 0;
            int n = 0;
            for (int k = 1; k <= g.totalwords; ++k) {
                if (g.listx(k) == x && g.listy(k) == y) {
                    ++n;
                    if (n <= 2)
                        g.clue(n) = g.listd(k);
                }
            }
            // One answer, or an across and a down answer; three or more in one cell are no
            // crossword and get nothing.
            if (n == 0 || n > 2)
                continue;

            // Only the directions that really start here get an entry, so no entry ever points
            // at an answer of the other direction or keeps an index of an earlier numbering.
            const int down = answerStartingAt(g, x, y, 1);
            const int across = answerStartingAt(g, x, y, 2);
            if (down == 0 && across == 0)
                continue;

            g.clnum(x, y) = ++counter;
            if (down != 0) {
                ++g.dc;
                g.dq(g.dc) = counter;
                g.dcl(g.dc) = down;
            }
            if (across != 0) {
                ++g.ac;
                g.aq(g.ac) = counter;
                g.acl(g.ac) = across;
            }
        }
    }
}

QList<ClueRow> rows(const GlobalsModule &g, int count, const platform::Array<int> &numbers,
                    const platform::Array<int> &answers)
{
    QList<ClueRow> list;
    list.reserve(count);
    for (int k = 1; k <= count; ++k)
        list.append(ClueRow{QString::number(numbers(k)), g.clist(answers(k))});
    return list;
}

} // namespace

void PuzzleOps::pcluenum()
{
    GlobalsModule &g = Globals;
    g.rsModule = ModuleName::pcluenum();
    try {
        number(g);
    } catch (...) {
        g.HandleMyError(std::current_exception());
    }
}

void PuzzleOps::showclues()
{
    GlobalsModule &g = Globals;
    g.rsModule = ModuleName::showclues();
    try {
        pcluenum();
        PlayerView &view = playerView();
        view.setAcrossRows(rows(g, g.ac, g.aq, g.acl));
        view.setDownRows(rows(g, g.dc, g.dq, g.dcl));
    } catch (...) {
        g.HandleMyError(std::current_exception());
    }
}

} // namespace player
