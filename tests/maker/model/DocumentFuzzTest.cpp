// A short seeded fuzz run of each reader: random bytes and mutated hand-written files must be
// read or refused, never crash, hang or leave values outside the puzzle's arrays.
#include "DocumentTestSupport.h"

#include "maker/model/DocumentFiles.h"
#include "maker/model/DocumentReader.h"
#include "maker/model/OlderDocuments.h"
#include "platform/Dialogs.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <random>

using maker::Globals;
using namespace documenttest;

namespace {

class Mutator
{
public:
    explicit Mutator(unsigned seed) : rng_(seed) {}

    int below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

    QByteArray randomBytes(int maxLength)
    {
        QByteArray bytes(below(maxLength + 1), '\0');
        // Mostly digits and line breaks now and then, so that some lines read as numbers.
        static const char alphabet[] = "0123456789\n\n\r-ABCxyz~*BMP";
        const bool text = below(2) == 0;
        for (char &b : bytes)
            b = text ? alphabet[below(sizeof alphabet - 1)] : static_cast<char>(below(256));
        return bytes;
    }

    QByteArray mutate(const QByteArray &original)
    {
        QList<QByteArray> lines = linesOf(original);
        const int edits = 1 + below(4);
        for (int e = 0; e < edits && !lines.isEmpty(); ++e) {
            const int at = below(static_cast<int>(lines.size()));
            switch (below(6)) {
            case 0: // a number line takes an extreme or odd value
            {
                static const char *values[] = {"-1", "0", "26", "201", "2147483647", "-2147483648", "1e9", "",
                                               "12", "3", "~"};
                lines[at] = values[below(sizeof values / sizeof *values)];
                break;
            }
            case 1:
                lines.removeAt(at);
                break;
            case 2:
                lines.insert(at, lines[below(static_cast<int>(lines.size()))]);
                break;
            case 3:
                lines = lines.mid(0, at);
                break;
            case 4:
                lines[at] = randomBytes(12);
                break;
            default:
                lines[at] = QByteArray::number(below(30) - 5);
                break;
            }
        }
        QByteArray bytes = joinLines(lines);
        if (below(4) == 0)
            bytes += randomBytes(64);
        return bytes;
    }

private:
    std::mt19937 rng_;
};

QByteArray jpegBytes()
{
    QImage picture(12, 9, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 100);
    return bytes;
}

void expectWithinArrays(const maker::CrosswordFile &f)
{
    EXPECT_GE(f.xzone, 1);
    EXPECT_LE(f.xzone, 25);
    EXPECT_GE(f.yzone, 1);
    EXPECT_LE(f.yzone, 20);
    EXPECT_GE(f.direction, 0);
    EXPECT_LE(f.direction, 2);
    for (int count : {f.totalwords, f.wcnt, f.ucnt}) {
        EXPECT_GE(count, 0);
        EXPECT_LE(count, 200);
    }
    for (int i = 1; i <= f.totalwords; ++i)
        EXPECT_TRUE(maker::recordInsideGrid(f.list(i), f.listd(i), f.listx(i), f.listy(i), f.xzone, f.yzone));
}

TEST(DocumentFuzz, DocumentAndPlayerReadersReadOrRefuse)
{
    const QByteArray seeds[] = {
        readBytes(fixture("doc6-5x4.qz5")),
        readBytes(fixture("doc5-5x4-shape.qz5")),
        readBytes(fixture("player-5x4.qzp")),
        readBytes(fixture("expected-player-7x5.qzp")),
    };
    // A document with a picture block, so that damaged images reach the decoder.
    QList<QByteArray> withPicture = linesOf(seeds[0]);
    withPicture.last() = "11";
    const QByteArray pictureDocument = joinLines(withPicture) + "*BMP*" + jpegBytes();

    Mutator m(20240611);
    int read = 0;
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes;
        switch (round % 4) {
        case 0:
            bytes = m.randomBytes(1500);
            break;
        case 1: {
            bytes = pictureDocument;
            // Damage the image: flipped bytes, or cut short.
            const int at = static_cast<int>(bytes.indexOf("*BMP*")) + 5 + m.below(200);
            if (m.below(2) == 0)
                bytes.truncate(at);
            else
                for (int k = 0; k < 8 && at + k < bytes.size(); ++k)
                    bytes[at + k] = static_cast<char>(m.below(256));
            break;
        }
        default:
            bytes = m.mutate(seeds[m.below(4)]);
            break;
        }
        const bool playerName = m.below(3) == 0;
        const maker::DocumentReadResult result = maker::readCrosswordFile(bytes, playerName, m.below(2));
        if (result.status == maker::DocumentReadResult::Read) {
            ++read;
            expectWithinArrays(result.file);
        }
    }
    // The run reached past the checks, not only into refusals.
    EXPECT_GT(read, 20);
}

TEST(DocumentFuzz, OldDocumentReaderReadsOrRefuses)
{
    const QByteArray seed = readBytes(fixture("old-v4.qzw"));
    Mutator m(77);
    int read = 0;
    for (int round = 0; round < 300; ++round) {
        const QByteArray bytes = round % 3 == 0 ? m.randomBytes(1500) : m.mutate(seed);
        const maker::OldDocumentReadResult result = maker::readOldDocument(bytes);
        if (result.status != maker::OldDocumentReadResult::Read)
            continue;
        ++read;
        const maker::OldDocument &d = result.document;
        EXPECT_GE(d.totalwords, 0);
        EXPECT_LE(d.totalwords, 200);
        EXPECT_GE(d.xzone, 1);
        EXPECT_LE(d.xzone, 25);
        EXPECT_GE(d.yzone, 1);
        EXPECT_LE(d.yzone, 20);
    }
    EXPECT_GT(read, 10);
}

// The entry points end to end on a smaller run: whatever the file, the puzzle afterwards is
// one the program can use.
TEST(DocumentFuzz, OpeningDamagedFilesKeepsThePuzzleUsable)
{
    testsupport::TempDir dir;
    platform::DialogScript script;
    maker::MainWindow1 *w = freshPuzzle();
    const QByteArray seeds[] = {readBytes(fixture("doc6-5x4.qz5")), readBytes(fixture("player-5x4.qzp")),
                                readBytes(fixture("old-v4.qzw"))};
    const char *names[] = {"f.qz5", "f.qzp", "f.qzw"};
    Mutator m(4242);
    for (int round = 0; round < 60; ++round) {
        const int kind = m.below(3);
        const QString path = dir.path(names[kind]);
        writeBytes(path, m.mutate(seeds[kind]));
        switch (round % 3) {
        case 0:
            w->newkv();
            Globals.OpenKV(path);
            break;
        case 1:
            script.answerFile(path);
            w->LoadKV();
            break;
        default:
            script.answerFile(path);
            w->LoadQZOld();
            break;
        }
        ASSERT_GE(Globals.xzone, 1);
        ASSERT_LE(Globals.xzone, 25);
        ASSERT_GE(Globals.yzone, 1);
        ASSERT_LE(Globals.yzone, 20);
        ASSERT_LE(Globals.totalwords, 200);
        ASSERT_LE(Globals.wcnt, 200);
        ASSERT_EQ(w->ListBox1->count(), Globals.totalwords);
    }
    maker::resetGlobals();
}

} // namespace
