// File > Save: the player file with the student's letters, byte for byte; what a save after an
// open gives back; the picture block; the dialog; and the failures that change nothing.
#include "ModelTest.h"

#include "player/support/PuzzleFields.h"

#include "platform/PictureCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

using formats::PuzzleKind;
using player::Globals;
using namespace playertest;

namespace {

class PlayerFileWriterTest : public ModelTest
{
protected:
    QByteArray save(const QString &name)
    {
        const QString path = dir.path(name);
        dialogs.answerFile(path);
        EXPECT_TRUE(Globals.SavePQZ());
        return readBytes(path);
    }
};

// ONE across and OX down in a 3 x 2 grid; the student typed "o" in small letters and "N".
void makeTinyPuzzle()
{
    Globals.xzone = 3;
    Globals.yzone = 2;
    Globals.worksheet = PuzzleKind::Crossword;
    Globals.totalwords = 2;
    Globals.author = "Ann";
    Globals.Puzzletitle = "Tiny";
    Globals.saveinstructions = player::startUpInstructions();
    // What printing leaves there: the student's name, which is no part of the file.
    Globals.instructions = "Name: Kim";
    const char *letters[] = {"O", "N", "E"};
    for (int x = 1; x <= 3; ++x)
        Globals.letter(x, 1) = letters[x - 1];
    Globals.letter(1, 2) = "X";
    Globals.pletter(1, 1) = "o";
    Globals.pletter(2, 1) = "N";
    Globals.grid(2, 2) = 1;
    Globals.grid(3, 2) = 1;
    Globals.list(1) = "ONE";
    Globals.listd(1) = 2;
    Globals.listx(1) = 1;
    Globals.listy(1) = 1;
    Globals.clist(1) = "A number";
    Globals.list(2) = "OX";
    Globals.listd(2) = 1;
    Globals.listx(2) = 1;
    Globals.listy(2) = 1;
    Globals.clist(2) = "Pulls a plough";
    Globals.Playerpassword = "secret";
    Globals.gposition = 6;
}

TEST_F(PlayerFileWriterTest, WritesTheTinyPuzzleByteForByte)
{
    makeTinyPuzzle();
    EXPECT_EQ(save("tiny.qzp"), readBytes(fixture("expected-tiny.qzp")));

    ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
    const platform::FileDialogSpec &spec = dialogs.fileDialogs().front();
    EXPECT_EQ(spec.kind, platform::FileDialogSpec::Save);
    EXPECT_EQ(spec.title, "Crossword Zantor Player Save As");
    EXPECT_EQ(spec.prompt, "Select a location to Save your incomplete Crossword Zantor Player Puzzle.");
    EXPECT_EQ(spec.suggestedName, "Untitled.qzp");
    EXPECT_EQ(spec.filter, "Crossword Player File (*.qzp)");
    EXPECT_EQ(spec.initialPath, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

    EXPECT_EQ(Globals.currentfile, "tiny.qzp");
    EXPECT_EQ(Globals.currentdir, dir.path("tiny.qzp"));
    EXPECT_TRUE(Globals.mQuitting);
    EXPECT_EQ(Globals.instructions, "Name: Kim");
    EXPECT_TRUE(view.title.isEmpty()); // saving leaves the window title
}

TEST_F(PlayerFileWriterTest, OpenThenSaveGivesTheSameBytes)
{
    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QByteArray solved = readBytes(fixture("solved-4x3.qzp"));
    const QByteArray withPicture = solved.left(solved.size() - 2) + "1\n*BMP*" + platform::PictureToJPEGString(picture);
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {{"solved", solved},
                 {"tiny", readBytes(fixture("expected-tiny.qzp"))},
                 {"five wide", readBytes(fixture("player-5x1.qzp"))},
                 {"with a picture", withPicture}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        player::resetGlobals();
        handOver(file(QStringLiteral("open.qzp"), c.bytes));
        ASSERT_TRUE(dialogs.messages().empty());
        EXPECT_EQ(save("saved.qzp"), c.bytes);
        // The next save offers the same name in the same place.
        EXPECT_EQ(dialogs.fileDialogs().back().suggestedName, "open.qzp");
        EXPECT_EQ(dialogs.fileDialogs().back().initialPath, dir.path("open.qzp"));
    }
}

TEST_F(PlayerFileWriterTest, PictureBlockFollowsExactlyWhenThereIsAPicture)
{
    makeTinyPuzzle();
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(QColor(10, 120, 200, 128));

    // A picture of its own (not read from a file): encoded, flagged and read back.
    Globals.Clipart = picture;
    Globals.newbmp = 0;
    QByteArray bytes = save("picture.qzp");
    const qsizetype marker = bytes.indexOf("\n6\n1\n*BMP*");
    ASSERT_GT(marker, 0);
    EXPECT_TRUE(bytes.endsWith("\xFF\xD9"));
    handOver(dir.path("picture.qzp"));
    EXPECT_EQ(Globals.newbmp, 1);
    EXPECT_EQ(Globals.Clipart.size(), QSize(40, 30));
    EXPECT_EQ(Globals.gposition, 6);

    // A picture flag without a picture promises nothing.
    Globals.Clipart = QImage();
    Globals.ClipartJPEG.clear();
    Globals.newbmp = 1;
    bytes = save("flag.qzp");
    EXPECT_TRUE(bytes.endsWith("\n6\n0\n"));
    EXPECT_FALSE(bytes.contains("*BMP*"));
}

TEST_F(PlayerFileWriterTest, ADocumentIsOfferedAsAPlayerFileOfItsName)
{
    handOver(fixture("doc5-5x4.qz5"));
    ASSERT_EQ(Globals.totalwords, 2);
    dialogs.answerFile(QString());
    EXPECT_FALSE(Globals.SavePQZ());
    ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
    // Saving under the document's own name would overwrite it with another layout.
    EXPECT_EQ(dialogs.fileDialogs().front().suggestedName, "doc5-5x4.qzp");
    EXPECT_EQ(dialogs.fileDialogs().front().initialPath, fixture("doc5-5x4.qz5"));
}

TEST_F(PlayerFileWriterTest, ACancelledOrFailedSaveChangesNothingButTheMessage)
{
    makeTinyPuzzle();
    Globals.currentfile = "earlier.qzp";
    Globals.currentdir = dir.path("earlier.qzp");

    // A folder nobody may write into: made read-only, or where even the superuser cannot write.
    const QString readOnly = dir.path("locked");
    QDir().mkpath(readOnly);
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
    const QString lockedFolder = access(QFile::encodeName(readOnly).constData(), W_OK) == 0 ? "/proc" : readOnly;

    const struct
    {
        const char *name;
        QString path;
        bool message;
    } cases[] = {{"cancelled", QString(), false},
                 {"missing folder", dir.path("missing/p.qzp"), true},
                 {"read-only folder", lockedFolder + "/p.qzp", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        const std::vector<QString> before = snapshot();
        dialogs.answerFile(c.path);
        EXPECT_FALSE(Globals.SavePQZ());
        expectSameFields(before, snapshot());
        EXPECT_FALSE(Globals.mQuitting);
        if (c.message) {
            ASSERT_EQ(dialogs.messages().size(), 1u);
            EXPECT_EQ(dialogs.messages().front().message, "File Saving Error");
            EXPECT_EQ(dialogs.messages().front().explanation,
                      "Problem saving crossword. The crossword may be corrupt or permissions may be incorrect.");
        } else {
            EXPECT_TRUE(dialogs.messages().empty());
        }
        if (!c.path.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(c.path));
        }
    }
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
