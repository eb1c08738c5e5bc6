// Speed of the find-a-word sheets: the seeded fill of 30 words in 20 x 20 (as the fill's own
// benchmark), then the puzzle sheet with its anagram word list and the answer sheet with its
// plain list drawn through Graphics on a white 612 x 792 page; and the same job printed to a
// PDF file by the print job on the shared state (PrintGPage(Globals)) and the print dialog of
// the dialog seam. Goals in a Release build: both sheets under 5 ms median, the PDF job under
// 40 ms median.

#include "SecondGridWords.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"
#include "maker/print/PrintPages.h"
#include "maker/wordgames/WordGamePage.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/Dialogs.h"
#include "platform/Graphics.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_FindAWordBench";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

// The seeded fill of the 30 words among seeded filler letters.
void fillFindAWord()
{
    secondgridwords::setUpFindAWord();
    maker::DocumentOps::fillletters();
    maker::Globals.SetFwords();
}

// The sheet settings a find-a-word print job uses.
void printSettings()
{
    auto &g = maker::Globals;
    g.worksheet = maker::PuzzleKind::FindAWord;
    g.Puzzletitle = QStringLiteral("Find-A-Word Puzzle");
    g.instructions = QStringLiteral("Instructions: Unscramble each word and then find each word in the puzzle below.");
    g.titlefont = QStringLiteral("Arial");
    g.titlesize = 32;
    g.puzzlefont = QStringLiteral("Arial");
    g.cluesize = 12;
    g.wordlisttype = 2;
    g.flettercase = 1;
    g.printclues = true;
    g.printsolution = true;
    g.printborder = true;
    g.printfooter = true;
    g.footer = QStringLiteral("Page *PageNumber*");
    g.solution = 0;
}

// A page on a plain image: Letter paper with quarter-inch margins, a body that never breaks.
class ImagePage : public maker::WordGamePage
{
public:
    int PrintAreaTop() const override { return 18; }
    int PrintAreaWidth() const override { return 576; }
    int PrintAreaRight() const override { return 594; }
    int BodyTop() const override { return 40; }
    int FooterTop() const override { return 740; }
    void NextLine(double lines) override { CurrentLine += static_cast<int>(lines * 16); }
    void DrawHeaderAndFooter() override {}
    void NextSheetOfPaper() override {}
};

void BM_FindAWordSheets(benchmark::State &state)
{
    ensureApplication();
    fillFindAWord();
    printSettings();
    auto &g = maker::Globals;
    QImage sheet(612, 792, QImage::Format_RGB32);
    using maker::WordGameSheets;
    for (auto _ : state) {
        sheet.fill(Qt::white);
        {
            platform::Graphics surface(sheet);
            ImagePage page;
            page.CurrentLine = 120;
            WordGameSheets::DrawStandard(g, page, surface, 56);
            page.CurrentLine += 20 * g.fyzone;
            page.NextLine(1.5);
            WordGameSheets::WordlistF(g, page, surface);
        }
        sheet.fill(Qt::white);
        {
            platform::Graphics surface(sheet);
            ImagePage page;
            WordGameSheets::DrawStandardSol(g, page, surface, 56);
            WordGameSheets::WordlistFSol(g, page, surface, 56);
        }
        benchmark::DoNotOptimize(sheet.constBits());
    }
    state.counters["placed"] = g.ftotalwords;
}
BENCHMARK(BM_FindAWordSheets)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PrintFindAWordToPdf(benchmark::State &state)
{
    ensureApplication();
    fillFindAWord();
    maker::MainWindow1::instance();
    printSettings();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("findaword.pdf"));
    platform::DialogScript dialogs;
    for (auto _ : state) {
        dialogs.answerPrint(pdf);
        maker::PrintPages::PrintGPage(maker::Globals);
    }
    if (!QFileInfo::exists(pdf) || !dialogs.messages().empty())
        state.SkipWithError("the find-a-word was not printed");
    state.counters["placed"] = maker::Globals.ftotalwords;
}
BENCHMARK(BM_PrintFindAWordToPdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
