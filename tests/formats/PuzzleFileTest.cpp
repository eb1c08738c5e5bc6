// The puzzle files both programs read and write: every stored fixture reads into the value and
// writes back byte for byte, and the checks a file must pass, as one table.
#include "formats/PuzzleFile.h"

#include "platform/PictureCodec.h"

#include "support/PuzzleBuilding.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include <functional>

using formats::Layout;
using formats::ReadResult;
using testsupport::joinLines;
using testsupport::linesOf;
using testsupport::readBytes;

namespace {

QString testsDir()
{
    return QStringLiteral(FIXTURES_DIR "/../..");
}

// A fixture of this folder or of another test folder ("player/model/fixtures/...").
QByteArray fixture(const char *name)
{
    return readBytes(QStringLiteral(FIXTURES_DIR "/") + QString::fromLatin1(name));
}

QByteArray testFile(const char *pathUnderTests)
{
    const QByteArray bytes = readBytes(testsDir() + u'/' + QString::fromLatin1(pathUnderTests));
    EXPECT_FALSE(bytes.isEmpty()) << pathUnderTests;
    return bytes;
}

// The layout a file of this name holds: a player file by its name, a document by its first line.
Layout layoutOf(const QString &name, const QByteArray &bytes)
{
    if (name.endsWith(QLatin1String(".qzp"), Qt::CaseInsensitive))
        return Layout::PlayerFile;
    return formats::documentLayout(bytes).value_or(Layout::PlayerFile);
}

QByteArray jpeg()
{
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    return platform::PictureToJPEGString(picture);
}

// The bytes with their last line (the picture flag, "0") replaced by flag and what follows it.
QByteArray withPictureFlag(QByteArray bytes, const QByteArray &flagAndBlock)
{
    bytes.chop(2);
    return bytes + flagAndBlock;
}

QByteArray withLine(const QByteArray &bytes, int index, const QByteArray &value)
{
    QList<QByteArray> lines = linesOf(bytes);
    lines[index] = value;
    return joinLines(lines);
}

TEST(PuzzleFile, EveryStoredFileWritesBackAsItWasRead)
{
    struct Case
    {
        const char *name;
        QString fileName;
        QByteArray bytes;
    };
    // Every fixture but maker/model/fixtures/doc5-5x4-shape.qz5, written by hand with some of its
    // cut-out cells empty: the reader marks them all, as the programs write them.
    std::vector<Case> cases;
    for (const char *path :
         {"player/model/fixtures/solved-4x3.qzp", "player/model/fixtures/expected-tiny.qzp",
          "player/model/fixtures/player-5x1.qzp", "player/model/fixtures/player-6x1.qzp",
          "player/model/fixtures/doc5-5x4.qz5", "player/app/fixtures/solved-4x3.qzp",
          "maker/model/fixtures/player-5x4.qzp", "maker/model/fixtures/expected-player-7x5.qzp",
          "maker/model/fixtures/doc6-5x4.qz5",
          "maker/mainwindow/fixtures/canvas-drop-cat-car.qz5"})
        cases.push_back({path, QFileInfo(QString::fromLatin1(path)).fileName(), testFile(path)});
    // The picture block after each layout's flag.
    const QByteArray picture = jpeg();
    cases.push_back({"player file with a picture", "p.qzp",
                     withPictureFlag(testFile("player/model/fixtures/solved-4x3.qzp"), "1\n*BMP*" + picture)});
    cases.push_back({"version 5 with a stretched picture", "d.qz5",
                     withPictureFlag(testFile("player/model/fixtures/doc5-5x4.qz5"), "12\n*BMP*" + picture)});
    cases.push_back({"layout 6 with a picture in proportion", "d.qz5",
                     withPictureFlag(testFile("maker/model/fixtures/doc6-5x4.qz5"), "11\n*BMP*" + picture)});

    testsupport::TempDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult result = formats::readPuzzleFile(c.bytes, layoutOf(c.fileName, c.bytes));
        ASSERT_EQ(result.status, ReadResult::Read);
        const QString path = dir.path(c.fileName);
        ASSERT_TRUE(formats::writePuzzleFile(path, result.file));
        EXPECT_EQ(readBytes(path), c.bytes);
    }
}

