#include "maker/generator/WordOrders.h"

#include "platform/Random.h"

namespace maker {

void enteredWordsLongestFirst(GlobalsModule &g)
{
    sortEnteredWords(g, [](const QString &a, const QString &b) { return a.length() < b.length(); });
}

void shuffleEnteredWords(GlobalsModule &g)
{
    const int n = g.wcnt;
    if (n < 1)
        return;

    // The old positions 1..n shuffled with the spare element 0, whose value then takes the place
    // where the 0 landed: every arrangement of 1..n comes out equally likely.
    platform::Array<int> &order = g.ranlist;
    order.redim(n);
    order(0) = 0;
    for (int i = 1; i <= n; ++i)
        order(i) = i;
    for (int i = n; i >= 1; --i)
        std::swap(order(i), order(platform::Random::pick(i + 1) - 1));
    for (int i = 1; i <= n; ++i) {
        if (order(i) == 0) {
            order(i) = order(0);
            order(0) = 0;
        }
    }

    // Built in copies first, so that no pair is overwritten before it is read.
    platform::Array<QString> newWords(n);
    platform::Array<QString> newClues(n);
    for (int i = 1; i <= n; ++i) {
        newWords(i) = g.words(order(i));
        newClues(i) = g.clues(order(i));
    }
    for (int i = 1; i <= n; ++i) {
        g.words(i) = newWords(i);
        g.clues(i) = newClues(i);
    }
}

} // namespace maker
