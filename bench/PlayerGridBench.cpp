// Speed of the player's on-screen grid: a full drawing of a 25 x 20 puzzle with 200 answers,
// the student's letters and a 2000 x 1500 picture into the canvas's image, as every paint and
// reveal draws it. Goal: under 5 ms a drawing in a Release build.

#include "player/model/Globals.h"
#include "player/model/PlayerView.h"
#include "player/model/PuzzleOps.h"
#include "player/render/ScreenGridImage.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_PlayerGridBench";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

// Every cell a letter; each row holds five across answers of five letters and each column four
// down answers of five: 200 answers. Every third cell typed; a picture at the centre.
void setUpPuzzle()
{
    player::resetGlobals();
    auto &g = player::Globals;
    g.xzone = player::kMaxColumns;
    g.yzone = player::kMaxRows;
    g.puzzlefont = QStringLiteral("Arial");
    for (int row = 1; row <= g.yzone; ++row) {
        for (int column = 1; column <= g.xzone; ++column) {
            const QString letter(QChar(u'A' + (row * 7 + column * 3) % 26));
            g.letter(column, row) = letter;
            if ((row + column) % 3 == 0)
                g.pletter(column, row) = letter;
        }
    }
    const auto addAnswer = [&g](int direction, int x, int y) {
        ++g.totalwords;
        g.listd(g.totalwords) = direction;
        g.listx(g.totalwords) = x;
        g.listy(g.totalwords) = y;
        g.list(g.totalwords) = QStringLiteral("WORDS");
    };
    for (int row = 1; row <= 20; ++row)
        for (int start = 1; start <= 25; start += 5)
            addAnswer(2, start, row);
    for (int column = 1; column <= 25; ++column)
        for (int start = 1; start <= 20; start += 5)
            addAnswer(1, column, start);

    QImage picture(2000, 1500, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 2000, 1500);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(picture.rect(), gradient);
    painter.end();
    g.Clipart = picture;
    g.newbmp = 1;
    g.gposition = 3;
    player::PuzzleOps::SetGraphicLocation();
    player::PuzzleOps::pcluenum();
}

void BM_DrawPlayerGrid(benchmark::State &state)
{
    ensureApplication();
    setUpPuzzle();
    player::ScreenGridImage image;
    player::SolvingWindowState window;
    const QSize canvas(455, 490);
    // Every drawing after the first finds the picture already stretched to the canvas.
    for (auto _ : state) {
        image.drawgrid(canvas, player::Globals, player::playerView(), window);
        benchmark::DoNotOptimize(image.image().constBits());
    }
    if (player::Globals.totalwords != 200 || player::Globals.ac != 100 || player::Globals.dc != 100)
        state.SkipWithError("the puzzle was not set up");
}
BENCHMARK(BM_DrawPlayerGrid)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
