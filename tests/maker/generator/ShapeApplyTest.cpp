// Applying the shape editor's mask to the crossword: a mask too small is refused and changes
// nothing; otherwise the puzzle becomes a 25 x 20 standard crossword without its picture, cut
// out where the mask is outside, with its words placed again inside the shape.

#include "GeneratorFixture.h"

#include "maker/generator/ShapeApply.h"
#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"
#include "maker/model/ShapeFile.h"
#include "platform/Random.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using formats::PuzzleKind;
using maker::Globals;
using namespace generatortest;

namespace {

// Rows 4 to 13 and columns 6 to 15 inside (100 cells), and one cell more below them when asked;
// row 20 never set (0), every other cell outside.
void drawMask(bool oneCellMore)
{
    for (int row = 1; row <= 20; ++row) {
        for (int column = 1; column <= 25; ++column) {
            const bool inside = row >= 4 && row <= 13 && column >= 6 && column <= 15;
            Globals.shapegrid(row, column) = row == 20 ? 0 : inside ? 2 : 1;
        }
    }
    if (oneCellMore)
        Globals.shapegrid(14, 6) = 2;
}

class ShapeApply : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        platform::Random::seed(11);
        // A placed no-peeky crossword of 15 x 15 with a picture behind it.
        Globals.xzone = 15;
        Globals.yzone = 15;
        for (const char *word : {"HOUSE", "SHOE", "HORSE", "MOUSE", "ROSE", "STORE"})
            enterWord(QString::fromLatin1(word), QStringLiteral("Clue"));
        Globals.resetwords();
        ASSERT_GT(Globals.totalwords, 1);
        Globals.worksheet = PuzzleKind::NoPeeky;
        Globals.Clipart = QImage(30, 20, QImage::Format_RGB32);
        Globals.newbmp = 1;
        Globals.showgrid = false;
        view.nographicselected = true;
        Globals.gsavecrossword = false;
        dialogs.clear();
    }
};

TEST_F(ShapeApply, AMaskOfAHundredCellsIsRefusedAndChangesNothing)
{
    drawMask(false);
    ASSERT_EQ(maker::cellsInsideShape(Globals), 100);
    const maker::GlobalsModule before = Globals;

    EXPECT_FALSE(maker::applyShape(Globals));

    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].message,
              QStringLiteral("Insufficient squares coloured in. It may not be possible to generate a Shape Puzzle"));
    EXPECT_EQ(Globals.applyshape, 0);
    EXPECT_EQ(Globals.grid, before.grid);
    EXPECT_EQ(Globals.letter, before.letter);
    EXPECT_EQ(Globals.shapegrid, before.shapegrid);
    ASSERT_EQ(Globals.totalwords, before.totalwords);
    for (int i = 1; i <= Globals.totalwords; ++i)
        EXPECT_EQ(Globals.list(i), before.list(i));
    EXPECT_EQ(Globals.worksheet, PuzzleKind::NoPeeky);
    EXPECT_EQ(Globals.xzone, 15);
    EXPECT_FALSE(Globals.Clipart.isNull());
    EXPECT_TRUE(view.nographicselected);
    EXPECT_FALSE(Globals.gsavecrossword);
}

TEST_F(ShapeApply, AMaskOfAHundredAndOneCellsPlacesTheWordsInsideTheWholeGrid)
{
    drawMask(true);
    ASSERT_TRUE(maker::applyShape(Globals));

    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(Globals.applyshape, 1);
    EXPECT_EQ(Globals.Puzzleshape, 1);
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
    EXPECT_EQ(Globals.xzone, 25);
    EXPECT_EQ(Globals.yzone, 20);
    EXPECT_TRUE(Globals.Clipart.isNull());
    EXPECT_EQ(Globals.newbmp, 0);
    EXPECT_FALSE(view.nographicselected);
    EXPECT_TRUE(Globals.showgrid);
    EXPECT_TRUE(Globals.gsavecrossword);
    EXPECT_TRUE(Globals.cansave);

    // The grid holds the mask; "~" stands exactly where it is outside; a cell never set is free.
    for (int row = 1; row <= 20; ++row) {
        for (int column = 1; column <= 25; ++column) {
            const int mask = Globals.shapegrid(row, column);
            EXPECT_EQ(Globals.grid(column, row), mask) << row << ", " << column;
            EXPECT_EQ(Globals.letter(column, row) == QStringLiteral("~"), mask == 1) << row << ", " << column;
        }
    }

    // The words were placed again, every letter on a cell inside the shape.
    EXPECT_GE(Globals.totalwords, 2);
    expectGridConsistent();
    for (int i = 1; i <= Globals.totalwords; ++i) {
        for (int k = 0; k < Globals.list(i).length(); ++k) {
            const int x = Globals.listd(i) == 1 ? Globals.listx(i) : Globals.listx(i) + k;
            const int y = Globals.listd(i) == 1 ? Globals.listy(i) + k : Globals.listy(i);
            EXPECT_EQ(Globals.grid(x, y), 2) << Globals.list(i).toStdString() << " at " << x << "," << y;
        }
    }
}

TEST_F(ShapeApply, WithNoWordPlacedNothingIsPlaced)
{
    drawMask(true);
    Globals.ClearWords();
    Globals.totalwords = 0;

    ASSERT_TRUE(maker::applyShape(Globals));

    EXPECT_EQ(Globals.applyshape, 1);
    EXPECT_EQ(Globals.totalwords, 0);
    EXPECT_EQ(Globals.letter(10, 8), QString());
}

// Whatever numbers a shape file holds, the crossword made from it is saved and opened again:
// the mask keeps only what the crossword's cells can hold.
TEST_F(ShapeApply, AShapeFileOfAnyNumbersGivesACrosswordThatOpensAgain)
{
    // The upper half inside, the lower half a number of the table each.
    const char *others[] = {"0", "1", "2", "3", "-7", "99999999999", "x"};
    QByteArray bytes = "25\n20\n";
    for (int cell = 0; cell < 500; ++cell)
        bytes += QByteArray(cell < 250 ? "2" : others[cell % std::size(others)]) + '\n';
    testsupport::TempDir files;
    const QString shape = files.path(QStringLiteral("numbers.sqz"));
    QFile out(shape);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();

    ASSERT_TRUE(maker::readShapeFile(Globals, shape));
    ASSERT_TRUE(maker::applyShape(Globals));
    ASSERT_GT(Globals.totalwords, 1);
    for (int cell = 250; cell < 500; ++cell) {
        const int column = 1 + cell % 25;
        const int row = 1 + cell / 25;
        const bool inside = std::string(others[cell % std::size(others)]) == "2";
        EXPECT_EQ(Globals.grid(column, row), inside ? 2 : 1) << others[cell % std::size(others)];
    }
    const maker::GlobalsModule applied = Globals;

    const QString saved = files.path(QStringLiteral("shaped.qz5"));
    dialogs.answerFile(saved);
    ASSERT_TRUE(maker::DocumentOps::SaveKV());
    maker::resetGlobals();
    maker::DocumentOps::newkv();
    dialogs.clear();
    Globals.OpenKV(saved);

    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(Globals.savevolfile, saved);
    EXPECT_EQ(Globals.applyshape, 1);
    EXPECT_EQ(Globals.grid, applied.grid);
    EXPECT_EQ(Globals.totalwords, applied.totalwords);
    expectGridConsistent();
}

} // namespace
