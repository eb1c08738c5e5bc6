// Placing words into the crossword grid: at one chosen cell (Tryword), the word just typed
// (Setwords: the first word at its start position, later words by the crossing search), and
// the crossing search itself (Searchwords), which retries the unused words after a placement
// and lists the word as unused when nothing fits.

#include "maker/generator/PlacementSupport.h"
#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "platform/BusyCursor.h"
#include "platform/CheckedArray.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

#include <algorithm>

namespace maker {

using namespace placement;

namespace {

const QString kPuzzleError = QStringLiteral("Puzzle Error");
const QString kProblemPlacing =
    QStringLiteral("There has been a problem trying to place the words in the puzzle. Try clicking the REGENERATE button.");

// The first word gets as many random tries as the regeneration gives it.
constexpr int kFirstWordTries = 100;
// Start draws per try until one lands inside the shape. Only drawn ranges that hold a usable
// start are drawn from, so this is never reached in practice; it only keeps the loop finite.
constexpr int kStartDrawsPerTry = 10000;

// Tryword's pre-test: inside the grid's far edges, or wholly inside the applied shape. Row and
// column 0 are refused as well: they are not part of the grid.
bool passesPretest(const GlobalsModule &g, int x, int y)
{
    if (x < 1 || y < 1)
        return false;
    const int length = g.currword.length();
    const bool down = g.pdir == 1;
    if (g.applyshape != 1)
        return down ? y + length - 1 <= g.yzone : x + length - 1 <= g.xzone;
    for (int k = 1; k <= length; ++k) {
        const int cx = down ? x : x + k - 1;
        const int cy = down ? y + k - 1 : y;
        // Cells past the grid arrays count as outside the shape.
        if (cx > g.grid.ubound1() || cy > g.grid.ubound2() || g.grid(cx, cy) != 2)
            return false;
    }
    return true;
}

// A random whole number 1..n, for a range that may have shrunk to nothing (a word as long as
// or longer than the grid): such a range still gives 1.
int drawUpTo(int n)
{
    return platform::Random::pick(std::max(1, n));
}

// The start ranges of the first word's random draws: a down word in columns 1..xzone and rows
// 1..yzone - L, an across word in columns 1..xzone - L and rows 1..yzone.
struct StartRange
{
    int columns;
    int rows;
};

StartRange startRange(const GlobalsModule &g, int dir, int length)
{
    if (dir == 1)
        return {std::max(1, g.xzone), std::max(1, g.yzone - length)};
    return {std::max(1, g.xzone - length), std::max(1, g.yzone)};
}

// Whether some start that the draws for dir can produce would take the word, tested silently.
bool directionUsable(GlobalsModule &g, int dir, int length)
{
    const StartRange range = startRange(g, dir, length);
    g.pdir = dir;
    for (int x = 1; x <= range.columns; ++x) {
        for (int y = 1; y <= range.rows; ++y) {
            if (!passesPretest(g, x, y))
                continue;
            g.checkfit(x, y);
            if (g.check == 1)
                return true;
        }
    }
    return false;
}

// The fixed start cell of startpos 1 (down in the middle column) or 2 (across in the middle
// row).
void fixedStart(const GlobalsModule &g, int length, int &dir, int &x, int &y)
{
    if (g.startpos == 1) {
        dir = 1;
        x = g.xzone % 2 == 0 ? g.xzone / 2 : (g.xzone + 1) / 2;
        y = static_cast<int>((g.yzone - length) / 2.0 + 1);
    } else {
        dir = 2;
        x = static_cast<int>((g.xzone - length) / 2.0 + 1);
        y = g.yzone % 2 == 0 ? g.yzone / 2 : (g.yzone + 1) / 2;
    }
}

void reportFirstWordUnplaced(GlobalsModule &g)
{
    g.check = 0;
    g.MessageOkCancel(QStringLiteral("Word Entry Error"),
                      QStringLiteral("The first word could not be placed in the grid. Try a larger grid or a "
                                     "different first word."),
                      QString());
}

// The first word: at the fixed start cell of startpos 1 or 2, or at random starts (always in
// shape mode), tried through Tryword. The tries are bounded: a fixed cell is tried once (every
// further try would be the same), random starts at most kFirstWordTries times, drawing only
// directions in which some start can take the word. A word that finds no place is left out,
// and the user is told.
void placeFirstWord(GlobalsModule &g)
{
    g.currword = g.words(g.wcnt);
    const int length = g.currword.length();
    // A blank entry has nothing to place (the crossing search skips it the same way).
    if (g.currword.trimmed().isEmpty()) {
        g.check = 0;
        return;
    }

    if (g.applyshape != 1 && (g.startpos == 1 || g.startpos == 2)) {
        int dir = 0, x = 0, y = 0;
        fixedStart(g, length, dir, x, y);
        g.pdir = dir;
        if (passesPretest(g, x, y)) {
            g.Tryword(x, y);
            if (g.check != 1)
                return; // Tryword has said why
        } else {
            reportFirstWordUnplaced(g);
        }
        return;
    }

    const bool downUsable = length <= g.yzone && directionUsable(g, 1, length);
    const bool acrossUsable = length <= g.xzone && directionUsable(g, 2, length);
    if (!downUsable && !acrossUsable) {
        reportFirstWordUnplaced(g);
        return;
    }

    for (int attempt = 1; attempt <= kFirstWordTries; ++attempt) {
        int x = 0, y = 0;
        bool drawn = false;
        for (int draw = 1; draw <= kStartDrawsPerTry && !drawn; ++draw) {
            // The direction first (only among usable ones), then the column, then the row.
            g.pdir = downUsable && acrossUsable ? platform::Random::pick(2) : (downUsable ? 1 : 2);
            const StartRange range = startRange(g, g.pdir, length);
            x = drawUpTo(range.columns);
            y = drawUpTo(range.rows);
            drawn = g.applyshape != 1 || g.grid(x, y) == 2;
        }
        if (!drawn)
            continue;
        g.Tryword(x, y);
        if (g.check == 1)
            return;
    }
    reportFirstWordUnplaced(g);
}

} // namespace

void GlobalsModule::Tryword(int x, int y)
{
    try {
        check = 1;
        if (!passesPretest(*this, x, y)) {
            check = 0;
            return;
        }
        checkfit(x, y);
        if (check != 1) {
            check = 0;
            platform::Dialogs::beep();
            MessageOkCancel(QStringLiteral("Word Entry Error"),
                            QStringLiteral("The Word will not fit in the chosen location! Try again."), QString());
            return;
        }
        appendPlaced(*this, currword, x, y, pdir, currentclue);
        manualmode = 0;
        addPlacedRow(list(totalwords));
        setPlacedCaption(QStringLiteral("Current"), totalwords);
    } catch (const platform::IndexError &) {
        check = 0;
        platform::showArrowCursor();
        MessageOkCancel(kPuzzleError, kProblemPlacing + QStringLiteral("(6)"), QString());
    }
}

void GlobalsModule::Setwords()
{
    const SearchSession session(*this);
    try {
        // With nothing placed yet the newest word becomes the first word: a first word that
        // found no place before would find none now either.
        if (wcnt == 1 || totalwords == 0) {
            placeFirstWord(*this);
        } else {
            currword = words(wcnt);
            Searchwords(wcnt);
            editorView().clearWordEntry();
        }
        // This path alone says "Used"; every other placement writes "Current".
        setPlacedCaption(QStringLiteral("Used"), totalwords);
        rebuildUnusedList(*this);
        editorView().focusWordEntry();
        platform::showArrowCursor();
    } catch (const platform::IndexError &) {
        check = 0;
        platform::showArrowCursor();
        MessageOkCancel(kPuzzleError, kProblemPlacing + QStringLiteral("(5)"), QString());
    }
}

// n, the word's index in the entered word list, is part of the operation's contract; the
// search itself works on currword, which the caller has set to that word.
void GlobalsModule::Searchwords(int /*n*/)
{
    CrossingSearches searches(*this);
    searchNewWord(*this, searches);
}

void placement::searchNewWord(GlobalsModule &g, CrossingSearches &searches)
{
    try {
        const std::optional<Crossing> found = searches.find();
        if (!found) {
            g.check = 0;
            g.search = 0;
            // A blank word is neither placed nor listed.
            if (g.currword.trimmed().isEmpty())
                return;
            appendUnused(g, g.currword);
            EditorView &view = editorView();
            setUnusedCaption(view.unusedRowCount() + 1);
            // The new row goes where the selection is, or at the end when nothing is selected;
            // the callers rebuild the list from ulist right afterwards.
            view.insertUnusedRowAtSelection(g.currword);
            return;
        }

        g.relnum = found->placed;
        g.reolet = found->p + 1;
        g.renlet = found->n;
        appendPlaced(g, g.currword, found->x, found->y, found->dir, g.currentclue);
        searches.placed();
        addPlacedRow(g.list(g.totalwords));

        // Each new word offers new crossings to the waiting words. A pass that places nothing
        // leaves the grid as it was, so every later pass would place nothing either.
        for (int j = 1; j <= g.ucnt; ++j) {
            const int before = g.totalwords;
            retryUnusedWords(g, searches);
            if (g.totalwords == before)
                break;
        }
        g.check = 1;
        setPlacedCaption(QStringLiteral("Current"), g.totalwords);
    } catch (const platform::IndexError &) {
        g.check = 0;
        platform::showArrowCursor();
        g.MessageOkCancel(kPuzzleError, kProblemPlacing + QStringLiteral("(QZ Code 3)"), QString());
    }
}

} // namespace maker
