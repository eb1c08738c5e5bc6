// The cell-grid control on the shape editor's canvas of 552 x 397 pixels: which cell a point
// hits, clicks and drags in draw and erase mode, the veto, and what the cells show.
#include "maker/chooser/GridLock.h"
#include "maker/model/Globals.h"

#include "support/MakerTest.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

using maker::GridLock;
using maker::Globals;

namespace {

const platform::Colour kOn{24, 34, 205};
const platform::Colour kOff{93, 186, 202};

using Cell = std::pair<int, int>; // (row, column)

class GridLockTest : public testsupport::MakerTest
{
protected:
    GridLockTest()
    {
        grid->resize(552, 397);
        grid->ColorOn = kOn;
        grid->ColorOff = kOff;
        grid->onCellClicked = [this](int row, int column) {
            clicked.push_back({row, column});
            return vetoed.count({row, column}) > 0;
        };
        grid->onCellChanged = [this](int row, int column) { changed.push_back({row, column}); };
        grid->DefineGrid(20, 25);
        grid->show();
    }

    void click(int x, int y) { QTest::mouseClick(grid.get(), Qt::LeftButton, {}, QPoint(x, y)); }
    void drag(QPoint from, const std::vector<QPoint> &through)
    {
        QTest::mousePress(grid.get(), Qt::LeftButton, {}, from);
        for (const QPoint &point : through)
            QTest::mouseMove(grid.get(), point);
        QTest::mouseRelease(grid.get(), Qt::LeftButton, {}, through.empty() ? from : through.back());
    }
    // A point inside a cell.
    static QPoint in(int row, int column) { return QPoint((column - 1) * 22 + 11, (row - 1) * 19 + 9); }

    // The colour the cell's inside shows.
    platform::Colour shown(int row, int column) const
    {
        const QPoint p = in(row, column);
        return platform::Colour::fromQColor(grid->surface().pixelColor(p));
    }

    // The cells selected, in row order; each selected cell holds 2 in the mask, and no other does.
    std::vector<Cell> selectedCells() const
    {
        std::vector<Cell> cells;
        for (int row = 1; row <= 20; ++row) {
            for (int column = 1; column <= 25; ++column) {
                if (Globals.GridSelected(row, column))
                    cells.push_back({row, column});
                EXPECT_EQ(Globals.shapegrid(row, column) == 2, Globals.GridSelected(row, column))
                    << row << ", " << column;
            }
        }
        return cells;
    }

