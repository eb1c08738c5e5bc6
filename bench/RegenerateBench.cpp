// Speed of regenerating the crossword: 50, 100 and 200 words drawn (seeded) from a fixed list of
// everyday words, rebuilt into a 25 x 20 grid with a random first-word start. The generator runs
// alone, as in its tests: no application object, no window, and the editor view that shows
// nothing, so the figures are the search's and not the list widgets'. The rebuild after an
// import is measured for 200 words as well.
//
// ZANTOR_BENCH_WORDS names a file of words to use instead (one word per line, upper case, at
// most 200), so that the same lists can be measured with other tools: each benchmark takes its
// first 50, 100 or 200 words in file order.

#include "BenchWords.h"
#include "maker/model/Globals.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

#include <QFile>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

using benchwords::kWordList;

// No rebuild should ask anything; should one, it must not wait for a click.
void answerDialogs()
{
    static platform::DialogScript answers;
}

// The words of the file named by ZANTOR_BENCH_WORDS, upper-cased, blank lines left out; an
// empty list when the variable is not set. A file that cannot be read or holds more than 200
// words is an error.
struct WordFile
{
    QStringList words;
    QString error;
};

const WordFile &wordFile()
{
    static const WordFile file = [] {
        WordFile read;
        const QString path = qEnvironmentVariable("ZANTOR_BENCH_WORDS");
        if (path.isEmpty())
            return read;
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) {
            read.error = QStringLiteral("cannot read ZANTOR_BENCH_WORDS file ") + path;
            return read;
        }
        for (const QByteArray &line : in.readAll().split('\n')) {
            const QString word = QString::fromUtf8(line).trimmed().toUpper();
            if (!word.isEmpty())
                read.words << word;
        }
        if (read.words.size() > 200)
            read.error = QStringLiteral("ZANTOR_BENCH_WORDS file holds more than 200 words: ") + path;
        else if (read.words.isEmpty())
            read.error = QStringLiteral("ZANTOR_BENCH_WORDS file holds no words: ") + path;
        return read;
    }();
    return file;
}

// The puzzle of a fresh start-up with `count` words: the first ones of the word file, or drawn
// without repeats from the built-in list.
void setUpPuzzle(int count)
{
    maker::resetGlobals();
    auto &g = maker::Globals;
    g.xzone = 25;
    g.yzone = 20;
    g.lettercase = 1;
    g.worksheet = maker::PuzzleKind::Crossword;
    g.startpos = 0;
    g.scalex = 1;
    g.scaley = 1;

    QStringList words = wordFile().words.mid(0, count);
    if (words.isEmpty()) {
        std::vector<const char *> pool(std::begin(kWordList), std::end(kWordList));
        std::mt19937 rng(20240611);
        std::shuffle(pool.begin(), pool.end(), rng);
        for (int i = 0; i < count; ++i)
            words << QString::fromLatin1(pool[i]);
    }
    for (const QString &word : words) {
        ++g.wcnt;
        g.words(g.wcnt) = word;
        g.clues(g.wcnt) = QStringLiteral("A clue for ") + word.toLower();
    }
}

void runRebuild(benchmark::State &state, void (maker::GlobalsModule::*rebuild)())
{
    if (!wordFile().error.isEmpty()) {
        state.SkipWithError(wordFile().error.toStdString().c_str());
        return;
    }
    answerDialogs();
    setUpPuzzle(static_cast<int>(state.range(0)));
    auto &g = maker::Globals;
    long placed = 0;
    long unused = 0;
    for (auto _ : state) {
        platform::Random::seed(12345);
        (g.*rebuild)();
        placed += g.totalwords;
        unused += g.ucnt;
    }
    state.counters["words"] = g.wcnt;
    state.counters["placed"] = benchmark::Counter(static_cast<double>(placed), benchmark::Counter::kAvgIterations);
    state.counters["unused"] = benchmark::Counter(static_cast<double>(unused), benchmark::Counter::kAvgIterations);
}

void BM_Regenerate(benchmark::State &state)
{
    runRebuild(state, &maker::GlobalsModule::resetwords);
}
BENCHMARK(BM_Regenerate)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_RegenerateAfterImport(benchmark::State &state)
{
    runRebuild(state, &maker::GlobalsModule::resetwords2);
}
BENCHMARK(BM_RegenerateAfterImport)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
