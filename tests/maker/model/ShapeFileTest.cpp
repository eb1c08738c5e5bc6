// The shape file: its 502 lines, the one block a read takes, the drop-name test, a failed save,
// and the shapes the maker ships.
#include "maker/model/Globals.h"
#include "maker/model/ShapeFile.h"

#include "support/MakerTest.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using maker::Globals;

namespace {

class ShapeFileTest : public testsupport::MakerTest
{
protected:
    QString writeLines(const QStringList &lines, const QString &name = QStringLiteral("shape.sqz"))
    {
        const QString path = files.path(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        for (const QString &line : lines)
            file.write(line.toLatin1() + '\n');
        return path;
    }

    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The 500 cell lines of a mask, row by row, from a value per (row, column).
    template <typename Value>
    static QStringList cellLines(Value value)
    {
        QStringList lines;
        for (int row = 1; row <= 20; ++row)
            for (int column = 1; column <= 25; ++column)
                lines << QString::number(value(row, column));
        return lines;
    }

    static int diamond(int row, int column) { return std::abs(row - 10) + std::abs(column - 13) <= 9 ? 2 : 1; }

    // The mask and the selection as the diamond has them, with a 0 where the mask is missing.
    static ::testing::AssertionResult holdsDiamond(int cellsRead = 500)
    {
        int cell = 0;
        for (int row = 1; row <= 20; ++row) {
            for (int column = 1; column <= 25; ++column, ++cell) {
                const int expected = cell < cellsRead ? diamond(row, column) : 0;
                if (Globals.shapegrid(row, column) != expected || Globals.GridSelected(row, column) != (expected == 2))
                    return ::testing::AssertionFailure() << "cell (" << row << ", " << column << ") holds "
                                                         << Globals.shapegrid(row, column);
            }
        }
        return ::testing::AssertionSuccess();
    }

    testsupport::TempDir files;
};

TEST_F(ShapeFileTest, ASavedMaskReadsBackAndUnsetCellsAreSavedOutside)
{
    for (int row = 1; row <= 20; ++row)
        for (int column = 1; column <= 25; ++column)
            Globals.shapegrid(row, column) = diamond(row, column);
    Globals.shapegrid(1, 1) = 0; // a reset puzzle's cell
    Globals.shapegrid(20, 25) = 0;
    const QString path = files.path(QStringLiteral("Diamond.sqz"));
    ASSERT_TRUE(maker::writeShapeFile(Globals, path));

    const QList<QByteArray> lines = bytesOf(path).split('\n');
    ASSERT_EQ(lines.size(), 503); // 502 lines, each ended by LF
    EXPECT_EQ(lines[0], "25");
    EXPECT_EQ(lines[1], "20");
    EXPECT_EQ(lines[2], "1");
    EXPECT_EQ(lines[501], "1");
    EXPECT_TRUE(lines[502].isEmpty());

    const int inside = maker::cellsInsideShape(Globals);
    Globals = maker::GlobalsModule();
    ASSERT_TRUE(maker::readShapeFile(Globals, path));
    EXPECT_TRUE(holdsDiamond());
    EXPECT_EQ(maker::cellsInsideShape(Globals), inside);
    EXPECT_EQ(Globals.Puzzleshape, 1);
    EXPECT_TRUE(dialogs.messages().empty());
}

// The head's two lines say nothing a read needs; a file short of cells fills the rest with 0,
// outside the shape; lines after the block are ignored, so a trailing empty line keeps the mask.
TEST_F(ShapeFileTest, AReadTakesOneBlockAfterTwoIgnoredLines)
{
    const QStringList cells = cellLines(diamond);
    const struct
    {
        const char *name;
        QStringList lines;
        int cellsRead;
    } cases[] = {
        {"head of other numbers", QStringList{"7", "3"} + cells, 500},
        {"head of no numbers", QStringList{"", "shape"} + cells, 500},
        {"a trailing empty line", QStringList{"25", "20"} + cells + QStringList{""}, 500},
        {"a second block", QStringList{"25", "20"} + cells + QStringList{"25", "20", "1", "1"}, 500},
        {"a short file", QStringList{"25", "20"} + cells.mid(0, 137), 137},
        {"only the head", QStringList{"25", "20"}, 0},
    };
    for (const auto &c : cases) {
        Globals.shapegrid.fill(2);
        Globals.Puzzleshape = 0;
        ASSERT_TRUE(maker::readShapeFile(Globals, writeLines(c.lines))) << c.name;
        EXPECT_TRUE(holdsDiamond(c.cellsRead)) << c.name;
        EXPECT_EQ(Globals.Puzzleshape, 1) << c.name;
    }
}

// Only a 2 is inside; every other line is outside (1), as a save writes it, so the mask never
// holds a value the crossword's cells cannot.
TEST_F(ShapeFileTest, ALineOfTwoIsInsideAndAnyOtherLineOutside)
{
    const struct
    {
        const char *line;
        int cell;
    } cases[] = {{"0", 1}, {"1", 1}, {"2", 2}, {" 2.9 ", 2}, {"3", 1}, {"-7", 1}, {"99999999999", 1}, {"x", 1}, {"", 1}};
    QStringList cells = cellLines([](int, int) { return 2; });
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        cells[i] = QString::fromLatin1(cases[i].line);
    ASSERT_TRUE(maker::readShapeFile(Globals, writeLines(QStringList{"25", "20"} + cells)));
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        EXPECT_EQ(Globals.shapegrid(1, i + 1), cases[i].cell) << '"' << cases[i].line << '"';
        EXPECT_EQ(Globals.GridSelected(1, i + 1), cases[i].cell == 2) << '"' << cases[i].line << '"';
    }
    EXPECT_EQ(maker::cellsInsideShape(Globals), 500 - 7);
}

TEST_F(ShapeFileTest, AnEmptyFileIsAMaskAllOutsideAndAMissingOneChangesNothing)
{
    Globals.shapegrid(4, 5) = 2;
    ASSERT_FALSE(maker::readShapeFile(Globals, files.path(QStringLiteral("missing.sqz"))));
    ASSERT_FALSE(maker::readShapeFile(Globals, QString()));
    EXPECT_EQ(Globals.shapegrid(4, 5), 2);
    EXPECT_EQ(Globals.Puzzleshape, 0);

    ASSERT_TRUE(maker::readShapeFile(Globals, writeLines({})));
    EXPECT_EQ(Globals.shapegrid(4, 5), 1);
    EXPECT_EQ(Globals.shapegrid(20, 25), 1);
    EXPECT_EQ(maker::cellsInsideShape(Globals), 0);
    EXPECT_EQ(Globals.Puzzleshape, 1);
}

TEST_F(ShapeFileTest, AShapeNeedsMoreThanAHundredCellsInside)
{
    for (int cell = 0; cell < 100; ++cell)
        Globals.shapegrid(1 + cell / 25, 1 + cell % 25) = 2;
    EXPECT_FALSE(maker::shapeIsLargeEnough(Globals));
    Globals.shapegrid(20, 25) = 2;
    EXPECT_TRUE(maker::shapeIsLargeEnough(Globals));
}

TEST_F(ShapeFileTest, ADroppedFileIsAShapeByItsNameInAnyCase)
{
    for (const char *name : {"Heart.sqz", "HEART.SQZ", "/tmp/a b/heart.SqZ", ".sqz"})
        EXPECT_TRUE(maker::isShapeFileName(QString::fromLatin1(name))) << name;
    for (const char *name : {"Heart.sqz.txt", "Heart.sqzx", "Heartsqz", "Heart.qz5", ""})
        EXPECT_FALSE(maker::isShapeFileName(QString::fromLatin1(name))) << name;
}

TEST_F(ShapeFileTest, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    Globals.shapegrid.fill(2);
    EXPECT_FALSE(maker::writeShapeFile(Globals, files.path(QStringLiteral("no such folder/Shape.sqz"))));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().back().message, QStringLiteral("File Error"));

