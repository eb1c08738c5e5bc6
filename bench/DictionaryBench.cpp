// The default dictionary, as the build makes it from WordNet: the first load in a fresh process
// (what the user waits for when the search window first opens), loading it again, and searching
// it with a pattern led by a letter (one letter's run), with one that walks every word, with one
// of letters that may be absent among runs of "." (searched as one run), with patterns whose cost
// grows with each ".*" or each counted run of ".", and with one too costly to search, which must
// stop within about a second.
#include "maker/dictionary/ADictionary.h"
#include "platform/Failures.h"

#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

namespace {

const QString kDefaultDictionary = QStringLiteral(DEFAULT_DICTIONARY_FILE);
// Given to this program, it loads the dictionary once, prints the nanoseconds taken and ends.
constexpr const char *kFirstLoadArgument = "--first-load-only";
std::string programPath;

int firstLoadOnly()
{
    QElapsedTimer timer;
    timer.start();
    const maker::ADictionary dictionary(kDefaultDictionary);
    const qint64 nanoseconds = timer.nsecsElapsed();
    std::printf("%lld %d\n", static_cast<long long>(nanoseconds), dictionary.count());
    return 0;
}

// Each iteration is one new process of this program that loads the dictionary once: nothing of
// an earlier load (the allocator's free memory, Qt's first-use set-up) helps it.
void BM_FirstLoadInAFreshProcess(benchmark::State &state)
{
    std::string quoted = "'";
    for (const char c : programPath)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    const std::string command = quoted + "' " + kFirstLoadArgument;
    int words = 0;
    for (auto _ : state) {
        FILE *child = popen(command.c_str(), "r");
        long long nanoseconds = -1;
        if (!child || std::fscanf(child, "%lld %d", &nanoseconds, &words) != 2 || pclose(child) != 0 ||
            nanoseconds < 0) {
            state.SkipWithError("the loading process failed");
            break;
        }
        state.SetIterationTime(double(nanoseconds) / 1e9);
    }
    state.counters["words"] = words;
}
BENCHMARK(BM_FirstLoadInAFreshProcess)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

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
BENCHMARK_CAPTURE(BM_FindInDefaultDictionary, eightOptionalLettersAndRunsThenQ,
                  QStringLiteral("a{0,9}.{0,9}").repeated(8) + QStringLiteral("q"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindInDefaultDictionary, tenAnyRunsThenQ, QStringLiteral(".*").repeated(10) + QStringLiteral("q"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindInDefaultDictionary, vowelsInOrder, QStringLiteral(".*a.*e.*i.*o.*u.*"))
    ->Unit(benchmark::kMillisecond);
// Counted runs of ".", which the search counts as one.
BENCHMARK_CAPTURE(BM_FindInDefaultDictionary, tenUpTo3ThenS,
                  QStringLiteral(".{0,3}").repeated(10) + QStringLiteral("s"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindInDefaultDictionary, twelveUpTo2ThenS,
                  QStringLiteral(".{0,2}").repeated(12) + QStringLiteral("s"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindInDefaultDictionary, mixedDotRunsThenQu,
                  QStringLiteral(".*.{0,}.{0,}.{1,}.{0,3}.{0,9}a*.{0,}..*.a*.*a*qu"))
    ->Unit(benchmark::kMillisecond);

// A pattern too costly to search: the time until the search stops and says so.
void BM_SearchTooCostly(benchmark::State &state, const QString &pattern)
{
    const maker::ADictionary dictionary(kDefaultDictionary);
    QStringList results;
    for (auto _ : state) {
        try {
            dictionary.FindInDictionary(pattern, results);
            state.SkipWithError("the search did not stop");
            break;
        } catch (const platform::SearchCostError &) {
        }
    }
}
// Its runs of "." reach 18 characters, short of the longest words, so the letters that may be
// absent stay for the matcher to try.
BENCHMARK_CAPTURE(BM_SearchTooCostly, nineUpTo2OptionalEThenS,
                  QStringLiteral(".{0,2}e{0,1}").repeated(9) + QStringLiteral("s"))
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], kFirstLoadArgument) == 0)
        return firstLoadOnly();
    programPath = argv[0];
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
