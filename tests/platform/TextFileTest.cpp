#include "platform/TextFile.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <climits>

#include <sys/stat.h>

using namespace platform;

namespace {

QStringList allLines(TextFileReader &reader)
{
    QStringList lines;
    while (!reader.atEnd())
        lines << reader.readLine();
    return lines;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The file's permission bits, as the system holds them.
unsigned modeOf(const QString &path)
{
    struct stat info{};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 07777;
    return info.st_mode & 07777;
}

// The files in folder that this process holds open, named or not, each as a path that reaches it.
QStringList openFilesIn(const QString &folder)
{
    QStringList found;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : descriptors.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        const QString link = descriptors.filePath(fd);
        if (QFileInfo(link).symLinkTarget().startsWith(folder + '/'))
            found << link;
    }
    return found;
}

} // namespace

TEST(TextFileReader, LinesEndAtCrLfOrCrLfAndTheLastNeedsNoTerminator)
{
    const struct
    {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"6\rWORD\r", {"6", "WORD"}},
        {"6\nWORD\n", {"6", "WORD"}},
        {"6\r\nWORD\r\n", {"6", "WORD"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"a\n\nb\r\r\n", {"a", "", "b", ""}},
        {"\n", {""}},
        {"", {}},
    };
    for (const auto &c : cases) {
        TextFileReader reader(c.bytes);
        EXPECT_EQ(allLines(reader), c.lines) << c.bytes.toStdString();
        EXPECT_FALSE(reader.pastEnd());
    }
}

TEST(TextFileReader, ReadingPastTheEndGivesEmptyValuesAndSetsTheFlag)
{
    TextFileReader reader(QByteArray("5\n"));
    EXPECT_EQ(reader.readInt(), 5);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(reader.pastEnd());
    EXPECT_EQ(reader.readLine(), "");
    EXPECT_TRUE(reader.pastEnd());
    EXPECT_EQ(reader.readInt(), 0);
}

TEST(TextFileReader, NumbersReadTheirLeadingWholeNumber)
{
    const struct
    {
        const char *line;
        int value;
    } cases[] = {
        {"12", 12},          {"  7 \t", 7},     {"-3", -3},    {"+5", 5},
        {"12abc", 12},       {"3.7", 3},        {"abc", 0},    {"", 0},
        {"- 4", 0},          {"99999999999", INT_MAX},         {"-99999999999", INT_MIN},
    };
    for (const auto &c : cases) {
        TextFileReader reader(QByteArray(c.line) + "\r");
        EXPECT_EQ(reader.readInt(), c.value) << c.line;
    }
}

TEST(TextFileReader, DecodesMacRomanOrUtf8AsTheCallerChooses)
{
    TextFileReader mac(QByteArray("Caf\x8E\r\xD2quoted\xD3\r"));
    EXPECT_EQ(allLines(mac), QStringList({QString::fromUtf8("Café"), QString::fromUtf8("“quoted”")}));

    TextFileReader utf8(QByteArray("\xEF\xBB\xBF" "Caf\xC3\xA9\nna\xC3\xAFve"), TextEncoding::Utf8);
    EXPECT_EQ(allLines(utf8), QStringList({QString::fromUtf8("Café"), QString::fromUtf8("naïve")}));
}

TEST(TextFileReader, BytesAfterTheMarkerLineComeBackUntouched)
{
    const QByteArray picture("\xFF\xD8\xFF\xE0\r\n\0\r\x8E\n\xFF\xD9", 12);
    TextFileReader reader(QByteArray("6\r\nWORD\r\n*BMP*\r\n") + picture);
    while (reader.readLine() != "*BMP*" && !reader.pastEnd()) {
    }
    EXPECT_EQ(reader.readRemainingBytes(), picture);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(reader.pastEnd());
    EXPECT_TRUE(reader.readRemainingBytes().isEmpty());
}

TEST(TextFileReader, ReadAllGivesTheRestAsText)
{
    TextFileReader reader(QByteArray("first\r\nAPPLE : a fruit\rPEAR : \x8E\n"));
    reader.readLine();
    EXPECT_EQ(reader.readAll(), QString::fromUtf8("APPLE : a fruit\rPEAR : é\n"));
    EXPECT_TRUE(reader.atEnd());
}

TEST(TextFileReader, MissingOrUnreadableFileIsReportedNotFatal)
{
    testsupport::TempDir dir;
    for (const QString &path : {dir.path("missing.qz5"), dir.root()}) {
        TextFileReader reader;
        EXPECT_FALSE(reader.open(path)) << path.toStdString();
        EXPECT_FALSE(reader.errorString().isEmpty());
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(reader.readLine(), "");
        EXPECT_TRUE(reader.pastEnd());
    }

    writeFile(dir.path("doc.qz5"), "6\r\n25\r\n");
    TextFileReader reader;
    ASSERT_TRUE(reader.open(dir.path("doc.qz5")));
    EXPECT_EQ(reader.readInt(), 6);
    EXPECT_EQ(reader.readInt(), 25);
    EXPECT_TRUE(reader.atEnd());
}

