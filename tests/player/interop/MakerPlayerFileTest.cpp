// The player file as the contract between the programs: what the maker writes the player reads
// field for field, numbers alike and saves again byte for byte, and a file the format library
// writes reads alike in both.
#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"
#include "formats/PuzzleFile.h"
#include "maker/render/EditorRenderers.h"
#include "player/model/Globals.h"
#include "player/model/PuzzleOps.h"

#include "support/MakerTest.h"
#include "support/PuzzleBuilding.h"
#include "support/TestSupport.h"
#include "player/support/PlayerTest.h"
#include "player/support/RecordingPlayerView.h"

#include <QImage>

#include <functional>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <random>
#include <set>

using formats::PuzzleKind;
using namespace playertest;

namespace {

class MakerPlayerFileTest : public testsupport::MakerTest
{
protected:
    MakerPlayerFileTest() { resetPlayer(); }
    ~MakerPlayerFileTest() override { resetPlayer(); }

    // The maker's puzzle saved through its own command, then read by the player as the
    // desktop hands it over.
    QString makerSaves(const QString &name)
    {
        const QString path = dir.path(name);
        dialogs.answerFile(path);
        EXPECT_TRUE(maker::Globals.SavePQZ());
        return path;
    }
    void playerOpens(const QString &path)
    {
        player::Globals.OpenKV(path);
        EXPECT_TRUE(dialogs.messages().empty());
    }

    RecordingPlayerView view;
    testsupport::TempDir dir;
};

void answer(const QString &word, int direction, int x, int y, const QString &clue)
{
    testsupport::placeAnswer(maker::Globals, maker::Globals.totalwords + 1, word, direction, x, y, clue);
}

// A 9 x 6 crossword:  H E L L O . . . #
//                     A . . . W . . . #
//                     T . . . L . . . .
void samplePuzzle()
{
    maker::GlobalsModule &m = maker::Globals;
    maker::resetGlobals();
    maker::DocumentOps::newkv();
    m.xzone = 9;
    m.yzone = 6;
    m.worksheet = PuzzleKind::Crossword;
    answer("HELLO", 2, 1, 1, "A greeting");
    answer("HAT", 1, 1, 1, QStringLiteral("Worn on the t\u00eate"));
    answer("OWL", 1, 5, 1, "  Night bird ");
    m.author = "Ann Author";
    m.Puzzletitle = "Greetings";
    m.instructions = "Fill in each answer.";
    m.Playerpassword = "plomek";
    m.gposition = 6;
    // Cells set aside, as for a picture or outside a shape.
    m.grid(9, 1) = 1;
    m.grid(9, 2) = 1;
    m.grid(8, 6) = 2;
}

QImage greenPicture()
{
    QImage picture(48, 32, QImage::Format_ARGB32);
    picture.fill(QColor(20, 160, 60, 200));
    return picture;
}

TEST_F(MakerPlayerFileTest, ThePlayerReadsEveryFieldTheMakerWrote)
{
    const struct
    {
        const char *name;
        std::function<void()> puzzle;
    } cases[] = {
        {"crossword", [] { samplePuzzle(); }},
        {"word match with a picture in the centre",
         [] {
             samplePuzzle();
             maker::Globals.worksheet = PuzzleKind::WordMatch;
             maker::Globals.direction = 2;
             maker::Globals.gposition = 3;
             maker::Globals.newbmp = 1;
             maker::Globals.Clipart = greenPicture();
         }},
        {"five columns wide",
         [] {
             samplePuzzle();
             maker::Globals.xzone = 5;
             maker::Globals.grid(9, 1) = 0;
             maker::Globals.grid(9, 2) = 0;
             maker::Globals.grid(8, 6) = 0;
         }},
    };
    using player::Globals;
    const maker::GlobalsModule &m = maker::Globals;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.puzzle();
        const QString path = makerSaves(QStringLiteral("made.qzp"));
        player::resetGlobals();
        playerOpens(path);

        const struct
        {
            const char *field;
            std::function<QString(bool maker)> value;
        } fields[] = {
            {"width", [&](bool mk) { return QString::number(mk ? m.xzone : Globals.xzone); }},
            {"height", [&](bool mk) { return QString::number(mk ? m.yzone : Globals.yzone); }},
            {"kind",
             [&](bool mk) { return QString::number(formats::storedNumber(mk ? m.worksheet : Globals.worksheet)); }},
            {"direction", [&](bool mk) { return QString::number(mk ? m.direction : Globals.direction); }},
            {"author", [&](bool mk) { return mk ? m.author : Globals.author; }},
            {"title", [&](bool mk) { return mk ? m.Puzzletitle : Globals.Puzzletitle; }},
            {"instructions", [&](bool mk) { return mk ? m.instructions : Globals.instructions; }},
            {"letters",
             [&](bool mk) {
                 QString cells;
                 for (int y = 1; y <= m.yzone; ++y)
                     for (int x = 1; x <= m.xzone; ++x)
                         cells += (mk ? m.letter(x, y) : Globals.letter(x, y)) + u',';
                 return cells;
             }},
            {"solver's letters",
             [&](bool mk) {
                 QString cells;
                 for (int y = 1; y <= m.yzone; ++y)
                     for (int x = 1; x <= m.xzone; ++x)
                         cells += (mk ? QString() : Globals.pletter(x, y)) + u',';
                 return cells;
             }},
            {"states",
             [&](bool mk) {
                 QString cells;
                 for (int y = 1; y <= m.yzone; ++y)
                     for (int x = 1; x <= m.xzone; ++x)
                         cells += QString::number(mk ? m.grid(x, y) : Globals.grid(x, y));
                 return cells;
             }},
            {"answers",
             [&](bool mk) {
                 QString answers = QString::number(mk ? m.totalwords : Globals.totalwords);
                 for (int i = 1; i <= m.totalwords; ++i) {
                     answers += QStringLiteral("|%1 %2 %3 %4")
                                    .arg(mk ? m.list(i) : Globals.list(i))
                                    .arg(mk ? m.listd(i) : Globals.listd(i))
                                    .arg(mk ? m.listx(i) : Globals.listx(i))
                                    .arg(mk ? m.listy(i) : Globals.listy(i));
                 }
                 return answers;
             }},
            {"clues",
             [&](bool mk) {
                 QString clues;
                 for (int i = 1; i <= m.totalwords; ++i)
                     clues += (mk ? m.clist(i) + m.clist(i) : Globals.clist(i) + Globals.clues(i)) + u'|';
                 return clues;
             }},
            {"password", [&](bool mk) { return mk ? m.Playerpassword : Globals.Playerpassword; }},
            {"position", [&](bool mk) { return QString::number(mk ? m.gposition : Globals.gposition); }},
            {"picture",
             [&](bool mk) {
                 const QImage &picture = mk ? m.Clipart : Globals.Clipart;
                 return QStringLiteral("%1 %2x%3").arg(mk ? m.newbmp : Globals.newbmp).arg(picture.width()).arg(picture.height());
             }},
        };
        for (const auto &field : fields)
            EXPECT_EQ(field.value(false).toStdString(), field.value(true).toStdString()) << field.field;
    }
}

