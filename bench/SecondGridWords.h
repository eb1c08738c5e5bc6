#pragma once
// The second-grid benchmarks' words and their seeded set-up: a full 30-word find-a-word list
// in a 20 x 20 grid with eight directions, as the fill and the find-a-word sheets are timed.

#include "maker/model/Globals.h"
#include "platform/Random.h"

#include <QStringList>

namespace secondgridwords {

inline const QStringList kFindAWordList = {
    "ELEPHANT", "GIRAFFE", "KANGAROO", "PENGUIN", "DOLPHIN", "CHEETAH", "OSTRICH", "GORILLA",
    "LEOPARD", "BUFFALO", "HEDGEHOG", "SQUIRREL", "TORTOISE", "CROCODILE", "FLAMINGO", "PANTHER",
    "RACCOON", "WALRUS", "BADGER", "BEAVER", "JAGUAR", "LOBSTER", "MEERKAT", "OCELOT",
    "PELICAN", "SPARROW", "TOUCAN", "VULTURE", "WOMBAT", "ZEBRA",
};

// A fresh state with the words as the input list, each with a clue.
inline void setUpWords(const QStringList &words)
{
    maker::resetGlobals();
    auto &g = maker::Globals;
    g.wordir(0) = 2;
    g.wordir(1) = 4;
    g.wordir(2) = 8;
    g.lettercase = 1;
    g.fwcnt = static_cast<int>(words.size());
    for (int i = 0; i < words.size(); ++i) {
        g.fwords(i + 1) = words[i];
        g.fclues(i + 1) = QStringLiteral("Clue for ") + words[i];
    }
}

// The find-a-word list in 20 x 20 with eight directions, the random source seeded; the caller
// fills the grid.
inline void setUpFindAWord()
{
    setUpWords(kFindAWordList);
    auto &g = maker::Globals;
    g.fxzone = 20;
    g.fyzone = 20;
    g.direction = 2;
    platform::Random::seed(12345);
}

} // namespace secondgridwords
