// The fit test of the crossword grid: may the current word stand with its first letter at
// (x, y) in the current direction? A word may pass through cells that already hold its own
// letters, but must stay inside the grid (and the shape), must not run on from another word,
// and must not lie beside another word except where it crosses it. The sixteen numbered rules
// are tested in order; the first that refuses the word leaves its number in `section`.

#include "maker/model/Globals.h"

namespace maker {

void GlobalsModule::checkfit(int x, int y)
{
    // Not fitting until every rule has passed, so that a test cut short (a start off the grid,
    // an error) never leaves an earlier "fits" behind for the caller to act on.
    check = 0;
    section = 0;

    // Row and column 0 lie outside the grid; a word never starts there.
    if (x < 1 || y < 1)
        return;

    const QString &word = currword;
    const int length = word.length();
    const bool down = pdir == 1;

    auto filled = [this](int cx, int cy) { return !letter(cx, cy).isEmpty(); };
    // A cut-out cell never holds a letter of a word; letters match whatever their case.
    auto holds = [this, &word](int cx, int cy, int k) {
        const QString &cell = letter(cx, cy);
        return cell != QLatin1String("~") && cell.compare(word.mid(k - 1, 1), Qt::CaseInsensitive) == 0;
    };
    auto refuse = [this](int rule) { section = rule; };

    // Edge rules.
    if (down && y + length - 1 > yzone)
        return refuse(1);
    if (!down && x + length - 1 > xzone)
        return refuse(2);

    // Shape test: every cell of the word inside the applied shape; no rule number.
    if (applyshape == 1) {
        for (int k = 1; k <= length; ++k) {
            if (grid(down ? x : x + k - 1, down ? y + k - 1 : y) != 2)
                return;
        }
    }

    // Start rules: nothing just before the word, and nothing beside its first letter unless
    // that letter is a crossing.
    if (down) {
        if (y > 1 && filled(x, y - 1))
            return refuse(3);
        if (x > 1 && filled(x - 1, y) && !holds(x, y, 1))
            return refuse(4);
        if (x < xzone && filled(x + 1, y) && !holds(x, y, 1))
            return refuse(5);
    } else {
        if (x > 1 && filled(x - 1, y))
            return refuse(6);
        if (y > 1 && filled(x, y - 1) && !holds(x, y, 1))
            return refuse(7);
        if (y < yzone && filled(x, y + 1) && !holds(x, y, 1))
            return refuse(8);
    }

    // Letter walk: side rules for the later letters, then the crossing rules.
    for (int k = 1; k <= length; ++k) {
        const int cx = down ? x : x + k - 1;
        const int cy = down ? y + k - 1 : y;
        const bool crossing = holds(cx, cy, k);
        if (k > 1 && !crossing) {
            if (!down) {
                if (cy > 1 && filled(cx, cy - 1))
                    return refuse(9);
                if (cy < yzone && filled(cx, cy + 1))
                    return refuse(10);
            } else {
                if (cx > 1 && filled(cx - 1, cy))
                    return refuse(11);
                if (cx < xzone && filled(cx + 1, cy))
                    return refuse(12);
            }
        }
        if (crossing) {
            // Two crossings in a row would lay the word over one running its own way.
            if (down && cy < yzone && filled(cx, cy + 1))
                return refuse(13);
            if (!down && cx < xzone && filled(cx + 1, cy))
                return refuse(14);
        } else if (filled(cx, cy)) {
            return refuse(15);
        }
    }

    // End rule: nothing just after the last letter.
    const int ex = down ? x : x + length;
    const int ey = down ? y + length : y;
    if (ex >= 1 && ex <= xzone && ey >= 1 && ey <= yzone && filled(ex, ey))
        return refuse(16);

    check = 1;
}

} // namespace maker