// The maker's numbering and the player's, compared on the same puzzle.
void expectSameNumbering()
{
    const maker::GlobalsModule &m = maker::Globals;
    const player::GlobalsModule &p = player::Globals;
    maker::EditorRenderers::cluenum();
    player::PuzzleOps::pcluenum();
    ASSERT_EQ(p.ac, m.ac);
    ASSERT_EQ(p.dc, m.dc);
    for (int k = 1; k <= m.ac; ++k) {
        EXPECT_EQ(p.aq(k), m.aq(k)) << "across " << k;
        EXPECT_EQ(p.acl(k), m.acl(k)) << "across " << k;
    }
    for (int k = 1; k <= m.dc; ++k) {
        EXPECT_EQ(p.dq(k), m.dq(k)) << "down " << k;
        EXPECT_EQ(p.dcl(k), m.dcl(k)) << "down " << k;
    }
    for (int y = 1; y <= m.yzone; ++y)
        for (int x = 1; x <= m.xzone; ++x)
            EXPECT_EQ(p.clnum(x, y), m.clnum(x, y)) << x << "," << y;
}

TEST_F(MakerPlayerFileTest, ThePlayerNumbersTheCluesAsTheMakerDoes)
{
    samplePuzzle();
    playerOpens(makerSaves(QStringLiteral("sample.qzp")));
    expectSameNumbering();

    // Dense puzzles of letters with answers starting all over the grid: shared cells, cells of
    // two answers of one direction, and up to 100 entries a list.
    std::mt19937 rng(7);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        maker::resetGlobals();
        maker::DocumentOps::newkv();
        maker::GlobalsModule &m = maker::Globals;
        m.xzone = 25;
        m.yzone = 20;
        m.worksheet = PuzzleKind::Crossword;
        for (int y = 1; y <= 20; ++y)
            for (int x = 1; x <= 25; ++x)
                m.letter(x, y) = rng() % 8 == 0 ? QString() : QStringLiteral("A");
        const int answers = 40 + round * 32; // up to 200
        std::set<std::tuple<int, int, int>> starts;
        for (int i = 0; i < answers;) {
            const int direction = i % 2 == 0 ? 2 : 1;
            const int x = static_cast<int>(rng() % (direction == 2 ? 23 : 25)) + 1;
            const int y = static_cast<int>(rng() % (direction == 1 ? 18 : 20)) + 1;
            // Each answer's cells spell it and no two of one direction start in one cell, as in
            // every file the programs read.
            if (!starts.insert({direction, x, y}).second)
                continue;
            ++i;
            testsupport::placeAnswer(m, i, QStringLiteral("AAA"), direction, x, y, QStringLiteral("Clue %1").arg(i));
        }
        player::resetGlobals();
        playerOpens(makerSaves(QStringLiteral("dense.qzp")));
        ASSERT_EQ(player::Globals.totalwords, answers);
        expectSameNumbering();
    }
}

