// Reading a large document-like file line by line: version line, grid numbers, words and clues
// with Mac Roman accents, CR LF endings, and a picture after the "*BMP*" marker.
#include "platform/TextFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QByteArray documentBytes(int lineCount)
{
    QByteArray bytes("6\r\n");
    // Four lines a record; counting them as they are added keeps the set-up linear.
    for (int i = 0, lines = 1; lines < lineCount; ++i, lines += 4) {
        bytes += QByteArray::number(i % 25 + 1) + "\r\n";
        bytes += "CAF\x83 " + QByteArray::number(i) + "\r\n";
        bytes += "A clue with an accent (caf\x8E) and \xD2quotes\xD3 for word " + QByteArray::number(i) + "\r\n";
        bytes += QByteArray::number(i % 2) + "\r\n";
    }
    bytes += "*BMP*\r\n";
    bytes += QByteArray(256 * 1024, '\xA5');
    return bytes;
}

void readDocument(benchmark::State &state, platform::TextEncoding encoding)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("large.qz5");
    const QByteArray bytes = documentBytes(static_cast<int>(state.range(0)));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("cannot write the document");
            return;
        }
    }

    for (auto _ : state) {
        platform::TextFileReader reader;
        if (!reader.open(path, encoding)) {
            state.SkipWithError("cannot read the document");
            return;
        }
        qsizetype characters = 0;
        long long sum = reader.readInt();
        while (!reader.atEnd()) {
            const QString line = reader.readLine();
            if (line == QLatin1String("*BMP*"))
                break;
            sum += reader.readInt();
            characters += line.size() + reader.readLine().size();
            sum += reader.readInt();
        }
        const QByteArray picture = reader.readRemainingBytes();
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(characters);
        benchmark::DoNotOptimize(picture.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}

void BM_ReadMacRomanDocument(benchmark::State &state)
{
    readDocument(state, platform::TextEncoding::MacRoman);
}

void BM_ReadUtf8Document(benchmark::State &state)
{
    readDocument(state, platform::TextEncoding::Utf8);
}

} // namespace

BENCHMARK(BM_ReadMacRomanDocument)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadUtf8Document)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
