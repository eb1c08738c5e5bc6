// The new-puzzle reset before a puzzle from the desktop is put in.
#include "ModelTest.h"

#include "player/model/PlayerView.h"

#include <QImage>

using player::Globals;
using player::PuzzleOps;
using namespace playertest;

namespace {

class NewPuzzleTest : public ModelTest
{
};

TEST_F(NewPuzzleTest, EmptiesThePuzzleAndDropsOnlyAPicturesPosition)
{
    for (bool picture : {false, true}) {
        SCOPED_TRACE(picture ? "with a picture" : "without a picture");
        player::resetGlobals();
        handOver(fixture("solved-4x3.qzp"));
        ASSERT_EQ(Globals.totalwords, 3);
        Globals.newbmp = picture ? 1 : 0;
        Globals.Clipart = picture ? QImage(8, 8, QImage::Format_RGB32) : QImage();
        Globals.ClipartJPEG = picture ? QByteArray("jpeg") : QByteArray();
        Globals.pletter(25, 20) = "Q";
        view.playgrid(2, 2) = 1;
        const int repaints = view.repaints;

        PuzzleOps::newkv();

        EXPECT_EQ(Globals.totalwords, 0);
        EXPECT_EQ(Globals.xzone, 25);
        EXPECT_EQ(Globals.yzone, 20);
        EXPECT_EQ(Globals.list(1), "");
        EXPECT_EQ(Globals.clues(3), "");
        EXPECT_EQ(Globals.letter(1, 1), "");
        EXPECT_EQ(Globals.pletter(25, 20), "");
        EXPECT_EQ(view.playgrid(2, 2), 0);
        EXPECT_TRUE(view.across.isEmpty());
        EXPECT_TRUE(view.down.isEmpty());
        EXPECT_TRUE(view.clue.isEmpty());
        EXPECT_EQ(view.repaints, repaints + 1);
        EXPECT_EQ(Globals.rsModule, "Newkv");
        // Without a picture the position stays; with one it goes with the picture.
        EXPECT_EQ(Globals.gposition, picture ? 0 : 3);
        EXPECT_EQ(Globals.newbmp, 0);
        EXPECT_TRUE(Globals.Clipart.isNull());
        EXPECT_TRUE(Globals.ClipartJPEG.isEmpty());
    }
}

TEST_F(NewPuzzleTest, FileOpenReplacesTheWholePuzzleAsTheDesktopDoes)
{
    // A puzzle with a picture, marks under it and letters outside the next puzzle's grid...
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    Globals.Clipart = picture;
    Globals.ClipartJPEG = "jpeg";
    Globals.newbmp = 1;
    Globals.gposition = 2;
    Globals.pletter(20, 15) = "Z";
    Globals.letter(20, 15) = "Z";
    view.playgrid(5, 5) = 1;

    // ...is gone after File > Open of a puzzle without one: a later save writes none of it.
    openCommand(fixture("solved-4x3.qzp"));
    ASSERT_EQ(Globals.totalwords, 3);
    EXPECT_TRUE(Globals.Clipart.isNull());
    EXPECT_TRUE(Globals.ClipartJPEG.isEmpty());
    EXPECT_EQ(Globals.newbmp, 0);
    EXPECT_EQ(Globals.gposition, 3);
    EXPECT_EQ(Globals.pletter(20, 15), "");
    EXPECT_EQ(Globals.letter(20, 15), "");
    EXPECT_EQ(view.playgrid(5, 5), 0);
}

} // namespace
