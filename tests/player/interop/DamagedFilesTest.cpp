// Damaged files on every road into either program: both programs open the same files and
// refuse the same files, each with its own road's message, and a refused file changes nothing.
#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"
#include "formats/PuzzleFile.h"
#include "player/model/Globals.h"
#include "player/model/PuzzleFiles.h"
#include "player/model/PuzzleOps.h"

#include "support/MakerTest.h"
#include "support/PuzzleBuilding.h"
#include "support/TestSupport.h"
#include "player/support/PlayerTest.h"
#include "player/support/RecordingPlayerView.h"

#include <QFile>

#include <functional>

using namespace playertest;

namespace {

QString interopFixture(const char *name)
{
    return QStringLiteral(FIXTURES_DIR "/") + QString::fromLatin1(name);
}

// What a program's puzzle and its file are, as one text, to see whether a refused file
// changed anything.
template <typename Globals>
QString puzzleOf(const Globals &g)
{
    QString text = QStringLiteral("%1x%2 kind %3 words %4 title %5 file %6 picture %7x%8|")
                       .arg(g.xzone)
                       .arg(g.yzone)
                       .arg(formats::storedNumber(g.worksheet))
                       .arg(g.totalwords)
                       .arg(g.Puzzletitle, g.currentfile)
                       .arg(g.Clipart.width())
                       .arg(g.Clipart.height());
    for (int y = 1; y <= g.yzone; ++y)
        for (int x = 1; x <= g.xzone; ++x)
            text += g.letter(x, y) + u',';
    for (int i = 1; i <= g.totalwords; ++i)
        text += QStringLiteral("|%1 %2 %3 %4 %5").arg(g.list(i)).arg(g.listd(i)).arg(g.listx(i)).arg(g.listy(i)).arg(g.clist(i));
    return text;
}

class DamagedFilesTest : public testsupport::MakerTest
{
protected:
    DamagedFilesTest() { resetPlayer(); }
    ~DamagedFilesTest() override { resetPlayer(); }

    // A 6 x 3 word match both programs open before each damaged file.
    QString openedBefore()
    {
        formats::PuzzleFile f;
        f.xzone = 6;
        f.yzone = 3;
        f.kind = formats::PuzzleKind::WordMatch;
        testsupport::placeAnswer(f, 1, QStringLiteral("TIGER"), 2, 1, 1, QStringLiteral("Striped cat"));
        testsupport::placeAnswer(f, 2, QStringLiteral("TOE"), 1, 1, 1, QStringLiteral("Foot digit"));
        f.Puzzletitle = QStringLiteral("Before");
        const QString path = dir.path(QStringLiteral("before.qzp"));
        EXPECT_TRUE(formats::writePuzzleFile(path, f));
        return path;
    }

    RecordingPlayerView view;
    testsupport::TempDir dir;
};

struct Road
{
    const char *name;
    bool maker;
    // The road's message for a file it refuses.
    QString refusal;
    std::function<void(platform::DialogScript &, const QString &)> open;
};

TEST_F(DamagedFilesTest, BothProgramsOpenAndRefuseTheSameFilesOnEveryRoad)
{
    const Road roads[] = {
        {"maker File > Open", true, QStringLiteral("File Loading Error"),
         [](platform::DialogScript &dialogs, const QString &path) {
             dialogs.answerFile(path);
             maker::DocumentOps::LoadKV();
         }},
        // Desktop hand-over, the command line and drops on the window and the canvas.
        {"maker hand-over and drop", true, QStringLiteral("Invalid File Error"),
         [](platform::DialogScript &, const QString &path) { maker::Globals.OpenKV(path); }},
        {"player File > Open", false, QStringLiteral("File Loading Error"),
         [](platform::DialogScript &dialogs, const QString &path) {
             dialogs.answerFile(path);
             player::PuzzleOps::LoadPlayer2();
         }},
        // Desktop hand-over, the command line and drops.
        {"player hand-over and drop", false,
         QStringLiteral("Invalid File. Perhaps this is an old Beta file no longer supported."),
         [](platform::DialogScript &, const QString &path) { player::openHandedOverFile(player::Globals, path); }},
    };
    struct Case
    {
        const char *fixture;
        // The width of the puzzle the file holds when the program opens it; 0 when refused.
        int makerOpens;
        int playerOpens;
        // When not 0, the fixture followed by blanks up to this size.
        qint64 paddedTo = 0;
    };
    const Case cases[] = {
        // The empty picture flag that ends the file has no line end: read as no picture.
        {"D1-player-file-empty-last-line-unterminated.qzp", 5, 5},
        {"P1-player-answer-differs-from-cells.qzp", 0, 0},
        {"P2-player-control-character-in-cell.qzp", 0, 0},
        // Two answers across from one cell: one of them could never be in the clue list.
        {"P3-player-answer-missing-from-clue-lists.qzp", 0, 0},
        {"P4-player-empty-answer.qzp", 0, 0},
        {"M1-doc6-empty-placed-word.qz5", 0, 0},
        // Pictures whose headers claim 8190 x 8190 pixels are no pictures; the puzzles open
        // without them (the player reads no layout 6 document).
        {"H2-player-progressive-jpeg-8190.qzp", 1, 1},
        {"H2b-player-baseline-jpeg-8190.qzp", 1, 1},
        {"H2-doc6-progressive-jpeg-8190.qz5", 1, 0},
        // A puzzle followed by more bytes than any puzzle file holds.
        {"D1-player-file-empty-last-line-unterminated.qzp", 0, 0, formats::kMaxPuzzleFileBytes + 1},
    };
    const QString before = openedBefore();
    for (const Road &road : roads) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << road.name << ": " << c.fixture);
            QString path = interopFixture(c.fixture);
            if (c.paddedTo != 0) {
                const QString padded = dir.path(QStringLiteral("padded.qzp"));
                QFile::remove(padded);
                ASSERT_TRUE(QFile::copy(path, padded));
                QFile file(padded);
                ASSERT_TRUE(file.resize(c.paddedTo));
                path = padded;
            }
            road.open(dialogs, before);
            ASSERT_EQ(shownMessages(dialogs).join(u'|').toStdString(), "");
            const QString puzzle = road.maker ? puzzleOf(maker::Globals) : puzzleOf(player::Globals);