TEST(PuzzleFile, APlayerFilesFlagPromisesThePictureBlock)
{
    // Nothing to write after the flag: the flag says so, whatever the puzzle's own flag is.
    ReadResult read = formats::readPuzzleFile(testFile("player/model/fixtures/solved-4x3.qzp"), Layout::PlayerFile);
    ASSERT_EQ(read.status, ReadResult::Read);
    read.file.newbmp = 1;
    testsupport::TempDir dir;
    ASSERT_TRUE(formats::writePuzzleFile(dir.path("p.qzp"), read.file));
    const QByteArray written = readBytes(dir.path("p.qzp"));
    EXPECT_TRUE(written.endsWith("\n3\n0\n")) << written.right(12).toStdString();

    // A file that cannot be written leaves nothing.
    EXPECT_FALSE(formats::writePuzzleFile(dir.path("no-such-folder/p.qzp"), read.file));
}

using Edit = std::function<QByteArray()>;

// Lines of solved-4x3.qzp: 0 width, 1 height, 2 kind, 3 direction, 4 answer count, 8 the shape
// line, 9-32 the cells (letter, solver's letter), 33-44 their states, 45-59 three answers, 60
// password, 61 picture position, 62 picture flag. Of doc5-5x4.qz5: 0 "5", 3 kind. Of
// doc6-5x4.qz5: 3 kind.
TEST(PuzzleFile, WhatAFileMayHold)
{
    const QByteArray player = testFile("player/model/fixtures/solved-4x3.qzp");
    const QByteArray doc5 = testFile("player/model/fixtures/doc5-5x4.qz5");
    const QByteArray doc6 = testFile("maker/model/fixtures/doc6-5x4.qz5");
    struct Case
    {
        const char *name;
        QByteArray bytes;
        Layout layout;
        ReadResult::Status status;
    };
    const Case cases[] = {
        {"a player file", player, Layout::PlayerFile, ReadResult::Read},
        {"a kind no player file knew", withLine(player, 2, "12"), Layout::PlayerFile, ReadResult::RefusedKind},
        {"an older document's height where the kind stands", withLine(player, 2, "20"), Layout::PlayerFile,
         ReadResult::RefusedKind},
        {"no kind", withLine(player, 2, "0"), Layout::PlayerFile, ReadResult::Damaged},
        {"a negative kind", withLine(player, 2, "-3"), Layout::PlayerFile, ReadResult::Damaged},
        {"a version-5 kind no such document knew", withLine(doc5, 3, "13"), Layout::Version5,
         ReadResult::RefusedKind},
        {"layout 6 of the last kind", withLine(doc6, 3, "14"), Layout::Version6, ReadResult::Read},
        {"layout 6 of no kind", withLine(doc6, 3, "15"), Layout::Version6, ReadResult::Damaged},
        {"a version-5 document read as layout 6", doc5, Layout::Version6, ReadResult::Damaged},
        {"the kind before the width", withLine(withLine(player, 2, "12"), 0, "26"), Layout::PlayerFile,
         ReadResult::RefusedKind},
        {"too wide", withLine(player, 0, "26"), Layout::PlayerFile, ReadResult::Damaged},
        {"a direction setting", withLine(player, 3, "3"), Layout::PlayerFile, ReadResult::Damaged},
        {"a shape in a player file", withLine(player, 8, "1"), Layout::PlayerFile, ReadResult::Damaged},
        {"two solver's letters in a cell", withLine(player, 10, "CA"), Layout::PlayerFile, ReadResult::Damaged},
        {"a cut-out mark in a free cell", withLine(player, 15, "~"), Layout::PlayerFile, ReadResult::Damaged},
        {"a cut-out mark in a cell set aside", withLine(withLine(player, 15, "~"), 36, "1"), Layout::PlayerFile,
         ReadResult::Read},
        {"a control character in a cell", fixture("control-character-in-cell.qzp"), Layout::PlayerFile,
         ReadResult::Damaged},
        {"an answer its cells do not spell", fixture("answer-differs-from-cells.qzp"), Layout::PlayerFile,
         ReadResult::Damaged},
        {"an answer out of the grid", withLine(player, 47, "3"), Layout::PlayerFile, ReadResult::Damaged},
        {"an empty answer", fixture("empty-answer.qzp"), Layout::PlayerFile, ReadResult::Damaged},
        {"an empty placed word", fixture("doc6-empty-placed-word.qz5"), Layout::Version6, ReadResult::Damaged},
        // An across and a down answer may share their first cell (the player file does); two
        // of one direction may not, since only one of them can have its clue-list entry.
        {"two answers across from one cell", fixture("answer-missing-from-clue-lists.qzp"), Layout::PlayerFile,
         ReadResult::Damaged},
        {"a picture position", withLine(player, 61, "7"), Layout::PlayerFile, ReadResult::Damaged},
        {"ends among its cells", joinLines(linesOf(player).mid(0, 20)), Layout::PlayerFile, ReadResult::Damaged},
        {"an older writer's missing empty last line", fixture("empty-last-line-missing.qzp"), Layout::PlayerFile,
         ReadResult::Read},
        {"two lines missing", joinLines(linesOf(player).mid(0, 61)), Layout::PlayerFile, ReadResult::Damaged},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult result = formats::readPuzzleFile(c.bytes, c.layout);
        EXPECT_EQ(result.status, c.status);
    }
}

