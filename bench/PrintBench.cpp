// Speed of printing a crossword: 60 words placed by the generator (seeded) in a 25 x 20 grid,
// with the clues in two columns, the word list and the full answer sheet, printed to a PDF
// file by the print job on the shared state (PrintGPage(Globals)) and the print dialog of the
// dialog seam. Goal: under 300 ms median in a Release build.

#include "BenchWords.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"
#include "maker/print/PrintPages.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

using benchwords::kWordList;

constexpr int kWords = 60;

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_PrintBench";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

// The 60 words drawn (seeded) from the list, placed by the seeded rebuild; the words that do not
// fit stay unused, as in the program.
void setUpCrossword()
{
    std::vector<const char *> pool(std::begin(kWordList), std::end(kWordList));
    std::mt19937 rng(20240611);
    std::shuffle(pool.begin(), pool.end(), rng);

    maker::resetGlobals();
    auto &g = maker::Globals;
    g.xzone = 25;
    g.yzone = 20;
    g.lettercase = 1;
    g.worksheet = maker::PuzzleKind::Crossword;
    g.startpos = 0;
    g.scalex = 1;
    g.scaley = 1;
    for (int i = 0; i < kWords; ++i) {
        ++g.wcnt;
        g.words(g.wcnt) = QString::fromLatin1(pool[static_cast<std::size_t>(i)]);
        g.clues(g.wcnt) = QStringLiteral("A clue for ") + g.words(g.wcnt).toLower();
    }
    platform::Random::seed(12345);
    g.resetwords();
}

void printSettings()
{
    auto &g = maker::Globals;
    g.Puzzletitle = QStringLiteral("Crossword Puzzle");
    g.instructions = QStringLiteral("Instructions: Fill in each answer by using the clues below.");
    g.titlefont = QStringLiteral("Arial");
    g.titlesize = 32;
    g.cluefont = QStringLiteral("Arial");
    g.cluesize = 12;
    g.puzzlefont = QStringLiteral("Arial");
    g.numbersize = 8;
    g.acrosstitle = QStringLiteral("Across Clues");
    g.downtitle = QStringLiteral("Down Clues");
    g.footer = QStringLiteral("Page *PageNumber*");
    g.wordlisttype = 1;
    g.answerlength = true;
    g.cluecolumns = 2;
    g.printclues = true;
    g.printwordlist = true;
    g.printsolution = true;
    g.solutiontype = 0;
    g.printborder = true;
    g.printfooter = true;
    g.solution = 0;
}

void BM_PrintCrosswordToPdf(benchmark::State &state)
{
    ensureApplication();
    setUpCrossword();
    maker::MainWindow1::instance();
    printSettings();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("crossword.pdf"));
    platform::DialogScript dialogs;
    for (auto _ : state) {
        dialogs.answerPrint(pdf);
        maker::PrintPages::PrintGPage(maker::Globals);
    }
    if (!QFileInfo::exists(pdf) || !dialogs.messages().empty())
        state.SkipWithError("the crossword was not printed");
    state.counters["placed"] = maker::Globals.totalwords;
}
BENCHMARK(BM_PrintCrosswordToPdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
