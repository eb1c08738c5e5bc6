// The puzzle picture: the cells it sets aside, adding and removing it, and its scaling.
#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"

#include "platform/Dialogs.h"
#include "platform/PictureCodec.h"
#include "platform/Random.h"

#include "support/RecordingView.h"
#include "support/TestSupport.h"
#include "support/MakerTest.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using maker::Globals;
using maker::DocumentOps;

namespace {

struct Area
{
    int firstColumn, lastColumn, firstRow, lastRow;
};

// True when exactly the cells of area (within the grid) are set aside and the rest are free.
::testing::AssertionResult onlyAreaReserved(const Area &area)
{
    for (int r = 1; r <= Globals.yzone; ++r) {
        for (int c = 1; c <= Globals.xzone; ++c) {
            const bool inArea = c >= area.firstColumn && c <= area.lastColumn && r >= area.firstRow && r <= area.lastRow;
            if (Globals.grid(c, r) != (inArea ? 1 : 0))
                return ::testing::AssertionFailure() << "cell (" << c << ", " << r << ") is " << Globals.grid(c, r);
        }
    }
    return ::testing::AssertionSuccess();
}

class PictureTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        maker::resetGlobals();
        view.nographicselected = false;
    }
    void TearDown() override { maker::resetGlobals(); }

    void markCells(int width, int height, int code)
    {
        Globals.xzone = width;
        Globals.yzone = height;
        Globals.gposition = code;
        DocumentOps::SetGraphicLocation();
    }

    QString writePicture(const QString &name, QColor colour)
    {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = files.path(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    testsupport::RecordingView view;
    testsupport::TempDir files;
};

struct AreaCase
{
    int width, height, code;
    Area area;
};

} // namespace

TEST_F(PictureTest, PositionCodesSetAsideTheirSevenByEightCells)
{
    const AreaCase cases[] = {
        {25, 20, 1, {1, 7, 1, 8}},   {25, 20, 2, {19, 25, 1, 8}}, {25, 20, 3, {10, 16, 7, 14}},
        {25, 20, 4, {1, 7, 13, 20}}, {25, 20, 5, {19, 25, 13, 20}}, {24, 19, 3, {10, 16, 7, 14}},
        {24, 19, 2, {18, 24, 1, 8}}, {24, 19, 4, {1, 7, 12, 19}}, {15, 10, 3, {5, 11, 2, 9}},
        {15, 10, 2, {9, 15, 1, 8}},  {15, 10, 5, {9, 15, 3, 10}},
        // A grid of at most 7 x 8 lies wholly inside every area.
        {5, 5, 1, {1, 5, 1, 5}},     {5, 5, 2, {1, 5, 1, 5}},     {5, 5, 3, {1, 5, 1, 5}},
        {5, 5, 4, {1, 5, 1, 5}},     {5, 5, 5, {1, 5, 1, 5}},
    };
    for (const AreaCase &c : cases) {
        Globals.grid.fill(1);
        markCells(c.width, c.height, c.code);
        EXPECT_TRUE(onlyAreaReserved(c.area)) << c.width << " x " << c.height << " code " << c.code;
    }
}

TEST_F(PictureTest, CellPositionsCentreTheGridAndCellsOutsideStayUntouched)
{
    Globals.grid.fill(7);
    markCells(15, 10, 0);
    EXPECT_EQ(Globals.gridx(1, 1), 153);
    EXPECT_EQ(Globals.gridy(1, 1), 190);
    EXPECT_EQ(Globals.gridx(15, 10), 433);
    EXPECT_EQ(Globals.gridy(15, 10), 370);
    EXPECT_EQ(Globals.newbmp, 1);
    EXPECT_TRUE(onlyAreaReserved({0, -1, 0, -1})) << "code 0 frees every cell";
    // Row and column 0 and everything beyond the grid are not touched.
    EXPECT_EQ(Globals.grid(0, 0), 7);
    EXPECT_EQ(Globals.grid(16, 1), 7);
    EXPECT_EQ(Globals.grid(1, 11), 7);
    EXPECT_EQ(Globals.gridx(16, 1), 0);

    markCells(25, 20, 1);
    EXPECT_EQ(Globals.gridx(1, 1), 53);
    EXPECT_EQ(Globals.gridy(1, 1), 90);
    EXPECT_EQ(Globals.gridx(25, 20), 533);
    EXPECT_EQ(Globals.gridy(25, 20), 470);
}

