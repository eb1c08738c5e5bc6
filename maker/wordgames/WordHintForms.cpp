// The hint forms the word-game lists print instead of the plain words: anagrams, words with
// every second letter missing, and the jumble word's carrier words shuffled. Built on the same
// forms as the crossword clue lists, so both lists shuffle and blank letters alike.
#include "maker/model/Globals.h"
#include "maker/render/CrosswordSheets.h"
#include "maker/wordgames/WordGameSheets.h"

#include <algorithm>

namespace maker {

namespace {

void emptyListedForms(GlobalsModule &g)
{
    for (int i = 1; i <= g.ftotalwords; ++i)
        g.anagram(i).clear();
}

// Whether the word holds two different characters, letter case aside: only then can its letters
// stand in another order.
bool canBeJumbled(const QString &word)
{
    const QString folded = word.toCaseFolded();
    return std::ranges::any_of(folded, [&](QChar c) { return c != folded.front(); });
}

// A shuffled form that gives the word back is no puzzle: such a draw is drawn again. Every
// shuffled form of the lists (anagrams and jumbled carrier words) is drawn here.
QString jumbledForm(const QString &word)
{
    QString form = CrosswordSheets::anagramForm(word);
    if (canBeJumbled(word))
        while (form.compare(word, Qt::CaseInsensitive) == 0)
            form = CrosswordSheets::anagramForm(word);
    return form;
}

} // namespace

void WordGameSheets::Scramble(GlobalsModule &g)
{
    switch (g.wordlisttype) {
    case 2:
        emptyListedForms(g);
        for (int i = 1; i <= g.ftotalwords; ++i)
            g.anagram(i) = jumbledForm(g.flist(i));
        break;
    case 3:
        emptyListedForms(g);
        for (int i = 1; i <= g.ftotalwords; ++i)
            g.anagram(i) = CrosswordSheets::missingLettersForm(g.flist(i));
        break;
    case 5: {
        emptyListedForms(g);
        // The jumble sheets list one carrier word per letter of the jumble word, which may be
        // more than the listed words (a carrier can give two letters); with no listed words
        // there is nothing to carry it.
        if (g.ftotalwords == 0)
            break;
        const int letters = static_cast<int>(g.Jumbleword.size());
        for (int i = 1; i <= letters; ++i)
            g.anagram(i) = jumbledForm(g.Jword(i));
        break;
    }
    default:
        // Plain words and clue lists print no forms; earlier forms stay for any later reader.
        break;
    }
}

} // namespace maker