TEST(PuzzleFile, ThePictureFlagSaysWhetherThePictureIsRead)
{
    const QByteArray picture = jpeg();
    const QByteArray player = testFile("player/model/fixtures/solved-4x3.qzp");
    const QByteArray doc5 = testFile("player/model/fixtures/doc5-5x4.qz5");
    struct Case
    {
        const char *name;
        QByteArray bytes;
        Layout layout;
        int currentNewbmp;
        std::optional<int> newbmp;
        std::optional<bool> stretch;
        bool pictureRead;
    };
    const Case cases[] = {
        {"a player file's 1", withPictureFlag(player, "1\n*bmp*" + picture), Layout::PlayerFile, 0, 1, {}, true},
        {"a player file's 0", withPictureFlag(player, "0\n*BMP*" + picture), Layout::PlayerFile, 1, 0, {}, false},
        {"a document's flag in a player file", withPictureFlag(player, "12\n*BMP*" + picture), Layout::PlayerFile, 0,
         1, true, true},
        {"a document's 11", withPictureFlag(doc5, "11\n*BMP*" + picture), Layout::Version5, 0, 1, false, true},
        {"another flag keeps the puzzle's picture", withPictureFlag(doc5, "7\n*BMP*" + picture), Layout::Version5, 1,
         {}, {}, true},
        {"another flag and no picture", withPictureFlag(doc5, "7\n*BMP*" + picture), Layout::Version5, 0, {}, {},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult result = formats::readPuzzleFile(c.bytes, c.layout, {c.currentNewbmp});
        ASSERT_EQ(result.status, ReadResult::Read);
        EXPECT_EQ(result.file.newbmp, c.newbmp);
        EXPECT_EQ(result.file.stretch, c.stretch);
        EXPECT_EQ(result.file.pictureRead, c.pictureRead);
        EXPECT_EQ(result.file.Clipart.size(), c.pictureRead ? QSize(30, 20) : QSize(0, 0));
        EXPECT_EQ(result.file.ClipartJPEG, c.pictureRead ? picture : QByteArray());
    }

    // The stored fixture: a player file with a document's flag and its picture.
    const ReadResult flag11 = formats::readPuzzleFile(fixture("player-flag-11.qzp"), Layout::PlayerFile);
    ASSERT_EQ(flag11.status, ReadResult::Read);
    EXPECT_EQ(flag11.file.newbmp, 1);
    EXPECT_FALSE(flag11.file.Clipart.isNull());

    // A flag whose picture is missing, or whose bytes are no picture, reads as its layout's flag
    // of no picture: the bytes are not kept, and nothing is left to set cells aside for.
    struct NoPicture
    {
        const char *name;
        QByteArray bytes;
        Layout layout;
        int currentNewbmp;
        std::optional<bool> stretch;
    };
    const NoPicture noPictures[] = {
        {"a player file's 1 before bytes that are no picture", withPictureFlag(player, "1\n*BMP*not a picture"),
         Layout::PlayerFile, 0, {}},
        {"a player file's 12 and no block", withPictureFlag(player, "12\nclue\n"), Layout::PlayerFile, 0, {}},
        {"a document's 12 and no block", withPictureFlag(doc5, "12\n"), Layout::Version5, 0, false},
        {"another flag and the puzzle's picture, no block", withPictureFlag(doc5, "7\n"), Layout::Version5, 1, false},
    };
    for (const NoPicture &c : noPictures) {
        SCOPED_TRACE(c.name);
        const ReadResult result = formats::readPuzzleFile(c.bytes, c.layout, {c.currentNewbmp});
        ASSERT_EQ(result.status, ReadResult::Read);
        EXPECT_TRUE(result.file.pictureRead);
        EXPECT_TRUE(result.file.Clipart.isNull());
        EXPECT_TRUE(result.file.ClipartJPEG.isEmpty());
        EXPECT_EQ(result.file.newbmp, 0);
        EXPECT_EQ(result.file.stretch, c.stretch);
    }
}

} // namespace
