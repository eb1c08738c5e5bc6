// Speed of the second-grid fills: the find-a-word fill of a full 30-word list in 20 x 20 with
// eight directions, and the clueless fill of a long list in the two grid sizes its callers use.

#include "SecondGridWords.h"
#include "maker/model/Globals.h"
#include "platform/Random.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

using secondgridwords::setUpWords;

const QStringList kCluelessList = {
    "HARBOUR", "LANTERN", "CASTLE",  "MEADOW",  "RIVER",   "GARDEN", "PLANET", "WINTER", "SILVER", "ORANGE",
    "FOREST",  "BRIDGE",  "CANDLE",  "MARKET",  "ISLAND",  "THUNDER", "PEPPER", "VELVET", "ANCHOR", "BASKET",
    "DRAGON",  "FALCON",  "HAMMER",  "JIGSAW",  "KETTLE",  "LEMON",  "NAPKIN", "OYSTER", "PICKLE", "QUARTZ",
    "RABBIT",  "SADDLE",  "TURNIP",  "UMPIRE",  "WALNUT",  "ZEPHYR", "BLANKET", "CARPET", "DESERT", "ENGINE",
};

void BM_FindAWord30In20x20(benchmark::State &state)
{
    secondgridwords::setUpFindAWord();
    auto &g = maker::Globals;
    long placed = 0;
    for (auto _ : state) {
        g.SetFwords();
        placed += g.ftotalwords;
    }
    state.counters["placed"] = benchmark::Counter(static_cast<double>(placed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FindAWord30In20x20)->Unit(benchmark::kMicrosecond);

void BM_Clueless(benchmark::State &state)
{
    const int side = static_cast<int>(state.range(0));
    setUpWords(kCluelessList);
    auto &g = maker::Globals;
    g.oldxzone = 25;
    g.oldyzone = 20;
    platform::Random::seed(12345);
    long placed = 0;
    for (auto _ : state) {
        g.xzone = g.yzone = g.fxzone = g.fyzone = side;
        g.SetCWords();
        placed += g.ftotalwords;
    }
    state.counters["placed"] = benchmark::Counter(static_cast<double>(placed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Clueless)->Arg(15)->Arg(20)->Unit(benchmark::kMicrosecond);

// A clueless list whose first word fits nowhere: the bounded first-word draws run out before
// the next word takes its place.
void BM_CluelessFirstWordTooLong(benchmark::State &state)
{
    QStringList words = kCluelessList;
    words.prepend("ABCDEFGHIJKLMNOP");
    setUpWords(words);
    auto &g = maker::Globals;
    g.oldxzone = 25;
    g.oldyzone = 20;
    platform::Random::seed(12345);
    for (auto _ : state) {
        g.xzone = g.yzone = g.fxzone = g.fyzone = 15;
        g.SetCWords();
        benchmark::DoNotOptimize(g.ftotalwords);
    }
}
BENCHMARK(BM_CluelessFirstWordTooLong)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