TEST_F(PictureTest, UnknownCodeKeepsTheCellStates)
{
    Globals.grid(3, 3) = 1;
    Globals.grid(4, 4) = 2;
    markCells(25, 20, 7);
    EXPECT_EQ(Globals.grid(3, 3), 1);
    EXPECT_EQ(Globals.grid(4, 4), 2);
    EXPECT_EQ(Globals.grid(1, 1), 0);
    EXPECT_EQ(Globals.gridx(25, 20), 533);
    EXPECT_EQ(Globals.newbmp, 1);
}

TEST_F(PictureTest, RandomCodeDrawsOneAreaPerMarking)
{
    platform::ScriptedRandom script({0.0, 0.99, 0.5});
    markCells(25, 20, 6);
    EXPECT_TRUE(onlyAreaReserved({1, 7, 1, 8}));
    markCells(25, 20, 6);
    EXPECT_TRUE(onlyAreaReserved({19, 25, 13, 20}));
    markCells(25, 20, 6);
    EXPECT_TRUE(onlyAreaReserved({10, 16, 7, 14}));
    EXPECT_EQ(Globals.gposition, 6) << "the code itself stays random";
}

TEST(ResizePicture, FitsTheCanvasWithItsProportions)
{
    struct Case
    {
        QSize picture;
        QSize canvas;
        QSize expected;
    };
    const Case cases[] = {
        {{1000, 500}, {500, 400}, {500, 250}},
        {{200, 400}, {500, 400}, {200, 400}},
        {{100, 50}, {500, 400}, {500, 250}},
        {{250, 250}, {500, 400}, {400, 400}},
        {{300, 700}, {700, 300}, {128, 300}},
        // The canvas's own proportions give the canvas's size exactly.
        {{300, 700}, {900, 2100}, {900, 2100}},
        {{7, 3}, {700, 300}, {700, 300}},
        // A picture far wider than the box keeps at least one row.
        {{5000, 1}, {500, 400}, {500, 1}},
    };
    for (const Case &c : cases) {
        QImage picture(c.picture, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QImage result = Globals.resizepicture(picture, c.canvas.width(), c.canvas.height());
        EXPECT_EQ(result.size(), c.expected) << c.picture.width() << "x" << c.picture.height();
        EXPECT_EQ(result.depth(), 32);
    }
}

TEST(ResizePicture, NothingToScaleComesBackAsItIs)
{
    EXPECT_TRUE(Globals.resizepicture(QImage(), 500, 400).isNull());
    QImage picture(30, 20, QImage::Format_RGB32);
    for (QSize canvas : {QSize(0, 400), QSize(500, 0), QSize(-1, -1)})
        EXPECT_EQ(Globals.resizepicture(picture, canvas.width(), canvas.height()).size(), QSize(30, 20));
}

TEST_F(PictureTest, AddGraphicRemovesTheShapeAndLiesBehindTheWholeGrid)
{
    struct Case
    {
        QString answer;
        bool stretch;
    };
    for (const Case &c : {Case{"Proportional", false}, Case{"Stretch", true}}) {
        SetUp();
        Globals.xzone = 25;
        Globals.yzone = 20;
        Globals.applyshape = 1;
        Globals.gposition = 3;
        Globals.showgrid = true;
        Globals.grid.fill(1);
        Globals.letter(0, 0) = "~";
        Globals.letter(25, 20) = "~";
        Globals.letter(5, 5) = "W";
        const QString path = writePicture("green.png", Qt::green);

        platform::DialogScript script;
        script.answerMessage(platform::MessageAction); // the shape warning
        script.answerFile(path);
        script.answerMessage(c.answer);
        const int repaints = view.repaints;
        DocumentOps::Loadgraphic();

        ASSERT_EQ(script.messages().size(), 2u);
        EXPECT_EQ(script.messages()[0].message, "Shape Crossword Error");
        EXPECT_EQ(script.messages()[0].explanation,
                  "You can't have a shape and graphic on the same puzzle. The shape will be removed.");
        const platform::MessageDialogSpec &question = script.messages()[1];
        EXPECT_EQ(question.message, "Keep the background graphic proportional?");
        EXPECT_EQ(question.explanation, "Or stretch it to fit the area?");
        EXPECT_FALSE(question.cancelVisible);
        EXPECT_EQ(question.actionCaption, "Proportional");
        EXPECT_EQ(question.alternateCaption, "Stretch");

        EXPECT_EQ(Globals.Clipart.pixelColor(0, 0), QColor(Qt::green));
        EXPECT_EQ(Globals.stretch, c.stretch);
        EXPECT_EQ(Globals.applyshape, 0);
        EXPECT_EQ(Globals.grid(0, 0), 0);
        EXPECT_TRUE(onlyAreaReserved({0, -1, 0, -1}));
        EXPECT_TRUE(Globals.letter(0, 0).isEmpty());
        EXPECT_TRUE(Globals.letter(25, 20).isEmpty());
        EXPECT_EQ(Globals.letter(5, 5), "W") << "letters of placed words stay";
        EXPECT_EQ(Globals.gposition, 0);
        EXPECT_FALSE(Globals.showgrid);
        EXPECT_EQ(Globals.newbmp, 1);
        EXPECT_TRUE(view.nographicselected);
        EXPECT_GT(view.repaints, repaints);
        EXPECT_TRUE(Globals.cansave);
        EXPECT_TRUE(Globals.gsavecrossword);
        EXPECT_EQ(Globals.currentgdir, path);
    }
}

// A photo over the pixel limit is taken at a size within it, not refused as no picture.
TEST_F(PictureTest, AddGraphicTakesAPhotoOverThePixelLimitSmaller)
{
    QImage photo(5001, 5000, QImage::Format_Indexed8);
    photo.setColorCount(1);
    photo.setColor(0, qRgb(10, 120, 200));
    photo.fill(0);
    const QString path = files.path("photo.png");
    ASSERT_TRUE(photo.save(path));

    platform::DialogScript script;
    script.answerFile(path);
    script.answerMessage("Proportional");
    DocumentOps::Loadgraphic();
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].message, "Keep the background graphic proportional?");
    EXPECT_TRUE(platform::pictureSizeAllowed(Globals.Clipart.size()));
    EXPECT_GT(Globals.Clipart.width(), 4900);
    EXPECT_EQ(Globals.newbmp, 1);
}

