// Taking a puzzle file's bytes: whole, from a file or a pipe, and without holding room for the
// largest file allowed when the file is small.
#include "formats/PuzzleFile.h"

#include "support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <thread>

namespace {

QByteArray smallDocument()
{
    QByteArray bytes = "6\r\n";
    for (int i = 0; i < 60; ++i)
        bytes += "CAF\x83 " + QByteArray::number(i) + "\r\n";
    return bytes;
}

TEST(PuzzleFileBytes, ASmallFileIsReadWholeInRoomOfItsOwnSize)
{
    testsupport::TempDir dir;
    const QString path = dir.path(QStringLiteral("small.qz5"));
    const QByteArray bytes = smallDocument();
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();

    const std::optional<QByteArray> read = formats::readPuzzleFileBytes(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, bytes);
    // The bytes are held while the file is read: room for the largest file allowed would be
    // memory the open took for nothing.
    EXPECT_LT(read->capacity(), 64 * 1024);

    EXPECT_FALSE(formats::readPuzzleFileBytes(dir.path(QStringLiteral("missing.qz5"))).has_value());
}

// A pipe tells no size: it is read to its end all the same.
TEST(PuzzleFileBytes, APipeIsReadToItsEnd)
{
    testsupport::TempDir dir;
    const QString path = dir.path(QStringLiteral("pipe.qz5"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QByteArray bytes;
    while (bytes.size() < 200 * 1024)
        bytes += smallDocument();

    std::thread writer([&] {
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
    });
    const std::optional<QByteArray> read = formats::readPuzzleFileBytes(path);
    writer.join();

    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, bytes);
}

} // namespace
