// The default dictionary, as the build makes it from WordNet: loading it whole, and searching it
// with a pattern led by a letter (one letter's run) and with one that walks every word.
#include "maker/dictionary/ADictionary.h"

#include <QStringList>

#include <optional>

#include <benchmark/benchmark.h>

namespace {

const QString kDefaultDictionary = QStringLiteral(DEFAULT_DICTIONARY_FILE);

void BM_LoadDefaultDictionary(benchmark::State &state)
{
    for (auto _ : state) {
        std::optional<maker::ADictionary> dictionary(kDefaultDictionary);
        benchmark::DoNotOptimize(dictionary->count());
        // Only the load is measured, not the release of the dictionary.
        state.PauseTiming();
        dictionary.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadDefaultDictionary)->Unit(benchmark::kMillisecond);

void BM_FindInDefaultDictionary(benchmark::State &state, const QString &pattern)
{
    const maker::ADictionary dictionary(kDefaultDictionary);
    QStringList results;
    for (auto _ : state) {
        dictionary.FindInDictionary(pattern, results);
        benchmark::DoNotOptimize(results.size());
    }
    state.counters["found"] = double(results.size());
}
BENCHMARK_CAPTURE(BM_FindInDefaultDictionary, letterLed, QStringLiteral("he.*"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindInDefaultDictionary, wholeWalk, QStringLiteral(".*ly"))->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
