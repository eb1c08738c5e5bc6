// The built-in pictures by name: the chooser's preview of each kind's printed sheet.
#include "maker/model/BuiltInPictures.h"

#include "formats/PuzzleKind.h"
#include "support/MakerTest.h"

#include <gtest/gtest.h>

using formats::PuzzleKind;
using maker::BuiltInPicture;

namespace {

using BuiltInPicturesTest = testsupport::MakerTest;

QString previewName(PuzzleKind kind)
{
    return QStringLiteral("QZPreview%1").arg(formats::storedNumber(kind));
}

} // namespace

TEST_F(BuiltInPicturesTest, EveryKindButTheWordScrambleHasASheetPreviewThatFillsTheChooserCanvas)
{
    for (PuzzleKind kind : formats::kAllPuzzleKinds) {
        const QString name = previewName(kind);
        SCOPED_TRACE(name.toStdString());
        const QImage preview = BuiltInPicture(name);
        if (kind == PuzzleKind::WordScramble) {
            EXPECT_TRUE(preview.isNull()); // the chooser offers no word scramble
            continue;
        }
        ASSERT_FALSE(preview.isNull());
        // Drawn unscaled at the canvas's corner, so it must be the canvas's size exactly.
        EXPECT_EQ(preview.size(), QSize(267, 377));
        // A sheet of paper with something printed on it: white at the page's middle margin,
        // and dark ink somewhere.
        EXPECT_EQ(preview.pixelColor(4, 188), QColor(Qt::white));
        bool inked = false;
        for (int y = 0; y < preview.height() && !inked; ++y) {
            for (int x = 0; x < preview.width() && !inked; ++x)
                inked = qGray(preview.pixel(x, y)) < 64;
        }
        EXPECT_TRUE(inked);
    }
}

TEST_F(BuiltInPicturesTest, ANameWithoutAPictureGivesANullImage)
{
    EXPECT_TRUE(BuiltInPicture(QStringLiteral("QZPreview15")).isNull());
    EXPECT_TRUE(BuiltInPicture(QStringLiteral("qzpreview2")).isNull()); // names keep their case
}
