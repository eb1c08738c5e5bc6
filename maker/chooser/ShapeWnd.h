#pragma once
// "Crossword Shape Creator": the user draws a crossword's shape on the cell-grid control, 20 rows
// by 25 columns, keeps it in shape files and applies it to the crossword. The mask lives in
// Globals.shapegrid for the whole run, so the editor shows the last one each time it opens.
// Shown plain beside the editor window; Close, the close box and a successful Apply close it
// for good, and the next opening makes a fresh window in draw mode.

#include <QDialog>

class QLabel;
class QPushButton;

namespace platform {
class RoundRectangle;
}

namespace maker {

class GridLock;

class ShapeWnd : public QDialog
{
    Q_OBJECT

public:
    // The window while it is open, else a new one over parent.
    static ShapeWnd *instance(QWidget *parent = nullptr);
    // Closed (its deletion may be pending): the accessor then makes a new window.
    bool isClosed() const { return closed_; }

    // The grid's colours and size, once the control has opened.
    void Canvas1_Open();
    // Paints every cell from the mask, over what the control drew.
    void Canvas1_Paint();
    // Applies the mask to the crossword and closes; a mask too small is refused and the window
    // stays open.
    void ApplyButton_Action();
    void CancelBtn_Action();
    // Switches between drawing (caption "Blue") and erasing (caption "Green").
    void ColourButton_Action();
    // Every cell outside the shape, and no shape applied any more; the crossword keeps its cells.
    void ClearBtn_Action();
    void LoadBtn_Action();
    // Writes the mask to a shape file the user chooses.
    void SaveBtn_Action();
    // Asks for a shape file and reads it.
    void Loadshape();
    // Reads the shape file at path into the mask and shows it; a file that cannot be read is
    // ignored.
    void LaunchShape(const QString &path);
    // A file dropped on the window or its canvas: a shape file replaces the puzzle with an empty
    // one, once the user has had the chance to save it, and is read; anything else is ignored.
    void DropObject(const QString &path);

    platform::RoundRectangle *Rectangle1 = nullptr;
    GridLock *Canvas1 = nullptr;
    QPushButton *ApplyButton = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *ColourButton = nullptr;
    QPushButton *ClearBtn = nullptr;
    QPushButton *LoadBtn = nullptr;
    QPushButton *SaveBtn = nullptr;
    QLabel *StaticText2 = nullptr;

protected:
    explicit ShapeWnd(QWidget *parent);

    void Layout();
    void CreateControls();
    void anchorControls();
    // The control's grid redefined at its size: emptied, then drawn again.
    void redefineGrid();

    // Every way of closing (the buttons, Escape, the close box) ends here.
    void done(int result) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    int myID = 0;
    bool closed_ = false;
};

} // namespace maker
