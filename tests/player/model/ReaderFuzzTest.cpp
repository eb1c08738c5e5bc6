// A short seeded fuzz run of the reader: mutations and truncations of the fixtures, through
// both roads. Judged by rules of the test's own: nothing crashes (the sanitizers watch), a file
// that is read gives a puzzle whose sizes, counts and answers the arrays hold and which saves
// and reads back as the same puzzle, and a refused file leaves the puzzle as it was.
#include "ModelTest.h"

#include "player/support/PuzzleFields.h"

#include <random>

using player::Globals;
using namespace playertest;

namespace {

class ReaderFuzzTest : public ModelTest
{
};

class Mutator
{
public:
    explicit Mutator(unsigned seed) : rng_(seed) {}

    int below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

    QByteArray mutate(const QByteArray &original)
    {
        QList<QByteArray> lines = linesOf(original);
        const int edits = 1 + below(3);
        for (int e = 0; e < edits && !lines.isEmpty(); ++e) {
            const int at = below(static_cast<int>(lines.size()));
            switch (below(6)) {
            case 0: {
                static const char *values[] = {"-1", "0", "1", "2", "3", "5", "6", "11", "12", "20", "21",
                                               "25", "26", "100", "101", "200", "201", "2147483647", "", "~", "AB"};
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
                lines.swapItemsAt(at, below(static_cast<int>(lines.size())));
                break;
            default:
                lines[at] = QByteArray::number(below(30) - 5);
                break;
            }
        }
        QByteArray bytes = joinLines(lines);
        // Now and then cut inside a line, or end with the picture marker and junk.
        if (below(5) == 0 && !bytes.isEmpty())
            bytes.truncate(below(static_cast<int>(bytes.size())));
        if (below(8) == 0)
            bytes += "*BMP*\xFF\xD8\xFF\xE0 junk";
        return bytes;
    }

private:
    std::mt19937 rng_;
};

::testing::AssertionResult puzzleIsSound()
{
    if (Globals.xzone < 1 || Globals.xzone > 25 || Globals.yzone < 1 || Globals.yzone > 20)
        return ::testing::AssertionFailure() << "grid " << Globals.xzone << "x" << Globals.yzone;
    if (Globals.totalwords < 0 || Globals.totalwords > 200)
        return ::testing::AssertionFailure() << "answers " << Globals.totalwords;
    if (Globals.ac + Globals.dc > Globals.totalwords)
        return ::testing::AssertionFailure() << "more clue entries than answers";
    for (int i = 1; i <= Globals.totalwords; ++i) {
        const int d = Globals.listd(i);
        const int last = (d == 1 ? Globals.listy(i) : Globals.listx(i)) + std::max<int>(0, Globals.list(i).size() - 1);
        if ((d != 1 && d != 2) || Globals.listx(i) < 1 || Globals.listy(i) < 1 || last > (d == 1 ? Globals.yzone : Globals.xzone))
            return ::testing::AssertionFailure() << "answer " << i << " outside the grid";
    }
    return ::testing::AssertionSuccess();
}

TEST_F(ReaderFuzzTest, MutatedFilesAreReadSoundlyOrRefusedWithoutChange)
{
    const struct
    {
        const char *fixture;
        const char *name;
    } sources[] = {{"solved-4x3.qzp", "f.qzp"}, {"doc5-5x4.qz5", "f.qz5"}, {"player-5x1.qzp", "f.qzp"}};
    Mutator mutator(20240611);
    int read = 0;
    for (int round = 0; round < 300; ++round) {
        const auto &source = sources[round % 3];
        const QByteArray bytes = mutator.mutate(readBytes(fixture(source.fixture)));
        const QString path = file(QString::fromLatin1(source.name), bytes);
        const bool fileOpen = round % 2 == 1;
        SCOPED_TRACE(::testing::Message() << "round " << round << " of " << source.fixture);

        player::resetGlobals();
        handOver(fixture("solved-4x3.qzp"));
        const std::vector<QString> before = snapshot();
        dialogs.clear();
        if (fileOpen)
            openCommand(path);
        else
            handOver(path);

        if (!dialogs.messages().empty()) {
            expectSameFields(before, snapshot());
            continue;
        }
        ++read;
        ASSERT_TRUE(puzzleIsSound());
        // What was read saves and reads back as itself.
        const std::vector<QString> opened = snapshot();
        const QString saved = dir.path(QStringLiteral("saved.qzp"));
        dialogs.answerFile(saved);
        ASSERT_TRUE(Globals.SavePQZ());
        handOver(saved);
        EXPECT_TRUE(dialogs.messages().empty());
        std::vector<QString> again = snapshot();
        // Only the remembered file differs: it is the saved one now.
        const std::vector<Field> &fields = puzzleFields();
        for (size_t i = 0; i < fields.size(); ++i) {
            const std::string name = fields[i].name;
            if (name != "currentfile" && name != "currentdir") {
                EXPECT_EQ(again[i].toStdString(), opened[i].toStdString()) << name;
            }
        }
    }
    // The run tried both outcomes.
    EXPECT_GT(read, 10);
    EXPECT_LT(read, 290);
}

} // namespace
