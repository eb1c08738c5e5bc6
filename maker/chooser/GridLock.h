#pragma once
// The cell-grid control: a grid of equal cells in which a click selects or clears a cell and a
// drag from it paints the cells the pointer passes over. The shape editor holds one, 20 rows by
// 25 columns, on which the user draws a crossword's shape. Every cell the control touches is
// written into the editor's selection (Globals.GridSelected) and the shape mask
// (Globals.shapegrid: 2 selected, 1 cleared), both indexed (row, column).
//
// The control draws on a backing image of its own size: the grid, then what its owner paints
// over it (onPaint, through fillCell). paintEvent shows that image, and a click reads the colour
// under the pointer from it to decide whether the cell was selected.

#include "platform/Colour.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace maker {

struct GlobalsModule;

class GridLock : public QWidget
{
    Q_OBJECT

public:
    // A control on the shared state; its grid is 25 rows by 20 columns until its owner defines
    // the grid it needs.
    explicit GridLock(QWidget *parent = nullptr);
    explicit GridLock(GlobalsModule &state, QWidget *parent = nullptr);

    // Raised by every click and drag step on a cell inside the grid, before anything changes;
    // true leaves the cell alone.
    std::function<bool(int row, int column)> onCellClicked;
    // Raised at the end of every DrawGrid: the owner paints over the grid (fillCell).
    std::function<void()> onPaint;
    // Raised after a click or drag step changed the cell's selection.
    std::function<void(int row, int column)> onCellChanged;

    // The colour of a selected cell, and of a cleared cell and the grid's background.
    platform::Colour ColorOn;
    platform::Colour ColorOff;
    // Erase mode: every cell a click or drag touches is cleared.
    bool erase = false;
    // A drag step may select cells only while this is true.
    bool AllowDragging = false;

    int RowCount() const { return rowCount_; }
    int ColumnCount() const { return columnCount_; }
    // Never 0, however small the control: cell numbers divide by them.
    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }

    // Sets the grid's rows and columns, sizes the selection to them and draws the grid at once.
    // The selection is emptied: a caller that needs known cells writes them all afterwards.
    void DefineGrid(int rows, int columns);
    // Draws the grid on the backing image at the control's current size, then raises onPaint.
    void DrawGrid();
    // Fills the inside of a cell (its grid lines left standing) on the backing image.
    void fillCell(int row, int column, const platform::Colour &colour);

    // The row or column of a pixel: the coordinate divided by the cell size, rounded up, so a
    // grid line belongs to the cell before it; 1 for every coordinate up to one cell size,
    // negative ones included.
    int GetRowFromY(int y) const;
    int GetColumnFromX(int x) const;

    // The backing image the control shows.
    const QImage &surface() const { return surface_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Qt's implicit grab brings the moves of a drag here while the button is held, also from
    // outside the control.
    void mouseMoveEvent(QMouseEvent *event) override;

    // Applies a click (dragging false) or a drag step to the cell under (x, y).
    void TrackClick(int x, int y, bool dragging);

    int LastClickX = 0;
    int LastClickY = 0;
    // Whether the last click selected its cell; the drag steps after it repeat it.
    bool LastClickedCellSetting = false;

private:
    bool selectedAt(int row, int column) const;

    GlobalsModule &state_;
    int rowCount_ = 0;
    int columnCount_ = 0;
    int cellWidth_ = 1;
    int cellHeight_ = 1;
    QImage surface_;
};

} // namespace maker
