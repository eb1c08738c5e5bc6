// Clue numbering: the number of each cell where placed words start, and the across and down
// lists that the printed grids, clue lists, exports and web pages read. The crossword and the
// second grid are numbered by one walk into the same shared outputs.
#include "maker/model/Globals.h"
#include "maker/render/EditorRenderers.h"

namespace maker {

namespace {

// The grid a numbering walks: its size, its cells and its placed words.
struct NumberedGrid
{
    int columns;
    int rows;
    const platform::Grid<QString> &letter;
    int words;
    const platform::Array<int> &listx;
    const platform::Array<int> &listy;
    const platform::Array<int> &listd;
};

// The last placed word of direction dir that starts at (x, y); 0 when there is none.
int wordStartingAt(const NumberedGrid &grid, int x, int y, int dir)
{
    int found = 0;
    for (int k = 1; k <= grid.words; ++k)
        if (grid.listx(k) == x && grid.listy(k) == y && grid.listd(k) == dir)
            found = k;
    return found;
}

void number(GlobalsModule &G, const NumberedGrid &grid)
{
    G.ac = 0;
    G.dc = 0;
    int number = 0;
    // The whole array, so that a grid made smaller leaves no numbers outside itself.
    G.clnum.fill(0);

    // Each entry has a placed word of its own, so the lists, which have room for every placed
    // word, never run out.
    for (int y = 1; y <= grid.rows; ++y) {
        for (int x = 1; x <= grid.columns; ++x) {
            if (grid.letter(x, y).isEmpty())
                continue;

            G.clue(1) = 0;
            G.clue(2) = 0;
            int n = 0;
            for (int k = 1; k <= grid.words; ++k) {
                if (grid.listx(k) == x && grid.listy(k) == y) {
                    ++n;
                    if (n <= 2)
                        G.clue(n) = grid.listd(k);
                }
            }
            // One word of a known direction, or two words; three or more in one cell are no
            // crossword and get nothing.
            if (n == 0 || n > 2)
                continue;

            // Only the directions that really start here get an entry, so no entry ever points
            // at a word of the wrong direction or keeps a stale index.
            const int down = wordStartingAt(grid, x, y, 1);
            const int across = wordStartingAt(grid, x, y, 2);
            if (down == 0 && across == 0)
                continue;

            G.clnum(x, y) = ++number;
            if (down != 0) {
                ++G.dc;
                G.dq(G.dc) = number;
                G.dcl(G.dc) = down;
            }
            if (across != 0) {
                ++G.ac;
                G.aq(G.ac) = number;
                G.acl(G.ac) = across;
            }
        }
    }
}

} // namespace

void EditorRenderers::cluenum(GlobalsModule &G)
{
    number(G, {G.xzone, G.yzone, G.letter, G.totalwords, G.listx, G.listy, G.listd});
}

void EditorRenderers::cluenum()
{
    cluenum(Globals);
}

void EditorRenderers::cluefnum(GlobalsModule &G)
{
    number(G, {G.fxzone, G.fyzone, G.fletter, G.ftotalwords, G.flistx, G.flisty, G.flistd});
}

} // namespace maker
