// Relocating the last placed word: after GeneratorOps::removeold has taken it off the grid,
// the crossing search goes on from the position saved with the word's last placement and puts
// it at the next position that fits. Repeated relocation walks the word through every place
// where it can cross the other words.

#include "maker/generator/PlacementSupport.h"
#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"

#include <algorithm>

namespace maker {

using namespace placement;

namespace {

// The word is back in the grid as the last placed word: show it.
void showRelocated(const GlobalsModule &g)
{
    EditorView &view = editorView();
    view.addPlacedRow(g.list(g.totalwords));
    view.gridChanged();
    view.focusWordEntry();
}

} // namespace

void GlobalsModule::relosearch2()
{
    const SearchSession session(*this);
    const int savedRelnum = relnum;
    const int savedReolet = reolet;
    const int savedRenlet = renlet;
    const int length = currword.length();

    // One full pass visits every candidate: the rest of the saved word, every other placed
    // word, then the saved word again from its first letter (what the start skipped). The
    // search stops when it would move on from there; any fitting place has been met by then.
    int advances = 0;
    int r = std::max(renlet, 0);
    int x = 0;
    int y = 0;
    bool fits = false;
    while (!fits && length > 0) {
        ++r;
        if (r > length) {
            r = 1;
            reolet = 1;
            ++relnum;
            if (relnum > totalwords)
                relnum = 1;
            if (++advances > totalwords)
                break;
        }
        // A saved position that was never set, or that points past the placed words, names no
        // word: the letters run out and the search moves on.
        const QString crossed = relnum >= 1 && relnum <= totalwords ? list(relnum) : QString();
        const QChar wanted = currword.at(r - 1);
        while (reolet <= crossed.length()) {
            const int w = static_cast<int>(crossed.indexOf(wanted, std::max(reolet, 1) - 1, Qt::CaseInsensitive)) + 1;
            if (w == 0) {
                ++reolet;
                continue;
            }
            if (listd(relnum) == 1) {
                pdir = 2;
                x = listx(relnum) + 1 - r;
                y = listy(relnum) + w - 1;
            } else {
                pdir = 1;
                x = listx(relnum) + w - 1;
                y = listy(relnum) + 1 - r;
            }
            if (x >= 1 && y >= 1) {
                checkfit(x, y);
                reolet = w + 1;
                if (check == 1) {
                    fits = true;
                    break;
                }
            } else {
                ++reolet;
            }
        }
        if (!fits)
            reolet = 1;
    }

    if (fits) {
        renlet = r;
        // The clue entry was left in place by the removal; the word keeps it.
        const int a = totalwords + 1;
        list(a) = listCase(*this, currword);
        listd(a) = pdir;
        listx(a) = x;
        listy(a) = y;
        writeLetters(*this, currword, x, y, pdir);
        totalwords = a;
        Oldir = pdir;
        removedword = {};
        showRelocated(*this);
        gsavecrossword = true;
        return;
    }

    // No place crosses another word (a word placed by hand away from the others): put the word
    // back where the removal took it from, with its clue, and say so.
    relnum = savedRelnum;
    reolet = savedReolet;
    renlet = savedRenlet;
    const RemovedWord from = removedword;
    removedword = {};
    if (from.index == totalwords + 1 && from.word.compare(currword, Qt::CaseInsensitive) == 0
        && (from.dir == 1 || from.dir == 2)) {
        const int a = totalwords + 1;
        list(a) = from.word;
        listd(a) = from.dir;
        listx(a) = from.x;
        listy(a) = from.y;
        writeLetters(*this, currword, from.x, from.y, from.dir);
        totalwords = a;
        pdir = from.dir;
        Oldir = from.dir;
        check = 1;
        showRelocated(*this);
        gsavecrossword = true;
        MessageOkCancel(QStringLiteral("Relocation Error"),
                        QStringLiteral("There is no other place in the puzzle where this word will fit, so it has "
                                       "been put back where it was."),
                        QString());
        return;
    }

    // Not taken off the grid by the removal: where it stood is unknown, so it waits with the
    // unused words like any word that found no place.
    check = 0;
    if (!currword.trimmed().isEmpty()) {
        appendUnused(*this, currword);
        rebuildUnusedList(*this);
        setUnusedCaption(ucnt);
    }
    editorView().gridChanged();
    MessageOkCancel(QStringLiteral("Relocation Error"),
                    QStringLiteral("There is no place in the puzzle where this word will fit, so it has been "
                                   "moved to the Unused list."),
                    QString());
}

} // namespace maker
