#include "maker/chooser/GridLock.h"

#include "maker/model/Globals.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace maker {

namespace {

// The control lies on the shape editor's white rectangle, which shows right of and below the
// grid.
const QColor kBackground = Qt::white;

// The cell of a pixel, counting from 1: the cell size divides the coordinate, rounded up.
int cellOfCoordinate(int coordinate, int cellSize)
{
    if (coordinate <= cellSize)
        return 1;
    if (coordinate % cellSize == 0)
        return coordinate / cellSize;
    return static_cast<int>(static_cast<double>(coordinate) / cellSize + 1);
}

// The cell a drag compares with the mouse-down cell: the coordinate's whole quotient, plus 1
// when the division leaves a remainder.
int dragCell(int coordinate, int cellSize)
{
    return coordinate / cellSize + (coordinate % cellSize != 0 ? 1 : 0);
}

// The cell size for a length divided among count cells: the fraction dropped, and at least one
// pixel.
int cellSize(int length, int count)
{
    return std::max(1, static_cast<int>(static_cast<double>(length) / std::max(1, count)));
}

} // namespace

GridLock::GridLock(QWidget *parent) : GridLock(Globals, parent) {}

GridLock::GridLock(GlobalsModule &state, QWidget *parent) : QWidget(parent), state_(state)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    AllowDragging = true;
    DefineGrid(25, 20);
}

void GridLock::DefineGrid(int rows, int columns)
{
    rowCount_ = rows;
    columnCount_ = columns;
    state_.GridSelected.redim(rows, columns);
    DrawGrid();
    update();
}

void GridLock::DrawGrid()
{
    if (surface_.size() != size())
        surface_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    surface_.fill(kBackground);
    cellWidth_ = cellSize(width(), columnCount_);
    cellHeight_ = cellSize(height(), rowCount_);
    const int gridWidth = columnCount_ * cellWidth_;
    const int gridHeight = rowCount_ * cellHeight_;

    {
        QPainter painter(&surface_);
        painter.fillRect(0, 0, gridWidth, gridHeight, ColorOff.toQColor());
        painter.setPen(Qt::black);
        // The frame covers the grid's first and last pixels; the lines stand at each cell's far
        // edge.
        painter.drawRect(0, 0, gridWidth - 1, gridHeight - 1);
        for (int k = 1; k <= columnCount_; ++k)
            painter.drawLine(k * cellWidth_, 0, k * cellWidth_, gridHeight);
        for (int k = 1; k <= rowCount_; ++k)
            painter.drawLine(0, k * cellHeight_, gridWidth, k * cellHeight_);
    }
    for (int row = 1; row <= rowCount_; ++row)
        for (int column = 1; column <= columnCount_; ++column)
            if (selectedAt(row, column))
                fillCell(row, column, ColorOn);

    if (onPaint)
        onPaint();
}

void GridLock::fillCell(int row, int column, const platform::Colour &colour)
{
    QPainter painter(&surface_);
    painter.fillRect((column - 1) * cellWidth_ + 1, (row - 1) * cellHeight_ + 1, cellWidth_ - 1, cellHeight_ - 1,
                     colour.toQColor());
}

int GridLock::GetRowFromY(int y) const
{
    return cellOfCoordinate(y, cellHeight_);
}

int GridLock::GetColumnFromX(int x) const
{
    return cellOfCoordinate(x, cellWidth_);
}

bool GridLock::selectedAt(int row, int column) const
{
    const platform::Grid<bool> &selected = state_.GridSelected;
    return row <= selected.ubound1() && column <= selected.ubound2() && selected(row, column);
}

void GridLock::paintEvent(QPaintEvent *)
{
    DrawGrid();
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
}

void GridLock::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    DrawGrid();
}

void GridLock::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    LastClickX = at.x();
    LastClickY = at.y();
    TrackClick(at.x(), at.y(), false);
}

void GridLock::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // Within the mouse-down cell a drag does nothing: the click has dealt with it.
    const QPoint at = event->position().toPoint();
    if (dragCell(LastClickX, cellWidth_) != dragCell(at.x(), cellWidth_)
        || dragCell(LastClickY, cellHeight_) != dragCell(at.y(), cellHeight_))
        TrackClick(at.x(), at.y(), true);
}

void GridLock::TrackClick(int x, int y, bool dragging)
{
    // Nothing right of or below the grid; left of or above it counts as the first column or row.
    if (x >= columnCount_ * cellWidth_ || y >= rowCount_ * cellHeight_)
        return;
    const int column = GetColumnFromX(x);
    const int row = GetRowFromY(y);
    if (onCellClicked && onCellClicked(row, column))
        return;

    bool selects = AllowDragging && LastClickedCellSetting;
    if (!dragging) {
        // A cell showing the selected colour is taken as selected, so the click clears it; a
        // grid line is not, so a click on one selects the cell before it.
        const bool showsOn = surface_.valid(x, y) && surface_.pixelColor(x, y) == ColorOn.toQColor();
        selects = !showsOn;
        LastClickedCellSetting = selects;
    }

    const bool wasSelected = state_.GridSelected(row, column);
    const bool nowSelected = selects && !erase;
    state_.GridSelected(row, column) = nowSelected;
    state_.shapegrid(row, column) = nowSelected ? 2 : 1;
    if (nowSelected != wasSelected && onCellChanged)
        onCellChanged(row, column);

    // The cell shows what the arrays now hold.
    fillCell(row, column, nowSelected ? ColorOn : ColorOff);
    update();
}

} // namespace maker