    const QString path = writeLines({"old"});
    bool saved = true;
    {
        testsupport::FileSizeLimit limit(100); // the shape's 1004 bytes do not fit
        saved = maker::writeShapeFile(Globals, path);
    }
    EXPECT_FALSE(saved);
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages().back().message, QStringLiteral("File Error"));
    EXPECT_EQ(bytesOf(path), QByteArray("old\n"));
}

// The shapes beside the maker: each a whole shape file with room for a crossword.
TEST_F(ShapeFileTest, EachShippedShapeIsLargeEnough)
{
    const QDir shipped(QStringLiteral(FIXTURES_DIR "/../../../../resources/Shapes"));
    const QStringList names = shipped.entryList(QDir::Files);
    EXPECT_GE(names.size(), 6);
    for (const QString &name : names) {
        EXPECT_TRUE(maker::isShapeFileName(name)) << name.toStdString();
        EXPECT_EQ(bytesOf(shipped.filePath(name)).count('\n'), 502) << name.toStdString();
        Globals = maker::GlobalsModule();
        ASSERT_TRUE(maker::readShapeFile(Globals, shipped.filePath(name))) << name.toStdString();
        EXPECT_TRUE(maker::shapeIsLargeEnough(Globals)) << name.toStdString();
    }
}

} // namespace