TEST(TextFileWriter, WritesLfLinesInTheChosenEncodingAndRawBytes)
{
    testsupport::TempDir dir;
    const QString path = dir.path("out.qz5");
    const QByteArray picture("\xFF\xD8\n\r\0\xFF\xD9", 7);
    {
        TextFileWriter writer(path);
        writer.writeLine("6");
        writer.writeLine(QString::fromUtf8("Café €"));
        writer.writeLine(QString::fromUtf8("日本"));
        writer.writeLine("*BMP*");
        writer.writeRaw(picture);
        ASSERT_TRUE(writer.commit()) << writer.errorString().toStdString();
    }
    EXPECT_EQ(fileBytes(path), QByteArray("6\nCaf\x8E \xDB\n??\n*BMP*\n") + picture);

    TextFileReader reader;
    ASSERT_TRUE(reader.open(path));
    EXPECT_EQ(reader.readLine(), "6");
    EXPECT_EQ(reader.readLine(), QString::fromUtf8("Café €"));
    reader.readLine();
    EXPECT_EQ(reader.readLine(), "*BMP*");
    EXPECT_EQ(reader.readRemainingBytes(), picture);

    TextFileWriter utf8(path, TextEncoding::Utf8);
    utf8.writeLine(QString::fromUtf8("naïve"));
    ASSERT_TRUE(utf8.commit());
    EXPECT_EQ(fileBytes(path), QByteArray("na\xC3\xAFve\n"));
}

TEST(TextFileWriter, NothingIsWrittenUnlessCommitted)
{
    testsupport::TempDir dir;
    const QString path = dir.path("doc.qz5");
    writeFile(path, "old contents\n");
    {
        TextFileWriter writer(path);
        writer.writeLine("new contents");
    }
    EXPECT_EQ(fileBytes(path), QByteArray("old contents\n"));

    TextFileWriter fresh(dir.path("never.qz5"));
    fresh.writeLine("x");
    // not committed: no file appears
    EXPECT_FALSE(QFile::exists(dir.path("never.qz5")));
}

TEST(TextFileWriter, AnOwnerOnlyFileIsNeverReadableByOthers)
{
    testsupport::TempDir dir;
    const QString fresh = dir.path("fresh");
    const QString older = dir.path("older");
    writeFile(older, "old\n");
    ASSERT_EQ(::chmod(QFile::encodeName(older).constData(), 0644), 0);

    for (const QString &path : {fresh, older}) {
        SCOPED_TRACE(path.toStdString());
        TextFileWriter writer(path, TextEncoding::Utf8, FileAccess::OwnerOnly);
        ASSERT_TRUE(writer.isOpen());
        writer.writeLine("secret");
        // The new contents wait in the folder, unnamed until the commit; they are private already.
        const QStringList waiting = openFilesIn(dir.root());
        ASSERT_EQ(waiting.size(), 1);
        EXPECT_EQ(modeOf(waiting.front()), 0600u);
        ASSERT_TRUE(writer.commit()) << writer.errorString().toStdString();
        EXPECT_EQ(modeOf(path), 0600u);
        EXPECT_EQ(fileBytes(path), QByteArray("secret\n"));
    }

    // Without the option the replaced file's mode stays, as before.
    ASSERT_EQ(::chmod(QFile::encodeName(older).constData(), 0644), 0);
    TextFileWriter usual(older);
    usual.writeLine("public");
    ASSERT_TRUE(usual.commit());
    EXPECT_EQ(modeOf(older), 0644u);
}

TEST(TextFileWriter, UnopenablePathIsReportedByCommit)
{
    testsupport::TempDir dir;
    TextFileWriter writer(dir.path("no such folder/doc.qz5"));
    EXPECT_FALSE(writer.isOpen());
    writer.writeLine("6");
    EXPECT_FALSE(writer.commit());
    EXPECT_FALSE(writer.errorString().isEmpty());
}

// A write that fails when the buffer fills, and one that fails only as the last bytes go out at
// the commit: both keep the old file.
TEST(TextFileWriter, AFailedWriteKeepsTheOldFileAndIsReported)
{
    for (const int lines : {2000, 30}) {
        testsupport::TempDir dir;
        const QString path = dir.path("doc.qz5");
        writeFile(path, "old contents\n");
        bool committed = true;
        QString error;
        {
            TextFileWriter writer(path);
            ASSERT_TRUE(writer.isOpen());
            testsupport::FileSizeLimit limit(lines > 100 ? 4096 : 100);
            for (int i = 0; i < lines; ++i)
                writer.writeLine(QStringLiteral("a line of the new document, long enough to pass the limit"));
            committed = writer.commit();
            error = writer.errorString();
        }
        EXPECT_FALSE(committed) << lines;
        EXPECT_FALSE(error.isEmpty()) << lines;
        EXPECT_EQ(fileBytes(path), QByteArray("old contents\n")) << lines;
        EXPECT_EQ(QDir(dir.root()).entryList(QDir::Files), QStringList({"doc.qz5"})) << lines; // no temporary left
    }
}
