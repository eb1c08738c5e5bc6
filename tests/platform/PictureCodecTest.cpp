#include "platform/PictureCodec.h"

#include "support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace platform;

TEST(PictureCodec, JpegRoundTripKeepsSizeAndColour)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    const QByteArray jpeg = PictureToJPEGString(picture);
    ASSERT_FALSE(jpeg.isEmpty());
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8"));
    const QImage back = JPEGStringToPicture(jpeg);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), picture.size());
    EXPECT_NEAR(QColor(back.pixel(20, 15)).red(), 200, 4);
}

TEST(PictureCodec, BytesThatAreNotAPictureGiveANullImage)
{
    EXPECT_TRUE(PictureToJPEGString(QImage()).isEmpty());
    for (const QByteArray &bytes : {QByteArray(), QByteArray("*BMP*"), QByteArray("\xFF\xD8\xFF\xE0 truncated")})
        EXPECT_TRUE(JPEGStringToPicture(bytes).isNull());

    testsupport::TempDir dir;
    QFile file(dir.path("not-a-picture.jpg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("just text");
    file.close();
    EXPECT_TRUE(ReadPictureFile(file.fileName()).isNull());
    EXPECT_TRUE(ReadPictureFile(dir.path("missing.png")).isNull());
}

TEST(PictureCodec, APuzzlesPictureClaimingMorePixelsThanTheLimitIsNoPicture)
{
    // Headers of 8190 x 8190 pixels over a few hundred bytes, progressive and baseline, in a
    // file's picture block: a damaged file, refused from the header.
    for (const char *name : {"progressive-8190x8190.jpg", "baseline-8190x8190.jpg"}) {
        SCOPED_TRACE(name);
        QFile file(QStringLiteral(FIXTURES_DIR "/") + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(JPEGStringToPicture(file.readAll()).isNull());
    }
}

// A photo the user picks or drops may be larger than the limit: it is read smaller, within the
// limit and with its proportions; the same bytes in a puzzle file are refused.
TEST(PictureCodec, APictureFileOverTheLimitIsReadSmallerWithItsProportions)
{
    // One colour, so cheap to write: one pixel row more than the limit allows.
    const int side = 5000;
    ASSERT_EQ(qint64(side) * side, kMaxPicturePixels);
    QImage photo(side + 1, side, QImage::Format_Indexed8);
    photo.setColorCount(1);
    photo.setColor(0, qRgb(10, 120, 200));
    photo.fill(0);
    testsupport::TempDir dir;
    const QString path = dir.path("photo.png");
    ASSERT_TRUE(photo.save(path, "PNG"));

    const QImage read = ReadPictureFile(path);
    ASSERT_FALSE(read.isNull());
    EXPECT_TRUE(pictureSizeAllowed(read.size()));
    EXPECT_GE(read.width(), side - 2);
    EXPECT_GE(read.height(), side - 2);
    EXPECT_EQ(read.pixel(read.width() / 2, read.height() / 2), qRgb(10, 120, 200));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(JPEGStringToPicture(file.readAll()).isNull());
}

TEST(PictureCodec, TheReducedSizeFitsTheLimitAndKeepsTheProportions)
{
    struct Case
    {
        QSize size;
        QSize within;
    };
    // A phone photo of 48 megapixels, 4:3.
    const QSize reduced = sizeWithinPictureLimit(QSize(8000, 6000));
    EXPECT_TRUE(pictureSizeAllowed(reduced));
    EXPECT_GT(qint64(reduced.width()) * reduced.height(), kMaxPicturePixels * 99 / 100);
    EXPECT_NEAR(double(reduced.width()) / reduced.height(), 4.0 / 3.0, 0.001);
    // No side longer than a JPEG holds, though the pixels are within the limit.
    for (const Case &c : {Case{QSize(4000, 3000), QSize(4000, 3000)}, // within: as it is
                          Case{QSize(1, 30'000'000), QSize(1, kMaxPictureSide)},
                          Case{QSize(30'000'000, 1), QSize(kMaxPictureSide, 1)},
                          Case{QSize(70'000, 10), QSize(kMaxPictureSide, 9)},
                          Case{QSize(300, 100'000), QSize(196, kMaxPictureSide)},
                          Case{QSize(kMaxPictureSide, 10), QSize(kMaxPictureSide, 10)}}) {
        SCOPED_TRACE(testing::Message() << c.size.width() << " x " << c.size.height());
        EXPECT_EQ(sizeWithinPictureLimit(c.size), c.within);
    }
}

TEST(PictureCodec, ThePixelLimitHoldsUpToItsLastPixel)
{
    const int width = static_cast<int>(kMaxPicturePixels / 1000);
    EXPECT_TRUE(pictureSizeAllowed(QSize(width, 1000)));
    EXPECT_FALSE(pictureSizeAllowed(QSize(width + 1, 1000)));
    // Whose product overflows an int.
    EXPECT_FALSE(pictureSizeAllowed(QSize(65536, 65536)));
    EXPECT_FALSE(pictureSizeAllowed(QSize()));
    // And no side is longer than a JPEG holds.
    EXPECT_TRUE(pictureSizeAllowed(QSize(kMaxPictureSide, 1)));
    EXPECT_FALSE(pictureSizeAllowed(QSize(kMaxPictureSide + 1, 1)));
    EXPECT_FALSE(pictureSizeAllowed(QSize(1, kMaxPictureSide + 1)));
}

// A strip longer than a JPEG side holds is read shorter, whole, so that the files can store it.
TEST(PictureCodec, APictureFileLongerThanAJpegHoldsIsReadShorterAndEncodes)
{
    QImage strip(70'000, 10, QImage::Format_Indexed8);
    strip.setColorCount(1);
    strip.setColor(0, qRgb(10, 120, 200));
    strip.fill(0);
    testsupport::TempDir dir;
    const QString path = dir.path("strip.png");
    ASSERT_TRUE(strip.save(path, "PNG"));

    const QImage read = ReadPictureFile(path);
    EXPECT_EQ(read.size(), QSize(kMaxPictureSide, 9));
    EXPECT_FALSE(PictureToJPEGString(read).isEmpty());
}
