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

TEST(PictureCodec, APictureClaimingMorePixelsThanTheLimitIsNoPicture)
{
    // Headers of 8190 x 8190 pixels over a few hundred bytes, progressive and baseline: in a
    // file's picture block and as a picture file to add or drop.
    for (const char *name : {"progressive-8190x8190.jpg", "baseline-8190x8190.jpg"}) {
        SCOPED_TRACE(name);
        const QString path = QStringLiteral(FIXTURES_DIR "/") + QString::fromLatin1(name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(JPEGStringToPicture(bytes).isNull());
        EXPECT_TRUE(ReadPictureFile(path).isNull());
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
}
