// The player file the maker writes: its exact lines, its picture, and that writing one is an
// export that leaves the document as it was.
#include "DocumentTestSupport.h"

#include "platform/Dialogs.h"
#include "support/TestSupport.h"
#include "support/MakerTest.h"

#include <gtest/gtest.h>

using formats::PuzzleKind;
using maker::DocumentOps;
using maker::Globals;
using namespace documenttest;

namespace {

class PlayerFileTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        freshPuzzle();
        // HELLO across and HAT down in a 7 by 5 grid.
        Globals.xzone = 7;
        Globals.yzone = 5;
        const char *hello = "HELLO";
        for (int x = 1; x <= 5; ++x)
            Globals.letter(x, 1) = QString(QChar(hello[x - 1]));
        Globals.letter(1, 2) = "A";
        Globals.letter(1, 3) = "T";
        Globals.totalwords = 2;
        Globals.list(1) = "HELLO";
        Globals.listd(1) = 2;
        Globals.listx(1) = 1;
        Globals.listy(1) = 1;
        Globals.clist(1) = "A greeting";
        Globals.list(2) = "HAT";
        Globals.listd(2) = 1;
        Globals.listx(2) = 1;
        Globals.listy(2) = 1;
        Globals.clist(2) = "Worn on the head";
        Globals.author = "Ann Author";
        Globals.Playerpassword = "plomek";
        Globals.gposition = 6;
        Globals.applyshape = 1; // not carried: the shape-flag line is always empty
    }
    void TearDown() override { maker::resetGlobals(); }

    QByteArray save(const char *name)
    {
        const QString path = dir.path(name);
        script.answerFile(path);
        EXPECT_TRUE(Globals.SavePQZ());
        return readBytes(path);
    }

    testsupport::RecordingView view;
    testsupport::TempDir dir;
    platform::DialogScript script;
};

TEST_F(PlayerFileTest, WritesExactlyTheHandWrittenLayout)
{
    Globals.pletter(1, 1) = "Q"; // solver's letters are never written
    EXPECT_EQ(save("puzzle.qzp"), readBytes(fixture("expected-player-7x5.qzp")));

    ASSERT_EQ(script.fileDialogs().size(), 1u);
    const platform::FileDialogSpec &spec = script.fileDialogs().front();
    EXPECT_EQ(spec.title, "Crossword Zantor Player Save");
    EXPECT_EQ(spec.prompt, "Select a location to Save your Crossword Zantor Player Puzzle.");
    EXPECT_EQ(spec.suggestedName, "Untitled.qzp");
    EXPECT_EQ(spec.filter, "Crossword Player File (*.qzp)");
}

TEST_F(PlayerFileTest, KindAndPictureFlagAreOnesItsReadersAccept)
{
    struct Case
    {
        const char *name;
        PuzzleKind worksheet;
        int newbmp;
        bool picture;
        QByteArray kindLine;
        bool block;
    };
    const Case cases[] = {
        {"word match", PuzzleKind::WordMatch, 0, false, "6", false},
        {"no-peeky crossword", PuzzleKind::NoPeeky, 0, false, "1", false},
        {"no kind yet", PuzzleKind::None, 0, false, "1", false},
        {"picture", PuzzleKind::Crossword, 1, true, "1", true},
        {"picture flag without a picture", PuzzleKind::Crossword, 1, false, "1", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Globals.worksheet = c.worksheet;
        Globals.newbmp = c.newbmp;
        QImage picture(24, 16, QImage::Format_ARGB32);
        picture.fill(QColor(10, 200, 10, 128));
        Globals.Clipart = c.picture ? picture : QImage();

        const QByteArray bytes = save("kind.qzp");
        const QList<QByteArray> lines = linesOf(bytes);
        ASSERT_GE(lines.size(), 127);
        EXPECT_EQ(lines[2], c.kindLine);
        if (c.block) {
            // "1", then the block at once, and no terminator after the image.
            const QByteArray tail = "\n1\n*BMP*";
            const qsizetype at = bytes.indexOf(tail);
            ASSERT_GT(at, 0);
            EXPECT_TRUE(bytes.endsWith("\xFF\xD9"));
            EXPECT_EQ(linesOf(bytes.left(at + 3)).size(), 127);
            EXPECT_EQ(Globals.Clipart.format(), QImage::Format_RGB32); // its bitmap rendering
        } else {
            EXPECT_EQ(lines.size(), 127);
            EXPECT_EQ(lines.last(), "0");
        }
    }
}

TEST_F(PlayerFileTest, IsAnExportThatTheMakerReadsBack)
{
    Globals.currentfile = "Greetings.qz5";
    Globals.savevolfile = dir.path("Greetings.qz5");
    Globals.gsavecrossword = true;
    Globals.Puzzletitle = "Greetings\nand more"; // one line in the file
    Globals.xzone = 5;                           // its first line reads like a layout 5 marker

    const QString path = dir.path("greetings.qzp");
    script.answerFile(path);
    ASSERT_TRUE(Globals.SavePQZ());
    EXPECT_EQ(Globals.currentdir, path);
    EXPECT_EQ(Globals.currentfile, "Greetings.qz5");
    EXPECT_EQ(Globals.savevolfile, dir.path("Greetings.qz5"));
    EXPECT_TRUE(Globals.gsavecrossword);

    DocumentOps::newkv();
    Globals.OpenKV(path);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(Globals.xzone, 5);
    EXPECT_EQ(Globals.yzone, 5);
    EXPECT_EQ(Globals.Puzzletitle, "Greetings and more");
    EXPECT_EQ(Globals.totalwords, 2);
    EXPECT_EQ(Globals.list(2), "HAT");
    EXPECT_EQ(Globals.clues(1), "A greeting");
    EXPECT_EQ(Globals.letter(5, 1), "O");
    EXPECT_EQ(Globals.Playerpassword, "plomek");
}

TEST_F(PlayerFileTest, CancelledOrFailedSave)
{
    Globals.currentdir = "/somewhere/else.qz5";
    script.answerFile(QString());
    EXPECT_FALSE(Globals.SavePQZ());
    EXPECT_TRUE(script.messages().empty());

    script.answerFile(dir.path("missing/p.qzp"));
    EXPECT_FALSE(Globals.SavePQZ());
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages().front().message, "File Saving Error");
    EXPECT_EQ(Globals.currentdir, "/somewhere/else.qz5");

    // A count beyond the arrays is a failure too, never a partial file.
    Globals.totalwords = 201;
    script.answerFile(dir.path("big.qzp"));
    EXPECT_FALSE(Globals.SavePQZ());
    EXPECT_EQ(script.messages().size(), 2u);
    EXPECT_FALSE(QFile::exists(dir.path("big.qzp")));

    // So is a picture that cannot be encoded (longer than a JPEG side holds): the file is not
    // written without it, and the message says why.
    Globals.totalwords = 2;
    Globals.newbmp = 1;
    Globals.Clipart = QImage(70'000, 1, QImage::Format_RGB32);
    Globals.Clipart.fill(Qt::red);
    script.answerFile(dir.path("picture.qzp"));
    EXPECT_FALSE(Globals.SavePQZ());
    ASSERT_EQ(script.messages().size(), 3u);
    EXPECT_EQ(script.messages().back().message, "File Saving Error");
    EXPECT_TRUE(script.messages().back().explanation.startsWith("The crossword's graphic could not be saved"));
    EXPECT_FALSE(QFile::exists(dir.path("picture.qzp")));
    EXPECT_EQ(Globals.currentdir, "/somewhere/else.qz5");
}

} // namespace