// A strip longer than a JPEG side holds, though within the pixel limit, is taken at a length the
// files can store, so that a Save As keeps it.
TEST_F(PictureTest, AddGraphicTakesAStripLongerThanAFileHoldsShorterAndSaveAsKeepsIt)
{
    QImage strip(70'000, 10, QImage::Format_Indexed8);
    strip.setColorCount(1);
    strip.setColor(0, qRgb(10, 120, 200));
    strip.fill(0);
    const QString path = files.path("strip.png");
    ASSERT_TRUE(strip.save(path));

    DocumentOps::newkv();
    platform::DialogScript script;
    script.answerFile(path);
    script.answerMessage("Proportional");
    DocumentOps::Loadgraphic();
    ASSERT_EQ(Globals.newbmp, 1);
    EXPECT_EQ(Globals.Clipart.size(), QSize(platform::kMaxPictureSide, 9));

    const QString saved = files.path("strip.qz5");
    script.answerFile(saved);
    ASSERT_TRUE(DocumentOps::SaveKV());
    maker::resetGlobals();
    DocumentOps::newkv();
    script.answerFile(saved);
    DocumentOps::LoadKV();
    ASSERT_EQ(script.messages().size(), 1u) << "only the proportional question";
    EXPECT_EQ(Globals.newbmp, 1);
    EXPECT_EQ(Globals.Clipart.size(), QSize(platform::kMaxPictureSide, 9));
    EXPECT_NEAR(QColor(Globals.Clipart.pixel(30'000, 4)).blue(), 200, 4);
}

TEST_F(PictureTest, AddGraphicDialogStartsInClipArtThenAtTheLastPicture)
{
    const QString path = writePicture("first.png", Qt::blue);
    platform::DialogScript script;
    script.answerFile(path);
    script.answerMessage("Proportional");
    DocumentOps::Loadgraphic();
    script.answerFile("");
    DocumentOps::Loadgraphic();

    ASSERT_EQ(script.fileDialogs().size(), 2u);
    const platform::FileDialogSpec &first = script.fileDialogs()[0];
    EXPECT_EQ(first.title, "Open Graphic File");
    EXPECT_EQ(first.prompt, "Open a Graphic File, PICT, BMP, JPEG or GIF.");
    EXPECT_EQ(first.initialPath, QDir(QCoreApplication::applicationDirPath()).filePath("ClipArt"));
    EXPECT_EQ(script.fileDialogs()[1].initialPath, path);
}

TEST_F(PictureTest, CancelledOrRefusedAddGraphicChangesNothing)
{
    const QImage old(8, 8, QImage::Format_RGB32);
    auto setPuzzle = [&] {
        Globals.Clipart = old;
        Globals.newbmp = 0;
        Globals.applyshape = 1;
        Globals.gposition = 4;
        Globals.showgrid = true;
        Globals.grid(2, 2) = 2;
        Globals.letter(1, 1) = "~";
    };
    auto unchanged = [&](const char *what) {
        EXPECT_EQ(Globals.Clipart, old) << what;
        EXPECT_EQ(Globals.newbmp, 0) << what;
        EXPECT_EQ(Globals.applyshape, 1) << what;
        EXPECT_EQ(Globals.gposition, 4) << what;
        EXPECT_TRUE(Globals.showgrid) << what;
        EXPECT_EQ(Globals.grid(2, 2), 2) << what;
        EXPECT_EQ(Globals.letter(1, 1), "~") << what;
        EXPECT_FALSE(Globals.gsavecrossword) << what;
        EXPECT_FALSE(view.nographicselected) << what;
    };

    {
        setPuzzle();
        platform::DialogScript script;
        script.answerFile("");
        DocumentOps::Loadgraphic();
        unchanged("cancelled dialog");
        ASSERT_EQ(script.messages().size(), 1u) << "only the shape warning";
        EXPECT_TRUE(Globals.currentgdir.isEmpty());
    }
    {
        setPuzzle();
        const QString notAPicture = files.path("words.txt");
        QFile file(notAPicture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("CAT\nDOG\n");
        file.close();
        platform::DialogScript script;
        script.answerFile(notAPicture);
        DocumentOps::Loadgraphic();
        unchanged("not a picture");
        ASSERT_EQ(script.messages().size(), 2u);
        EXPECT_EQ(script.messages()[1].message, "Graphic Error");
        EXPECT_EQ(Globals.currentgdir, notAPicture);
    }
    {
        setPuzzle();
        platform::DialogScript script;
        script.answerMessage(platform::MessageAction);
        script.answerFile(writePicture("new.png", Qt::yellow));
        script.answerMessage(platform::MessageNone);
        DocumentOps::Loadgraphic();
        unchanged("question dismissed");
    }
}

TEST_F(PictureTest, RemoveGraphicKeepsTheWordsAndThePositionCode)
{
    {
        platform::DialogScript script;
        Globals.grid(3, 3) = 1;
        DocumentOps::removegraphic();
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_EQ(script.messages()[0].message, "There is no graphic to remove.");
        EXPECT_EQ(Globals.grid(3, 3), 1);
        EXPECT_FALSE(Globals.gsavecrossword);
    }

    Globals.Clipart = QImage(8, 8, QImage::Format_RGB32);
    Globals.newbmp = 1;
    Globals.gposition = 2;
    Globals.stretch = true;
    Globals.applyshape = 0;
    Globals.showgrid = false;
    Globals.letter(3, 3) = "A";
    Globals.totalwords = 1;
    Globals.grid.fill(1);
    view.nographicselected = true;

    DocumentOps::removegraphic();
    EXPECT_TRUE(Globals.Clipart.isNull());
    EXPECT_EQ(Globals.newbmp, 0);
    EXPECT_FALSE(view.nographicselected);
    EXPECT_TRUE(Globals.showgrid);
    EXPECT_TRUE(Globals.cansave);
    EXPECT_TRUE(Globals.gsavecrossword);
    EXPECT_EQ(Globals.grid(0, 0), 0);
    EXPECT_EQ(Globals.grid(25, 20), 0);
    EXPECT_EQ(Globals.letter(3, 3), "A");
    EXPECT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(Globals.gposition, 2);
    EXPECT_TRUE(Globals.stretch);
}

TEST_F(PictureTest, ReformatGraphicKeepsThePicture)
{
    QImage picture(12, 9, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    Globals.Clipart = picture;
    DocumentOps::ReformatGraphic();
    ASSERT_FALSE(Globals.Clipart.isNull());
    EXPECT_EQ(Globals.Clipart.size(), QSize(12, 9));
    EXPECT_EQ(Globals.Clipart.pixelColor(5, 5), QColor(10, 200, 30));

    Globals.Clipart = QImage();
    DocumentOps::ReformatGraphic();
    EXPECT_TRUE(Globals.Clipart.isNull());
}
