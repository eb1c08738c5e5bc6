// Speed of the word-list editor's Open in new-list mode (Options > Create Wordlist) on a list of
// 20,000 different four-letter words, one a line: every word becomes a row. Goal: under 50 ms
// median in a Release build.

#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"
#include "maker/wordlists/CreateWnd.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_WordListEditorBench";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

// AAAA, AAAB, ... : count different words in counting order.
QByteArray distinctWords(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        QByteArray word(4, 'A');
        for (int k = 3, n = i; k >= 0; --k, n /= 26)
            word[k] = static_cast<char>('A' + n % 26);
        bytes += word + '\n';
    }
    return bytes;
}

void BM_WordListEditorOpensDistinctWords(benchmark::State &state)
{
    ensureApplication();
    maker::resetGlobals();
    maker::MainWindow1::instance()->newkv();
    const int count = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("words.txt"));
    {
        QFile file(path);
        const QByteArray bytes = distinctWords(count);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("cannot write the word list");
            return;
        }
    }
    platform::DialogScript dialogs;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        maker::Globals.editlistbox = false;
        maker::CreateWnd *editor = maker::CreateWnd::instance();
        editor->Display();
        dialogs.answerFile(path);
        state.ResumeTiming();

        editor->AppendBtn->click();

        state.PauseTiming();
        rows = editor->myListbox->count();
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    if (rows != count || !dialogs.messages().empty())
        state.SkipWithError("the list was not read whole");
    state.counters["rows"] = rows;
}
BENCHMARK(BM_WordListEditorOpensDistinctWords)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
