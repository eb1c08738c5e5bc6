// Files the player refuses, on both roads: each gives the road's exact message, and the puzzle,
// its clue lists, current clue, title and remembered file stay as they were.
#include "ModelTest.h"

#include "player/support/PuzzleFields.h"

#include <functional>

using player::Globals;
using namespace playertest;

namespace {

const QString kInvalidFile = QStringLiteral("Invalid File. Perhaps this is an old Beta file no longer supported.");
const QString kLoadingError = QStringLiteral("File Loading Error");
const QString kOldKind = QStringLiteral("Try Importing Old QZ Files from the File menu option.");

class RefusedFilesTest : public ModelTest
{
protected:
    void SetUp() override
    {
        // A puzzle on screen, which a refused file must leave as it is.
        handOver(fixture("solved-4x3.qzp"));
        ASSERT_EQ(Globals.totalwords, 3);
        dialogs.clear();
    }
};

using Edit = std::function<void(QList<QByteArray> &)>;

struct Case
{
    const char *name;
    const char *source;   // fixture the damaged file is made from
    const char *fileName; // name the file is read under
    Edit edit;
    bool oldKind = false; // the hint to import instead of the road's message
};

Edit line(int index, const char *value)
{
    return [index, value](QList<QByteArray> &lines) { lines[index] = value; };
}

Edit firstLines(int count)
{
    return [count](QList<QByteArray> &lines) { lines = lines.mid(0, count); };
}

void unchanged(QList<QByteArray> &)
{
}

// Lines of solved-4x3.qzp: 0 width, 1 height, 2 kind, 3 direction, 4 answer count, 9-32 the
// cells, 33-44 their states, 45-59 three answers (word, direction, column, row, clue), 60
// password, 61 picture position, 62 picture flag. Of doc5-5x4.qz5: 0 "5", 80 the word-list count.
const Case kCases[] = {
    {"too wide", "solved-4x3.qzp", "p.qzp", line(0, "26")},
    {"no width", "solved-4x3.qzp", "p.qzp", line(0, "0")},
    {"too tall", "solved-4x3.qzp", "p.qzp", line(1, "21")},
    {"too many answers", "solved-4x3.qzp", "p.qzp", line(4, "201")},
    {"negative answer count", "solved-4x3.qzp", "p.qzp", line(4, "-1")},
    {"older puzzle kind", "solved-4x3.qzp", "p.qzp", line(2, "12"), true},
    {"older kind of a document", "doc5-5x4.qz5", "d.qz5", line(3, "13"), true},
    {"no puzzle kind", "solved-4x3.qzp", "p.qzp", line(2, "0")},
    {"direction setting", "solved-4x3.qzp", "p.qzp", line(3, "9")},
    {"answer neither down nor across", "solved-4x3.qzp", "p.qzp", line(46, "3")},
    {"answer running out of the grid", "solved-4x3.qzp", "p.qzp", line(47, "3")},
    {"answer starting above the grid", "solved-4x3.qzp", "p.qzp", line(48, "0")},
    {"cell state", "solved-4x3.qzp", "p.qzp", line(33, "3")},
    {"two letters in a cell", "solved-4x3.qzp", "p.qzp", line(9, "CA")},
    {"two typed letters in a cell", "solved-4x3.qzp", "p.qzp", line(10, "CA")},
    {"picture position", "solved-4x3.qzp", "p.qzp", line(61, "7")},
    // Without its picture flag a file reads as one without a picture (an older writer left the
    // empty last line out); a file that lacks more is cut short.
    {"ends before its picture position", "solved-4x3.qzp", "p.qzp", firstLines(61)},
    {"ends among its cells", "solved-4x3.qzp", "p.qzp", firstLines(20)},
    {"empty", "solved-4x3.qzp", "p.qzp", firstLines(0)},
    {"document word list too long", "doc5-5x4.qz5", "d.qz5", line(80, "201")},
    {"document ends in its word list", "doc5-5x4.qz5", "d.qzw", firstLines(83)},
    {"the maker's current document", "doc5-5x4.qz5", "d.qz5", line(0, "6")},
    {"player layout named as a document", "solved-4x3.qzp", "p.qz5", unchanged},
    {"not a puzzle's name", "solved-4x3.qzp", "p.txt", unchanged},
};

TEST_F(RefusedFilesTest, EveryRoadLeavesThePuzzleAsItWas)
{
    const std::vector<QString> before = snapshot();
    const QList<player::ClueRow> across = view.across;
    const QList<player::ClueRow> down = view.down;
    const QString clue = view.clue;
    const QString title = view.title;
    ASSERT_FALSE(across.isEmpty());

    for (const Case &c : kCases) {
        QList<QByteArray> lines = linesOf(readBytes(fixture(c.source)));
        c.edit(lines);
        const QString path = file(QString::fromLatin1(c.fileName), joinLines(lines));
        for (bool fileOpen : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (fileOpen ? " through File > Open" : " handed over"));
            dialogs.clear();
            if (fileOpen)
                openCommand(path);
            else
                handOver(path);

            ASSERT_EQ(dialogs.messages().size(), 1u);
            const platform::MessageDialogSpec &shownMessage = dialogs.messages().front();
            if (c.oldKind) {
                EXPECT_EQ(shownMessage.message, kOldKind);
            } else if (fileOpen) {
                EXPECT_EQ(shownMessage.message, kLoadingError);
                EXPECT_EQ(shownMessage.explanation,
                          "Problem loading crossword. The file may be corrupt or an old version.");
                EXPECT_FALSE(shownMessage.cancelVisible);
            } else {
                EXPECT_EQ(shownMessage.message, kInvalidFile);
            }
            expectSameFields(before, snapshot());
            EXPECT_EQ(view.across, across);
            EXPECT_EQ(view.down, down);
            EXPECT_EQ(view.clue, clue);
            EXPECT_EQ(view.title, title);
        }
    }
}

TEST_F(RefusedFilesTest, AFileThatCannotBeReadIsRefusedToo)
{
    const std::vector<QString> before = snapshot();
    const QString missing = dir.path(QStringLiteral("missing.qzp"));
    handOver(missing);
    openCommand(missing);
    EXPECT_EQ(shownMessages(dialogs), (QStringList{kInvalidFile, kLoadingError}));
    expectSameFields(before, snapshot());
}

TEST_F(RefusedFilesTest, CancelledOpenDialogChangesNothing)
{
    const std::vector<QString> before = snapshot();
    const int repaints = view.repaints;
    openCommand(QString());
    EXPECT_TRUE(dialogs.messages().empty());
    expectSameFields(before, snapshot());
    EXPECT_EQ(view.repaints, repaints + 1);
}

} // namespace