TEST_F(MakerPlayerFileTest, OpenThenSaveGivesTheMakersBytes)
{
    for (bool picture : {false, true}) {
        SCOPED_TRACE(picture ? "with a picture" : "without a picture");
        samplePuzzle();
        if (picture) {
            maker::Globals.newbmp = 1;
            maker::Globals.Clipart = greenPicture();
        }
        const QString made = makerSaves(QStringLiteral("made.qzp"));
        player::resetGlobals();
        playerOpens(made);

        const QString saved = dir.path(QStringLiteral("saved.qzp"));
        dialogs.answerFile(saved);
        ASSERT_TRUE(player::Globals.SavePQZ());
        EXPECT_EQ(readBytes(saved), readBytes(made));
    }
}

TEST_F(MakerPlayerFileTest, BothProgramsReadTheLibrarysFileAlike)
{
    // A word match with a solver's letter typed and a cell set aside.
    formats::PuzzleFile f;
    f.xzone = 6;
    f.yzone = 3;
    f.kind = formats::PuzzleKind::WordMatch;
    f.direction = 1;
    testsupport::placeAnswer(f, 1, QStringLiteral("TIGER"), 2, 1, 1, QStringLiteral("Striped cat"));
    testsupport::placeAnswer(f, 2, QStringLiteral("TOE"), 1, 1, 1, QStringLiteral("Foot digit"));
    f.pletter(2, 1) = QStringLiteral("i");
    f.grid(6, 3) = 1;
    f.author = QStringLiteral("Ann Author");
    f.Puzzletitle = QStringLiteral("Animals");
    f.instructions = QStringLiteral("Fill in each answer.");
    f.Playerpassword = QStringLiteral("plomek");
    f.gposition = 2;
    const QString path = dir.path(QStringLiteral("library.qzp"));
    ASSERT_TRUE(formats::writePuzzleFile(path, f));

    maker::Globals.OpenKV(path);
    EXPECT_TRUE(dialogs.messages().empty());
    playerOpens(path);
    const maker::GlobalsModule &m = maker::Globals;
    const player::GlobalsModule &p = player::Globals;
    EXPECT_EQ(m.worksheet, f.kind);
    EXPECT_EQ(p.worksheet, f.kind);
    for (const auto &[x, y] : std::initializer_list<std::pair<int, int>>{{6, 3}, {5, 1}, {1, 3}, {2, 1}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        EXPECT_EQ(m.letter(x, y), f.letter(x, y));
        EXPECT_EQ(p.letter(x, y), f.letter(x, y));
        EXPECT_EQ(m.grid(x, y), f.grid(x, y));
        EXPECT_EQ(p.grid(x, y), f.grid(x, y));
    }
    // The maker keeps no solver's letters; the player keeps them.
    EXPECT_EQ(m.pletter(2, 1), "");
    EXPECT_EQ(p.pletter(2, 1), "i");
    ASSERT_EQ(m.totalwords, 2);
    ASSERT_EQ(p.totalwords, 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(m.list(i), f.list(i));
        EXPECT_EQ(p.list(i), f.list(i));
        EXPECT_EQ(m.clist(i), f.clist(i));
        EXPECT_EQ(p.clist(i), f.clist(i));
        EXPECT_EQ(std::tuple(m.listd(i), m.listx(i), m.listy(i)), std::tuple(f.listd(i), f.listx(i), f.listy(i)));
        EXPECT_EQ(std::tuple(p.listd(i), p.listx(i), p.listy(i)), std::tuple(f.listd(i), f.listx(i), f.listy(i)));
    }
    for (const auto &[name, maker, player, file] :
         {std::tuple{"author", m.author, p.author, f.author},
          std::tuple{"title", m.Puzzletitle, p.Puzzletitle, f.Puzzletitle},
          std::tuple{"instructions", m.instructions, p.instructions, f.instructions},
          std::tuple{"password", m.Playerpassword, p.Playerpassword, f.Playerpassword},
          std::tuple{"position", QString::number(m.gposition), QString::number(p.gposition),
                     QString::number(f.gposition)}}) {
        EXPECT_EQ(maker, file) << name;
        EXPECT_EQ(player, file) << name;
    }
}

} // namespace
