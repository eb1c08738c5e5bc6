// Rebuilding the crossword from the entered word list (the Regenerate commands, a new size or
// shape, an opened word list), clearing it first, and laying out the cells on the canvas.
#include "maker/generator/PlacementSupport.h"
#include "maker/generator/Rebuild.h"

#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "platform/Random.h"

#include <algorithm>

namespace maker {

namespace {

// Tries at the first word without a shape: enough for a random start to find a place in any
// grid the word fits, and a bound for a word that fits nowhere.
constexpr int kFirstWordTries = 100;
// Start draws for the first word inside a shape. A start is only drawn when the shape has room
// for the word, so this bound is reached only with vanishing chance.
constexpr int kShapeStartDraws = 10000;

// The integer part, dropping the fraction toward zero.
int intPart(double value)
{
    return static_cast<int>(value);
}

bool acrossRunInShape(const GlobalsModule &g, int x, int y, int length)
{
    for (int k = 0; k < length; ++k) {
        if (g.grid(x + k, y) != 2)
            return false;
    }
    return true;
}

// The first word inside a shape runs across from a drawn start whose cells all lie inside it.
// Starts are drawn only when one exists among those the draws can reach (columns from 1 to
// xzone - L - 2, rows from 1 to yzone - 1): otherwise the draws could never end.
void placeFirstWordInShape(GlobalsModule &g, int length)
{
    g.pdir = 2;
    const int columnRange = g.xzone - length - 1;
    bool roomInShape = false;
    for (int y = 1; y < g.yzone && !roomInShape; ++y) {
        for (int x = 1; x < columnRange && !roomInShape; ++x)
            roomInShape = acrossRunInShape(g, x, y, length);
    }
    if (!roomInShape)
        return;

    for (int draw = 0; draw < kShapeStartDraws; ++draw) {
        const int x = intPart(platform::Random::fraction() * columnRange);
        const int y = intPart(platform::Random::fraction() * g.yzone);
        // Column 0 and row 0 are outside every shape; no word starts there.
        if (x >= 1 && y >= 1 && acrossRunInShape(g, x, y, length)) {
            g.Tryword(x, y);
            return;
        }
    }
}

void placeFirstWordByStartPosition(GlobalsModule &g, int length)
{
    for (int tryNumber = 0; tryNumber < kFirstWordTries; ++tryNumber) {
        int x = 0;
        int y = 0;
        switch (g.startpos) {
        case 1:
            g.pdir = 1;
            x = g.xzone % 2 == 0 ? g.xzone / 2 : intPart(g.xzone / 2.0 + 1);
            y = intPart((g.yzone - length) / 2.0 + 1);
            break;
        case 2:
            g.pdir = 2;
            x = intPart((g.xzone - length) / 2.0 + 1);
            y = g.yzone % 2 == 0 ? g.yzone / 2 : intPart(g.yzone / 2.0 + 1);
            break;
        default:
            g.pdir = intPart(2 * platform::Random::fraction() + 1);
            if (g.pdir == 1) {
                x = intPart(platform::Random::fraction() * g.xzone + 1);
                y = intPart(platform::Random::fraction() * (g.yzone - length) + 1);
            } else {
                x = intPart(platform::Random::fraction() * (g.xzone - length) + 1);
                y = intPart(platform::Random::fraction() * g.yzone + 1);
            }
            break;
        }
        // A word longer than the grid draws a start in row or column 0 or before it; it is
        // refused like any word that runs past the grid.
        if (x >= 1 && y >= 1) {
            g.Tryword(x, y);
            if (g.check == 1)
                return;
        }
        // The fixed start positions give the same cell every time: a refusal is final.
        if (g.startpos == 1 || g.startpos == 2)
            return;
    }
}

void placeFirstWord(GlobalsModule &g)
{
    g.check = 0;
    const int length = g.currword.length();
    // A blank entry is never a word of the puzzle.
    if (g.currword.trimmed().isEmpty())
        return;
    if (g.applyshape == 1)
        placeFirstWordInShape(g, length);
    else
        placeFirstWordByStartPosition(g, length);
}

} // namespace

void GlobalsModule::ClearWords()
{
    for (int y = 0; y <= letter.ubound2(); ++y) {
        for (int x = 0; x <= letter.ubound1(); ++x) {
            setLetter(x, y, QString());
            // Outside the crossword kind no shape or picture area stands in the grid.
            if (worksheet != PuzzleKind::Crossword)
                grid(x, y) = 0;
        }
    }
    ucnt = 0;
    for (int i = 0; i <= totalwords; ++i) {
        list(i).clear();
        ulist(i).clear();
        clist(i).clear();
        listd(i) = 0;
        listx(i) = 0;
        listy(i) = 0;
    }
    editorView().setUnusedRows({});
}

void GlobalsModule::resetwords()
{
    regenerate::rebuild(*this, {placeFirstWord,
                                [](GlobalsModule &g, placement::CrossingSearches &searches) {
                                    placement::searchNewWord(g, searches);
                                },
                                QStringLiteral("(1)"), true});
}

void GlobalsModule::resetgrid()
{
    const int a = (25 - xzone) * 10;
    const int b = (20 - yzone) * 10;
    const double rowLimit = b + (5 + 20.0 * (yzone - 1)) * scaley;
    const double columnLimit = a + 20.0 * (xzone - 1) * scalex;
    // Walked by cell index as well as by pixel: with a scale just below a multiple of 0.05 the
    // dropped fractions add up and the pixel limit alone would let a 26th column or 21st row in.
    const int lastColumn = std::min(xzone, gridx.ubound1());
    const int lastRow = std::min(yzone, gridx.ubound2());

    int top = b + 5;
    for (int row = 1; row <= lastRow && top <= rowLimit; ++row) {
        int left = a;
        for (int column = 1; column <= lastColumn && left <= columnLimit; ++column) {
            gridx(column, row) = left;
            gridy(column, row) = top;
            left = intPart(left + 20 * scalex);
        }
        top = intPart(top + 20 * scaley);
    }
}

} // namespace maker
