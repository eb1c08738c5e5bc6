// The cells under the puzzle picture: the block of each position code on grids of several
// sizes, the block chosen for the code "random", the cells' 20-unit layout, and the readers that
// mark them after reading a puzzle with a picture.
#include "ModelTest.h"

#include "player/model/PlayerView.h"

#include "platform/PictureCodec.h"

#include <QImage>
#include <QRect>

using player::Globals;
using player::PuzzleOps;
using namespace playertest;

namespace {

class PictureCellsTest : public ModelTest
{
};

// A mark no placement writes: cells that keep it were left alone.
constexpr int kUntouched = 7;

// The letters of a case: every cell of the grid holds "A" unless the case leaves it free.
enum class Letters { None, Everywhere, AllButBottomLeft, OnlyTopCorners, OnlyShapeMarkers };

void fillLetters(int width, int height, Letters letters)
{
    for (int row = 1; row <= height; ++row) {
        for (int column = 1; column <= width; ++column) {
            QString letter;
            switch (letters) {
            case Letters::None:
                break;
            case Letters::Everywhere:
                letter = "A";
                break;
            case Letters::AllButBottomLeft:
                // The bottom-left block of a 25 x 20 grid is free but for cells cut out by a shape.
                if (column <= 7 && row >= 13)
                    letter = (column + row) % 3 == 0 ? "~" : "";
                else
                    letter = "A";
                break;
            case Letters::OnlyTopCorners:
                letter = (row == 1 && (column == 1 || column == width)) ? "A" : "";
                break;
            case Letters::OnlyShapeMarkers:
                letter = "~";
                break;
            }
            Globals.letter(column, row) = letter;
        }
    }
}

TEST_F(PictureCellsTest, EachPositionMarksItsBlockClippedToTheGrid)
{
    struct Case
    {
        int width;
        int height;
        int position;
        Letters letters;
        QRect marked; // columns and rows marked 1; every other cell of the grid 0
        bool marksKept = false;
    };
    const QRect none;
    const Case cases[] = {
        {25, 20, 0, Letters::Everywhere, none},
        {25, 20, 1, Letters::Everywhere, QRect(QPoint(1, 1), QPoint(7, 8))},
        {25, 20, 2, Letters::Everywhere, QRect(QPoint(19, 1), QPoint(25, 8))},
        {25, 20, 3, Letters::Everywhere, QRect(QPoint(10, 7), QPoint(16, 14))},
        {25, 20, 4, Letters::Everywhere, QRect(QPoint(1, 13), QPoint(7, 20))},
        {25, 20, 5, Letters::Everywhere, QRect(QPoint(19, 13), QPoint(25, 20))},
        // "Random" takes the first block kept free of words: here the fourth.
        {25, 20, 6, Letters::AllButBottomLeft, QRect(QPoint(1, 13), QPoint(7, 20))},
        // No block is free: nothing is marked, so the picture hides no answer.
        {25, 20, 6, Letters::Everywhere, none},
        {25, 20, 9, Letters::Everywhere, none, true},

        {15, 15, 0, Letters::None, none},
        {15, 15, 1, Letters::Everywhere, QRect(QPoint(1, 1), QPoint(7, 8))},
        {15, 15, 2, Letters::Everywhere, QRect(QPoint(9, 1), QPoint(15, 8))},
        {15, 15, 3, Letters::Everywhere, QRect(QPoint(5, 5), QPoint(11, 12))},
        {15, 15, 4, Letters::Everywhere, QRect(QPoint(1, 8), QPoint(7, 15))},
        {15, 15, 5, Letters::Everywhere, QRect(QPoint(9, 8), QPoint(15, 15))},
        {15, 15, 6, Letters::None, QRect(QPoint(1, 1), QPoint(7, 8))},
        {15, 15, 6, Letters::OnlyTopCorners, QRect(QPoint(5, 5), QPoint(11, 12))},
        {15, 15, -1, Letters::None, none, true},

        // Every block covers the whole of a 5 x 4 grid.
        {5, 4, 0, Letters::Everywhere, none},
        {5, 4, 1, Letters::Everywhere, QRect(1, 1, 5, 4)},
        {5, 4, 2, Letters::Everywhere, QRect(1, 1, 5, 4)},
        {5, 4, 3, Letters::Everywhere, QRect(1, 1, 5, 4)},
        {5, 4, 4, Letters::Everywhere, QRect(1, 1, 5, 4)},
        {5, 4, 5, Letters::Everywhere, QRect(1, 1, 5, 4)},
        {5, 4, 6, Letters::OnlyShapeMarkers, QRect(1, 1, 5, 4)},
        {5, 4, 6, Letters::OnlyTopCorners, none},
        {5, 4, 7, Letters::Everywhere, none, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", position " << c.position
                                        << ", letters " << static_cast<int>(c.letters));
        player::resetGlobals();
        Globals.xzone = c.width;
        Globals.yzone = c.height;
        Globals.gposition = c.position;
        fillLetters(c.width, c.height, c.letters);
        view.playgrid.fill(kUntouched);

        PuzzleOps::SetGraphicLocation();

        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_EQ(Globals.newbmp, 1);
        EXPECT_EQ(Globals.rsModule, "SetGraphicLocation");
        for (int row = 1; row <= player::kMaxRows; ++row) {
            for (int column = 1; column <= player::kMaxColumns; ++column) {
                const bool inGrid = column <= c.width && row <= c.height;
                const int expected = !inGrid || c.marksKept ? kUntouched : (c.marked.contains(column, row) ? 1 : 0);
                EXPECT_EQ(view.playgrid(column, row), expected) << "column " << column << ", row " << row;
            }
        }
    }
}

TEST_F(PictureCellsTest, CellsAreLaidOutInTwentyUnitStepsCentredInTheirArea)
{
    struct Case
    {
        int width;
        int height;
        QPoint first;
        QPoint last;
    };
    const Case cases[] = {
        {25, 20, {53, 90}, {533, 470}},
        {15, 10, {153, 190}, {433, 370}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        player::resetGlobals();
        Globals.xzone = c.width;
        Globals.yzone = c.height;
        Globals.gposition = 1;
        view.pgridx.fill(-1);
        view.pgridy.fill(-1);

        PuzzleOps::SetGraphicLocation();

        EXPECT_EQ(QPoint(view.pgridx(1, 1), view.pgridy(1, 1)), c.first);
        EXPECT_EQ(QPoint(view.pgridx(c.width, c.height), view.pgridy(c.width, c.height)), c.last);
        // Only the puzzle's own cells are laid out.
        if (c.width < player::kMaxColumns) {
            EXPECT_EQ(view.pgridx(c.width + 1, 1), -1);
        }
        if (c.height < player::kMaxRows) {
            EXPECT_EQ(view.pgridy(1, c.height + 1), -1);
        }
    }
}

TEST_F(PictureCellsTest, ThePuzzleReadersMarkTheCellsOfAPicturesPuzzle)
{
    // The 4 x 3 fixture, with its picture position and a picture; blocks cover the whole grid.
    QImage picture(24, 18, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QByteArray bytes = readBytes(fixture("solved-4x3.qzp"));
    const QByteArray head = bytes.left(bytes.size() - 4); // the last lines are "3" and "0"
    const auto withPicture = [&](const char *position) {
        return head + position + "\n1\n*BMP*" + platform::PictureToJPEGString(picture);
    };
    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool fileOpen;
        int mark; // of every cell of the grid
    };
    const Case cases[] = {
        {"top left, handed over", withPicture("1"), false, 1},
        {"top left, File > Open", withPicture("1"), true, 1},
        // Every block holds answer letters: the picture covers none of them.
        {"random, handed over", withPicture("6"), false, 0},
        {"random, File > Open", withPicture("6"), true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        player::resetGlobals();
        view.playgrid.fill(0);
        const QString path = file(QStringLiteral("pictured.qzp"), c.bytes);
        if (c.fileOpen)
            openCommand(path);
        else
            handOver(path);

        ASSERT_TRUE(dialogs.messages().empty());
        ASSERT_EQ(Globals.newbmp, 1);
        for (int row = 1; row <= 3; ++row)
            for (int column = 1; column <= 4; ++column)
                EXPECT_EQ(view.playgrid(column, row), c.mark) << "column " << column << ", row " << row;
        // The numbering ran after the placement, whose routine name it replaced.
        EXPECT_EQ(Globals.rsModule, "pclunumn");
    }
}

} // namespace
