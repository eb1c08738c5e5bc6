#pragma once
// The orders the entered words can be put in before a rebuild (positions 1 to wcnt), each clue
// moving with its word: the Regenerate orders and the dictionary's hand-over use the same ones.

#include "maker/model/Globals.h"

#include <utility>

namespace maker {

// Bubble passes over positions 1..wcnt; neighbours swap only when strictly out of order, so
// words with equal keys keep their order.
template <typename OutOfOrder>
void sortEnteredWords(GlobalsModule &g, OutOfOrder outOfOrder)
{
    const int n = g.wcnt;
    for (int pass = 0; pass <= n; ++pass) {
        for (int j = 1; j <= n - 1; ++j) {
            if (outOfOrder(g.words(j), g.words(j + 1))) {
                std::swap(g.words(j), g.words(j + 1));
                std::swap(g.clues(j), g.clues(j + 1));
            }
        }
    }
}

// Longest first; words of equal length keep their order.
void enteredWordsLongestFirst(GlobalsModule &g);

// A random arrangement (platform::Random) of the entered words, made through g.ranlist, whose
// position 0 holds 0 afterwards.
void shuffleEnteredWords(GlobalsModule &g);

} // namespace maker
