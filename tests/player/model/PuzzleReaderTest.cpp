// Reading player files and version-5 documents: the hand-written fixtures, their line ends and
// Mac Roman text, the documents' blocked cells, picture codes and word lists, the widths that
// look like document markers, and a puzzle with more answers than half the lists.
#include "ModelTest.h"

#include "player/model/PlayerView.h"

#include "platform/PictureCodec.h"

#include <QImage>

using formats::PuzzleKind;
using player::ClueRow;
using player::Globals;
using namespace playertest;

namespace {

class PuzzleReaderTest : public ModelTest
{
};

QByteArray withLineEnds(QByteArray bytes, const char *end)
{
    return bytes.replace("\n", end);
}

TEST_F(PuzzleReaderTest, PlayerFileWithTheStudentsLetters)
{
    const QByteArray bytes = readBytes(fixture("solved-4x3.qzp"));
    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {{"LF", bytes}, {"CR", withLineEnds(bytes, "\r")}, {"CR LF", withLineEnds(bytes, "\r\n")}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        player::resetGlobals();
        dialogs.clear();
        const QString path = file(QStringLiteral("Solved.qzp"), c.bytes);
        view.highlightShown = true;
        handOver(path);

        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_EQ(Globals.xzone, 4);
        EXPECT_EQ(Globals.yzone, 3);
        EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
        EXPECT_EQ(Globals.totalwords, 3);
        EXPECT_EQ(Globals.author, "Ann Author");
        // Mac Roman, blanks at both ends kept.
        EXPECT_EQ(Globals.Puzzletitle, QStringLiteral("  Caf\u00e9 Puzzles "));
        EXPECT_EQ(Globals.clist(1), QStringLiteral("Na\u00efve feline"));
        EXPECT_EQ(Globals.clues(1), Globals.clist(1));
        EXPECT_EQ(Globals.letter(3, 3), "P");
        EXPECT_EQ(Globals.pletter(3, 1), "t");
        EXPECT_EQ(Globals.Playerpassword, "sesame");
        EXPECT_EQ(Globals.gposition, 3);
        EXPECT_EQ(Globals.newbmp, 0);
        // Each answer's typed letters in reading order, the gaps closed up.
        EXPECT_EQ(Globals.playwords(1), "Ct"); // CAT across: C _ t
        EXPECT_EQ(Globals.playwords(2), "CR"); // CAR down: C _ R
        EXPECT_EQ(Globals.playwords(3), "tO"); // TOP down: t O _

        EXPECT_EQ(Globals.currentfile, "Solved.qzp");
        EXPECT_EQ(Globals.currentdir, path);
        EXPECT_EQ(view.title, "Crossword Zantor Player - Solved.qzp");
        EXPECT_EQ(view.clue, Globals.clist(1));
        EXPECT_EQ(view.oldplaypick, 1);
        EXPECT_FALSE(view.highlightShown);
        EXPECT_EQ(view.across, (QList<ClueRow>{{"1", Globals.clist(1)}}));
        EXPECT_EQ(view.down, (QList<ClueRow>{{"1", "Vehicle"}, {"2", "Summit"}}));
    }
}

TEST_F(PuzzleReaderTest, VersionFiveDocument)
{
    // Blocked cells, a word list and unused words to pass over, and the three picture codes.
    const QByteArray document = readBytes(fixture("doc5-5x4.qz5"));
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QByteArray jpeg = platform::PictureToJPEGString(picture);
    const QByteArray withoutCode = document.left(document.size() - 2); // "0\n" is the last line

    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool picture;
    };
    const Case cases[] = {
        {"no picture", document, false},
        {"picture in proportion", withoutCode + "11\n*BMP*" + jpeg, true},
        {"stretched picture", withoutCode + "12\n*BMP*" + jpeg, true},
        {"another code", withoutCode + "7\n*BMP*" + jpeg, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        player::resetGlobals();
        view.highlightShown = true;
        openCommand(file(QStringLiteral("Animals.QZ5"), c.bytes));

        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_EQ(Globals.xzone, 5);
        EXPECT_EQ(Globals.yzone, 4);
        EXPECT_EQ(Globals.totalwords, 2);
        EXPECT_EQ(Globals.instructions, "Fill it in.");
        // A blocked cell holds "~" whatever its letter line said; the others keep theirs.
        EXPECT_EQ(Globals.letter(5, 1), "~");
        EXPECT_EQ(Globals.letter(4, 4), "~");
        EXPECT_EQ(Globals.letter(4, 1), "");
        EXPECT_EQ(Globals.grid(5, 2), 1);
        EXPECT_EQ(Globals.list(2), "CAT");
        EXPECT_EQ(Globals.Playerpassword, "zoo");
        EXPECT_EQ(Globals.gposition, 6);
        EXPECT_EQ(Globals.newbmp, c.picture ? 1 : 0);
        EXPECT_EQ(Globals.Clipart.size(), c.picture ? QSize(30, 20) : QSize(0, 0));
        EXPECT_EQ(view.title, "Crossword Zantor V5 - Animals.QZ5");
        EXPECT_EQ(view.oldplaypick, 0);
        EXPECT_FALSE(view.highlightShown);
        EXPECT_EQ(view.across, (QList<ClueRow>{{"1", "Barks"}, {"2", "Purrs"}}));
    }
}

TEST_F(PuzzleReaderTest, PlayerFilesFiveAndSixColumnsWide)
{
    // The first line of a player file is its width, even where a document would say "5" or "6".
    struct Case
    {
        const char *fixture;
        int width;
        QString word;
    };
    const Case cases[] = {{"player-5x1.qzp", 5, "HELLO"}, {"player-6x1.qzp", 6, "PLANET"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fixture);
        player::resetGlobals();
        handOver(fixture(c.fixture));
        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_EQ(Globals.xzone, c.width);
        EXPECT_EQ(Globals.yzone, 1);
        EXPECT_EQ(Globals.list(1), c.word);
        EXPECT_EQ(Globals.letter(c.width, 1), c.word.right(1));
    }
}

TEST_F(PuzzleReaderTest, PictureBytesThatAreNoPictureGiveNone)
{
    const QByteArray bytes = readBytes(fixture("solved-4x3.qzp"));
    const QByteArray withFlag = bytes.left(bytes.size() - 2) + "1\n";
    for (const QByteArray &tail : {QByteArray("*BMP*not a jpeg at all"), QByteArray("no marker here"), QByteArray()}) {
        SCOPED_TRACE(tail.toStdString());
        player::resetGlobals();
        handOver(file(QStringLiteral("p.qzp"), withFlag + tail));
        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_EQ(Globals.totalwords, 3);
        EXPECT_EQ(Globals.newbmp, 0);
        EXPECT_TRUE(Globals.Clipart.isNull());
    }
}

// A 25 x 20 grid of letters with 150 one-letter answers running across from the first 150
// cells: more entries in one list than half the answers.
QByteArray manyAcrossAnswers(int count)
{
    QList<QByteArray> lines = {"25", "20", "1", "0", QByteArray::number(count), "", "Many", "Go.", ""};
    for (int cell = 0; cell < 500; ++cell)
        lines << "A" << "";
    for (int cell = 0; cell < 500; ++cell)
        lines << "0";
    for (int i = 0; i < count; ++i) {
        lines << "A" << "2" << QByteArray::number(i % 25 + 1) << QByteArray::number(i / 25 + 1)
              << "Clue " + QByteArray::number(i + 1);
    }
    lines << "" << "6" << "0";
    return joinLines(lines);
}

TEST_F(PuzzleReaderTest, OneHundredFiftyAnswersFillTheirListEntries)
{
    for (bool fileOpen : {false, true}) {
        SCOPED_TRACE(fileOpen ? "File > Open" : "handed over");
        player::resetGlobals();
        const QString path = file(QStringLiteral("many.qzp"), manyAcrossAnswers(150));
        if (fileOpen)
            openCommand(path);
        else
            handOver(path);
        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_EQ(Globals.totalwords, 150);
        EXPECT_EQ(Globals.ac, 150);
        EXPECT_EQ(Globals.dc, 0);
        EXPECT_EQ(Globals.acl(150), 150);
        EXPECT_EQ(Globals.aq(150), 150);
        ASSERT_EQ(view.across.size(), 150);
        EXPECT_EQ(view.across.last(), (ClueRow{"150", "Clue 150"}));
        EXPECT_TRUE(view.down.isEmpty());
    }
}

} // namespace
