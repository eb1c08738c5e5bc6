#pragma once
// The fit test of the crossword grid: may the current word stand with its first letter at
// (x, y) in the current direction? A word may pass through cells that already hold its own
// letters, but must stay inside the grid (and the shape), must not run on from another word,
// and must not lie beside another word except where it crosses it. The sixteen numbered rules
// are tested in order; the first that refuses the word leaves its number in `section`.
//
// The crossing search runs this test some hundred thousand times per rebuild, so the rules
// compare letter codes (lettercode) rather than the cells' strings, build nothing, and are
// written here to be inlined into the search.

#include "maker/model/Globals.h"
#include "platform/CheckedArray.h"

namespace maker::placement {

namespace fitrules {

// Whether a placed word of the given direction starts on one of the length cells from (x, y)
// that way. Asked only of a word that passed every rule while crossing a letter: the rules
// cannot see a placed word of one letter, which leaves its cell looking like a mere crossing.
bool placedWordOfItsWayStartsOnIt(const GlobalsModule &g, bool down, int x, int y, int length);

// The rules from the start rules on, reading cell codes through code(cx, cy). word holds the
// codes of the word's letters, followed by kEmptyCell: letter 1 of an empty word is "", which
// only an empty cell equals.
template <bool down, typename CellCode>
Q_ALWAYS_INLINE void startLetterAndEndRules(GlobalsModule &g, const CellCode &code, const char32_t *word, int length, int x, int y)
{
    auto filled = [&code](int cx, int cy) { return code(cx, cy) != kEmptyCell; };
    // A cut-out cell never holds a letter of a word; letters match whatever their case.
    auto holds = [&code, word](int cx, int cy, int k) { return code(cx, cy) == word[k - 1]; };
    auto refuse = [&g](int rule) { g.section = rule; };

    // Start rules: nothing just before the word, and nothing beside its first letter unless
    // that letter is a crossing.
    if (down) {
        if (y > 1 && filled(x, y - 1))
            return refuse(3);
        if (x > 1 && filled(x - 1, y) && !holds(x, y, 1))
            return refuse(4);
        if (x < g.xzone && filled(x + 1, y) && !holds(x, y, 1))
            return refuse(5);
    } else {
        if (x > 1 && filled(x - 1, y))
            return refuse(6);
        if (y > 1 && filled(x, y - 1) && !holds(x, y, 1))
            return refuse(7);
        if (y < g.yzone && filled(x, y + 1) && !holds(x, y, 1))
            return refuse(8);
    }

    // Letter walk: side rules for the later letters, then the crossing rules.
    bool crosses = false;
    for (int k = 1; k <= length; ++k) {
        const int cx = down ? x : x + k - 1;
        const int cy = down ? y + k - 1 : y;
        const bool crossing = holds(cx, cy, k);
        crosses = crosses || crossing;
        if (k > 1 && !crossing) {
            if (!down) {
                if (cy > 1 && filled(cx, cy - 1))
                    return refuse(9);
                if (cy < g.yzone && filled(cx, cy + 1))
                    return refuse(10);
            } else {
                if (cx > 1 && filled(cx - 1, cy))
                    return refuse(11);
                if (cx < g.xzone && filled(cx + 1, cy))
                    return refuse(12);
            }
        }
        if (crossing) {
            // Two crossings in a row would lay the word over one running its own way.
            if (down && cy < g.yzone && filled(cx, cy + 1))
                return refuse(13);
            if (!down && cx < g.xzone && filled(cx + 1, cy))
                return refuse(14);
        } else if (filled(cx, cy)) {
            return refuse(15);
        }
    }

    // End rule: nothing just after the last letter.
    const int ex = down ? x : x + length;
    const int ey = down ? y + length : y;
    if (ex >= 1 && ex <= g.xzone && ey >= 1 && ey <= g.yzone && filled(ex, ey))
        return refuse(16);

    // Two words of one direction never share a cell: the saved crossword would hold two answers
    // from one start, which no reader takes. The crossing rules keep words of two letters or
    // more apart; a word of one letter needs the placed words themselves, and the search is
    // ended by a fit, so this runs about once a placement.
    if (crosses && placedWordOfItsWayStartsOnIt(g, down, x, y, length))
        return refuse(down ? 13 : 14);

    g.check = 1;
}

} // namespace fitrules

// Cell codes read straight from lettercode: for starts inside a grid that lies within the
// arrays, where every cell the rules read lies within the arrays too (the edge rules keep the
// word inside the grid, and each rule looks past the grid's edge only where the edge is not
// reached).
struct FlatCells
{
    const char32_t *codes;
    char32_t operator()(int cx, int cy) const { return codes[letterCodeIndex(cx, cy)]; }
};

// Cell codes read with the arrays' bounds check, which raises IndexError where a cell outside
// the arrays is read, as reading letter there would.
struct CheckedCells
{
    const char32_t *codes;
    int lastColumn;
    int lastRow;
    char32_t operator()(int cx, int cy) const
    {
        if (cx < 0 || cx > lastColumn || cy < 0 || cy > lastRow)
            throw platform::IndexError(QStringLiteral("letter cell (%1, %2) outside the grid").arg(cx).arg(cy));
        return codes[letterCodeIndex(cx, cy)];
    }
};

// Whether the grid (columns 1..xzone, rows 1..yzone) lies within the letter arrays.
inline bool gridInArrays(const GlobalsModule &g)
{
    return g.xzone <= g.letter.ubound1() && g.yzone <= g.letter.ubound2();
}

// The fit test for a start (x, y) with x >= 1 and y >= 1, reading cell codes through code: sets
// check and section. word holds the codes of the word's letters, followed by kEmptyCell.
template <typename CellCode>
Q_ALWAYS_INLINE void fitRules(GlobalsModule &g, const CellCode &code, const char32_t *word, int length, int x, int y)
{
    // Not fitting until every rule has passed, so that a test cut short (an error) never
    // leaves an earlier "fits" behind for the caller to act on.
    g.check = 0;
    g.section = 0;

    const bool down = g.pdir == 1;
    auto refuse = [&g](int rule) { g.section = rule; };

    // Edge rules.
    if (down && y + length - 1 > g.yzone)
        return refuse(1);
    if (!down && x + length - 1 > g.xzone)
        return refuse(2);

    // Shape test: every cell of the word inside the applied shape; no rule number.
    if (g.applyshape == 1) {
        for (int k = 1; k <= length; ++k) {
            if (g.grid(down ? x : x + k - 1, down ? y + k - 1 : y) != 2)
                return;
        }
    }

    if (down)
        fitrules::startLetterAndEndRules<true>(g, code, word, length, x, y);
    else
        fitrules::startLetterAndEndRules<false>(g, code, word, length, x, y);
}

// A word never crosses a letter that has a letter beside it along the word, so the fit test
// refuses every start that would make a word cross such a cell: across, a filled cell to the
// left refuses the start there (rule 6) or the word's letter on it (rule 14 or 15), and a filled
// cell to the right refuses the crossing letter (rule 14 or 15); down likewise with rules 3, 13
// and 15. An earlier rule may refuse first; none lets the word through. The crossing search
// passes over such crossings without testing them. (cx, cy) lies inside the grid.
template <typename CellCode>
inline bool crossingRefused(const GlobalsModule &g, const CellCode &code, bool down, int cx, int cy)
{
    if (code(cx, cy) == kEmptyCell)
        return false;
    if (down)
        return (cy > 1 && code(cx, cy - 1) != kEmptyCell) || (cy < g.yzone && code(cx, cy + 1) != kEmptyCell);
    return (cx > 1 && code(cx - 1, cy) != kEmptyCell) || (cx < g.xzone && code(cx + 1, cy) != kEmptyCell);
}

} // namespace maker::placement