    std::unique_ptr<GridLock> grid = std::make_unique<GridLock>();
    std::vector<Cell> clicked;
    std::vector<Cell> changed;
    std::set<Cell> vetoed;
};

TEST_F(GridLockTest, APointHitsTheCellWhoseFarLinesItIsOn)
{
    EXPECT_EQ(grid->cellWidth(), 22);
    EXPECT_EQ(grid->cellHeight(), 19);
    EXPECT_EQ(Globals.GridSelected.ubound1(), 20);
    EXPECT_EQ(Globals.GridSelected.ubound2(), 25);

    const struct
    {
        QPoint point;
        Cell cell;
    } cases[] = {
        {{23, 20}, {2, 2}},   // the first pixels of the second cell
        {{22, 19}, {1, 1}},   // the lines right of and below the first cell
        {{0, 1}, {1, 1}},     // the frame
        {{549, 379}, {20, 25}},
        {{44, 200}, {11, 2}},
    };
    for (const auto &c : cases) {
        Globals.shapegrid.fill(1);
        grid->DefineGrid(20, 25);
        clicked.clear();
        click(c.point.x(), c.point.y());
        EXPECT_EQ(clicked, std::vector<Cell>{c.cell}) << c.point.x() << ", " << c.point.y();
        EXPECT_EQ(selectedCells(), std::vector<Cell>{c.cell}) << c.point.x() << ", " << c.point.y();
    }
}

TEST_F(GridLockTest, TheStripsRightOfAndBelowTheGridChangeNothing)
{
    Globals.shapegrid.fill(0);
    const std::vector<QPoint> strips{QPoint(550, 10), QPoint(10, 380), QPoint(551, 396)};
    for (const QPoint point : strips)
        click(point.x(), point.y());
    std::vector<QPoint> through{in(5, 6)};
    through.insert(through.end(), strips.begin(), strips.end());
    drag(in(5, 5), through);
    EXPECT_EQ(selectedCells(), (std::vector<Cell>{{5, 5}, {5, 6}}));
    EXPECT_EQ(clicked, (std::vector<Cell>{{5, 5}, {5, 6}}));
    EXPECT_EQ(Globals.shapegrid(1, 25), 0);
    EXPECT_EQ(Globals.shapegrid(20, 1), 0);
}

// In draw mode a click on a cell toggles it and its drag repeats what the click did; the cell
// always shows what the arrays hold.
TEST_F(GridLockTest, DrawModeClicksToggleAndDragsRepeatTheClick)
{
    click(in(3, 3).x(), in(3, 3).y());
    EXPECT_EQ(selectedCells(), (std::vector<Cell>{{3, 3}}));
    EXPECT_EQ(shown(3, 3), kOn);
    click(in(3, 3).x(), in(3, 3).y());
    EXPECT_EQ(selectedCells(), std::vector<Cell>{});
    EXPECT_EQ(Globals.shapegrid(3, 3), 1);
    EXPECT_EQ(shown(3, 3), kOff);
    EXPECT_EQ(changed, (std::vector<Cell>{{3, 3}, {3, 3}}));

    // A selected cell clicked on its grid line shows black there, so it stays selected.
    click(in(3, 3).x(), in(3, 3).y());
    changed.clear();
    click(66, 50);
    EXPECT_EQ(selectedCells(), (std::vector<Cell>{{3, 3}}));
    EXPECT_TRUE(changed.empty());

    // Across, down, back into the mouse-down cell and out past the left edge.
    drag(in(6, 2), {in(6, 3), in(6, 4), in(7, 4), in(6, 2), QPoint(-30, in(8, 1).y())});
    EXPECT_EQ(selectedCells(), (std::vector<Cell>{{3, 3}, {6, 2}, {6, 3}, {6, 4}, {7, 4}, {8, 1}}));
    for (const Cell &cell : selectedCells())
        EXPECT_EQ(shown(cell.first, cell.second), kOn) << cell.first << ", " << cell.second;

    // From a selected cell the drag clears.
    drag(in(6, 3), {in(6, 4), in(7, 4), in(7, 5)});
    EXPECT_EQ(selectedCells(), (std::vector<Cell>{{3, 3}, {6, 2}, {8, 1}}));
    for (const Cell &cell : std::vector<Cell>{{6, 3}, {6, 4}, {7, 4}, {7, 5}})
        EXPECT_EQ(shown(cell.first, cell.second), kOff) << cell.first << ", " << cell.second;
}

TEST_F(GridLockTest, EraseModeClearsEveryCellItTouches)
{
    drag(in(2, 2), {in(2, 3), in(2, 4)});
    grid->erase = true;
    changed.clear();
    click(in(2, 2).x(), in(2, 2).y());
    click(in(9, 9).x(), in(9, 9).y());
    EXPECT_EQ(selectedCells(), (std::vector<Cell>{{2, 3}, {2, 4}}));
    EXPECT_EQ(Globals.shapegrid(9, 9), 1);
    EXPECT_EQ(shown(2, 2), kOff);
    EXPECT_EQ(changed, (std::vector<Cell>{{2, 2}})); // only the cell that was selected changed

    drag(in(3, 3), {in(2, 3), in(2, 4)});
    EXPECT_EQ(selectedCells(), std::vector<Cell>{});
    EXPECT_EQ(shown(2, 4), kOff);
}

TEST_F(GridLockTest, AVetoedCellIsLeftAloneByClicksAndDrags)
{
    vetoed = {{4, 3}};
    click(in(4, 3).x(), in(4, 3).y());
    drag(in(4, 2), {in(4, 3), in(4, 4)});
    EXPECT_EQ(selectedCells(), (std::vector<Cell>{{4, 2}, {4, 4}}));
    EXPECT_EQ(shown(4, 3), kOff);
    EXPECT_EQ(changed, (std::vector<Cell>{{4, 2}, {4, 4}}));
    EXPECT_EQ(clicked, (std::vector<Cell>{{4, 3}, {4, 2}, {4, 3}, {4, 4}}));
}

// The owner paints the mask over the grid; a click then reads what the owner painted.
TEST_F(GridLockTest, TheOwnersPaintShowsAndDecidesTheNextClick)
{
    grid->onPaint = [this] {
        for (int row = 1; row <= 20; ++row)
            for (int column = 1; column <= 25; ++column)
                grid->fillCell(row, column, Globals.shapegrid(row, column) == 2 ? kOn : kOff);
    };
    Globals.shapegrid(5, 5) = 2;
    grid->DefineGrid(20, 25);
    EXPECT_EQ(shown(5, 5), kOn);
    EXPECT_FALSE(Globals.GridSelected(5, 5));

    click(in(5, 5).x(), in(5, 5).y());
    EXPECT_EQ(Globals.shapegrid(5, 5), 1);
    EXPECT_EQ(shown(5, 5), kOff);
}

// The cells follow the control's size, and stay at least a pixel on the smallest control.
TEST_F(GridLockTest, CellsFollowTheControlsSize)
{
    grid->resize(403 - 28, 403 - 103);
    EXPECT_EQ(grid->cellWidth(), 15);
    EXPECT_EQ(grid->cellHeight(), 15);
    click(16, 16);
    EXPECT_EQ(selectedCells(), (std::vector<Cell>{{2, 2}}));

    grid->resize(10, 5);
    EXPECT_EQ(grid->cellWidth(), 1);
    EXPECT_EQ(grid->cellHeight(), 1);
    grid->DefineGrid(0, 0);
    EXPECT_EQ(grid->cellWidth(), 10);
    EXPECT_EQ(grid->cellHeight(), 5);
}

} // namespace