            road.open(dialogs, path);
            const int width = road.maker ? c.makerOpens : c.playerOpens;
            const QString after = road.maker ? puzzleOf(maker::Globals) : puzzleOf(player::Globals);
            if (width == 0) {
                EXPECT_EQ(shownMessages(dialogs).join(u'|').toStdString(), road.refusal.toStdString());
                EXPECT_EQ(after.toStdString(), puzzle.toStdString());
            } else {
                EXPECT_EQ(shownMessages(dialogs).join(u'|').toStdString(), "");
                EXPECT_EQ(road.maker ? maker::Globals.xzone : player::Globals.xzone, width);
                EXPECT_TRUE(road.maker ? maker::Globals.Clipart.isNull() : player::Globals.Clipart.isNull());
            }
            dialogs.clear();
        }
    }
}

// A 1 x 1 player file whose picture flag promises a picture it does not hold, its picture
// position setting the one cell aside: both programs read it as a puzzle without a picture,
// the cell free as the file has it, on every open and after their saves.
TEST_F(DamagedFilesTest, APictureFlagWithoutItsPictureReadsAsNoPictureOnEveryOpenAndSave)
{
    const QString path = interopFixture("R4-player-1x1-picture-flag-without-picture.qzp");
    // The cell's state and whether the puzzle has a picture, as each program holds them.
    auto maker = [] {
        return QStringLiteral("state %1 picture %2 %3")
            .arg(maker::Globals.grid(1, 1))
            .arg(maker::Globals.newbmp)
            .arg(maker::Globals.Clipart.isNull() ? "none" : "shown");
    };
    auto player = [this] {
        return QStringLiteral("state %1 marked %2 picture %3 %4")
            .arg(player::Globals.grid(1, 1))
            .arg(view.playgrid(1, 1))
            .arg(player::Globals.newbmp)
            .arg(player::Globals.Clipart.isNull() ? "none" : "shown");
    };
    auto makerOpens = [this](const QString &file) {
        dialogs.answerFile(file);
        maker::DocumentOps::LoadKV();
    };
    auto playerOpens = [this](const QString &file) {
        dialogs.answerFile(file);
        player::PuzzleOps::LoadPlayer2();
    };
    const std::string makerSees = "state 0 picture 0 none";
    const std::string playerSees = "state 0 marked 0 picture 0 none";

    makerOpens(path);
    EXPECT_EQ(maker().toStdString(), makerSees);
    makerOpens(path);
    EXPECT_EQ(maker().toStdString(), makerSees);
    const QString document = dir.path(QStringLiteral("saved.qz5"));
    dialogs.answerFile(document);
    ASSERT_TRUE(maker::DocumentOps::SaveKV());
    makerOpens(document);
    EXPECT_EQ(maker().toStdString(), makerSees);
    const QString makersPlayerFile = dir.path(QStringLiteral("maker.qzp"));
    dialogs.answerFile(makersPlayerFile);
    ASSERT_TRUE(maker::Globals.SavePQZ());
    makerOpens(makersPlayerFile);
    EXPECT_EQ(maker().toStdString(), makerSees);

    for (const QString &file : {path, path, makersPlayerFile}) {
        playerOpens(file);
        EXPECT_EQ(player().toStdString(), playerSees);
    }
    const QString playersFile = dir.path(QStringLiteral("player.qzp"));
    dialogs.answerFile(playersFile);
    ASSERT_TRUE(player::Globals.SavePQZ());
    playerOpens(playersFile);
    EXPECT_EQ(player().toStdString(), playerSees);
    EXPECT_EQ(shownMessages(dialogs).join(u'|').toStdString(), "");
}

} // namespace
