// Retrying the unused words: every word placed offers new crossings, so one pass gives each
// waiting word a crossing search against all placed words, places those that fit and takes
// them out of the unused-word list.

#include "maker/generator/PlacementSupport.h"
#include "maker/model/Globals.h"

namespace maker {

using namespace placement;

namespace {

// The clue of the first entered word equal to word, letter case aside; none for a word no
// longer among the entered words, rather than the clue of the word tried before it.
QString enteredClue(const GlobalsModule &g, const QString &word)
{
    // Words of another length or with another first letter cannot be equal; testing that first
    // spares most of the comparisons.
    const char32_t first = word.isEmpty() ? kEmptyCell : letterCode(word.at(0));
    for (int k = 1; k <= g.wcnt; ++k) {
        const QString &entered = g.words(k);
        if (entered.size() != word.size() || (!entered.isEmpty() && letterCode(entered.at(0)) != first))
            continue;
        if (entered.compare(word, Qt::CaseInsensitive) == 0)
            return g.clues(k);
    }
    return QString();
}

} // namespace

void GlobalsModule::tryunusedwords()
{
    CrossingSearches searches(*this);
    retryUnusedWords(*this, searches);
}

void placement::retryUnusedWords(GlobalsModule &g, CrossingSearches &searches)
{
    if (g.ucnt == 0)
        return;
    g.usearch = 1;

    // currentclue is the clue of the word being tried. Finding it compares the word with the
    // entered words, so it is found only when it is read: when the word is placed, and for the
    // word tried last (or the one tried when an error breaks the pass off), whose clue
    // currentclue keeps.
    bool clueFound = true;
    auto findClue = [&g, &clueFound] {
        if (!clueFound)
            g.currentclue = enteredClue(g, g.currword);
        clueFound = true;
    };
    try {
        // ucnt is read afresh for every word: a placed word leaves the list, and the word that
        // moves into its place waits for the next pass.
        for (int i = 1; i <= g.ucnt; ++i) {
            g.currword = g.ulist(i);
            clueFound = false;

            const std::optional<Crossing> found = searches.find();
            if (!found) {
                g.usearch = 0;
                g.check = 0;
                continue;
            }
            findClue();

            // Unlike the crossing search of a new word, the retry saves the crossed letter itself
            // and the letter after the crossing one.
            g.relnum = found->placed;
            g.reolet = found->p;
            g.renlet = found->n + 1;
            appendPlaced(g, g.currword, found->x, found->y, found->dir, g.currentclue);
            searches.placed();

            const QString upper = g.currword.toUpper();
            for (int k = 1; k <= g.ucnt; ++k) {
                if (g.ulist(k).toUpper() != upper)
                    continue;
                for (int m = k; m < g.ucnt; ++m)
                    g.ulist(m) = g.ulist(m + 1);
                g.ulist(g.ucnt).clear();
                --g.ucnt;
                break;
            }

            addPlacedRow(g.list(g.totalwords));
            setPlacedCaption(QStringLiteral("Current"), g.totalwords);
        }
    } catch (...) {
        findClue();
        throw;
    }
    findClue();

    rebuildUnusedList(g);
    setUnusedCaption(g.ucnt);
}

} // namespace maker
