// A short seeded fuzz run of the ways a document comes in (dropped or handed over, File > Open,
// the version 3/4 import), judged by rules of the test's own rather than the readers': a file
// that is read gives a puzzle the program can use, which saves and opens again as the same
// puzzle; a file that is refused leaves the puzzle, its title and its save target as they were.
#include "DocumentTestSupport.h"

#include "platform/Dialogs.h"
#include "platform/MacRoman.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <random>

using maker::DocumentOps;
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
        static const char alphabet[] = "0123456789\n\n\r-ABCxyz~*BMP\xA7\xDE\t";
        const bool text = below(2) == 0;
        for (char &b : bytes)
            b = text ? alphabet[below(sizeof alphabet - 1)] : static_cast<char>(below(256));
        return bytes;
    }

    QByteArray mutate(const QByteArray &original)
    {
        // The picture block stays whole unless an edit reaches it.
        const qsizetype block = original.indexOf("*BMP*");
        QList<QByteArray> lines = linesOf(block < 0 ? original : original.left(block));
        const QByteArray picture = block < 0 ? QByteArray() : original.mid(block);
        const int edits = 1 + below(3);
        for (int e = 0; e < edits && !lines.isEmpty(); ++e) {
            const int at = below(static_cast<int>(lines.size()));
            switch (below(8)) {
            case 0: // a line takes an extreme or odd value
            {
                static const char *values[] = {"-1", "0", "1", "2", "6", "7", "11", "12", "14", "15",
                                               "26", "201", "2147483647", "", "~", "A", "a", "AB"};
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
            case 5: // a long line of a letter whose upper case grows
                lines[at] = QByteArray(20 + below(40), '\xA7');
                break;
            case 6: // two lines change places
                lines.swapItemsAt(at, below(static_cast<int>(lines.size())));
                break;
            default:
                lines[at] = QByteArray::number(below(30) - 5);
                break;
            }
        }
        QByteArray bytes = joinLines(lines) + picture;
        switch (below(8)) {
        case 0:
            bytes += randomBytes(64);
            break;
        case 1: // an older writer's line ends: CR, none after the last line
            if (picture.isEmpty() && !bytes.isEmpty())
                bytes = bytes.replace('\n', '\r').chopped(1);
            break;
        default:
            break;
        }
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

// The puzzle as a save and a new open must give it back. A document always stores kind 1 and
// upper-cases its entered words; the grid's states follow the picture position when there is a
// picture (position 6 draws a new area each time), and the picture's settings matter only then.
std::vector<QString> savedPuzzle()
{
    const bool picture = Globals.newbmp == 1;
    std::vector<QString> values;
    const std::vector<Field> &fields = documentFields();
    for (const Field &field : fields) {
        const QString name = QString::fromLatin1(field.name);
        if (name == "worksheet" || (picture && name == "grid") ||
            (!picture && (name == "stretch" || name == "picture size")))
            continue;
        values.push_back(name == "words" ? platform::upperMacRoman(field.value()) : field.value());
    }
    return values;
}

struct Seed
{
    const char *name;
    QByteArray bytes;
    const char *suffix; // the kind of file by its name
};

TEST(DocumentFuzz, ReadFilesAreSoundAndRefusedFilesChangeNothing)
{
    testsupport::RecordingView view;
    testsupport::TempDir dir;
    platform::DialogScript script;
    freshPuzzle();

    QList<QByteArray> withPicture = linesOf(readBytes(fixture("doc6-5x4.qz5")));
    withPicture.last() = "12";
    const Seed seeds[] = {
        {"layout 6", readBytes(fixture("doc6-5x4.qz5")), "qz5"},
        {"layout 5 with a shape", readBytes(fixture("doc5-5x4-shape.qz5")), "qzw"},
        {"layout 6 with a picture", joinLines(withPicture) + "*BMP*" + jpegBytes(), "qz5"},
        {"layout 6 with a shape and a picture", readBytes(fixture("damaged/F6-doc6-shape-and-picture.qz5")), "qz5"},
        {"player file", readBytes(fixture("player-5x4.qzp")), "qzp"},
        {"player file 7 x 5", readBytes(fixture("expected-player-7x5.qzp")), "qzp"},
        {"player file with a picture", readBytes(fixture("damaged/F12-player-flag-11.qzp")), "qzp"},
        {"version 4", readBytes(fixture("old-v4.qzw")), "old"},
    };
    const QString savedPath = dir.path("saved.qz5");

    Mutator m(20240611);
    int read = 0;
    constexpr int kRounds = 500;
    for (int round = 0; round < kRounds; ++round) {
        const Seed &seed = seeds[m.below(std::size(seeds))];
        const bool random = m.below(8) == 0;
        const QByteArray bytes = random ? m.randomBytes(1500) : m.mutate(seed.bytes);
        const QString path = dir.path(QStringLiteral("f%1.%2").arg(round).arg(seed.suffix));
        writeBytes(path, bytes);
        SCOPED_TRACE(QStringLiteral("round %1, %2%3").arg(round).arg(seed.name).arg(random ? ", random" : "").toStdString());

        const std::vector<QString> before = snapshot();
        const QString titleBefore = view.title;
        const QString targetBefore = Globals.savevolfile;
        const QString nameBefore = Globals.currentfile;
        script.clear();
        if (QLatin1String(seed.suffix) == QLatin1String("old")) {
            script.answerFile(path);
            DocumentOps::LoadQZOld();
        } else if (m.below(2) == 0) {
            Globals.OpenKV(path);
        } else {
            script.answerFile(path);
            DocumentOps::LoadKV();
        }

        if (!script.messages().empty()) {
            expectSameFields(before, snapshot());
            ASSERT_EQ(view.title, titleBefore);
            ASSERT_EQ(Globals.savevolfile, targetBefore);
            ASSERT_EQ(Globals.currentfile, nameBefore);
            continue;
        }
        ++read;
        ASSERT_TRUE(puzzleIsSound(view));

        const std::vector<QString> shown = savedPuzzle();
        Globals.savevolfile = savedPath;
        ASSERT_TRUE(DocumentOps::SaveKV());
        script.answerFile(savedPath);
        DocumentOps::LoadKV();
        ASSERT_TRUE(script.messages().empty()) << script.messages().front().message.toStdString();
        const std::vector<QString> reopened = savedPuzzle();
        ASSERT_EQ(reopened.size(), shown.size());
        for (size_t i = 0; i < shown.size(); ++i)
            ASSERT_EQ(reopened[i].toStdString(), shown[i].toStdString()) << i;
    }
    // The run reached past the checks, not only into refusals, and into them as well.
    EXPECT_GT(read, kRounds / 8);
    EXPECT_LT(read, kRounds * 7 / 8);
    maker::resetGlobals();
}

} // namespace
