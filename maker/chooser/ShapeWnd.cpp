#include "maker/chooser/ShapeWnd.h"

#include "maker/chooser/GridLock.h"
#include "maker/generator/ShapeApply.h"
#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"
#include "maker/model/ShapeFile.h"
#include "maker/render/EditorRenderers.h"
#include "platform/Dialogs.h"
#include "platform/DroppedFile.h"
#include "platform/FileTypes.h"
#include "platform/SingleInstance.h"
#include "platform/widgets/ControlKit.h"
#include "platform/widgets/ResizingKit.h"
#include "platform/widgets/RoundRectangle.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace maker {

namespace {

const platform::Colour kColorOn{24, 34, 205};
const platform::Colour kColorOff{93, 186, 202};

// Where the shapes the maker ships lie, and where the user's are kept.
QString shapesFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Shapes"));
}

platform::FileDialogSpec shapeDialog(platform::FileDialogSpec::Kind kind, const QString &title)
{
    platform::FileDialogSpec spec;
    spec.kind = kind;
    spec.title = title;
    spec.initialPath = shapesFolder();
    spec.filter = platform::FileTypes::instance().nameFilter({QStringLiteral("Shape")});
    return spec;
}

using platform::firstDroppedFile;

// Only shape files are taken. The canvas takes no drops, so Qt hands those over it to the
// window, which handles both alike.
void takeShapeFilesOnly(QDragMoveEvent *event)
{
    if (isShapeFileName(firstDroppedFile(event->mimeData())))
        event->acceptProposedAction();
    else
        event->ignore();
}

} // namespace

ShapeWnd *ShapeWnd::instance(QWidget *parent)
{
    return platform::SingleInstance<ShapeWnd>::get([parent] { return new ShapeWnd(parent); });
}

ShapeWnd::ShapeWnd(QWidget *parent) : QDialog(parent)
{
    // Deleted later, never at once: Close and Apply close the window from their own handlers.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    anchorControls();
    Canvas1_Open();
}

void ShapeWnd::Layout()
{
    setWindowTitle(QStringLiteral("Crossword Shape Creator"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setMinimumSize(403, 403);
    setMaximumSize(580, 500);
    resize(580, 500);
    setAcceptDrops(true);
}

void ShapeWnd::CreateControls()
{
    const QFont arial = platform::kit::arialFont(12);

    Rectangle1 = new platform::RoundRectangle(this);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    Rectangle1->setGeometry(14, 14, 553, 398);
    Rectangle1->setFillColour(Qt::white);
    Rectangle1->setBorderColour(Qt::black);
    Rectangle1->setBorderWidth(2);
    Rectangle1->setCornerSize(QSize(0, 0));

    Canvas1 = new GridLock(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(14, 14, 552, 397);
    Canvas1->setFocusPolicy(Qt::StrongFocus);

    ApplyButton = platform::kit::button(this, "ApplyButton", QStringLiteral("Apply"), QRect(491, 460, 69, 24), arial);
    // Return applies; Escape (the dialog's reject) closes.
    ApplyButton->setDefault(true);
    CancelBtn = platform::kit::button(this, "CancelBtn", QStringLiteral("Close"), QRect(405, 460, 69, 24), arial);
    ColourButton = platform::kit::button(this, "ColourButton", QStringLiteral("Blue"), QRect(319, 460, 69, 24), arial);
    ClearBtn = platform::kit::button(this, "ClearBtn", QStringLiteral("Clear"), QRect(319, 428, 69, 24), arial);
    LoadBtn = platform::kit::button(this, "LoadBtn", QStringLiteral("Open"), QRect(405, 428, 69, 24), arial);
    SaveBtn = platform::kit::button(this, "SaveBtn", QStringLiteral("Save"), QRect(491, 428, 69, 24), arial);

    StaticText2 = platform::kit::label(this, "StaticText2",
                                       QStringLiteral("Shape crosswords require a full 25x20 grid. It is better to have "
                                                      "a mostly filled in shape so that you can fit more words in."),
                                       QRect(20, 428, 268, 52), arial, Qt::AlignLeft | Qt::AlignTop, true);
    StaticText2->setTextFormat(Qt::PlainText);

    QWidget *order[] = {Canvas1, ApplyButton, CancelBtn, ColourButton, ClearBtn, LoadBtn, SaveBtn};
    for (size_t k = 1; k < std::size(order); ++k)
        setTabOrder(order[k - 1], order[k]);

    connect(ApplyButton, &QPushButton::clicked, this, &ShapeWnd::ApplyButton_Action);
    connect(CancelBtn, &QPushButton::clicked, this, &ShapeWnd::CancelBtn_Action);
    connect(ColourButton, &QPushButton::clicked, this, &ShapeWnd::ColourButton_Action);
    connect(ClearBtn, &QPushButton::clicked, this, &ShapeWnd::ClearBtn_Action);
    connect(LoadBtn, &QPushButton::clicked, this, &ShapeWnd::LoadBtn_Action);
    connect(SaveBtn, &QPushButton::clicked, this, &ShapeWnd::SaveBtn_Action);
}

// The grid and its frame grow and shrink with the window; the buttons stay in the lower right
// corner, and the note below the grid widens with the window beside them.
void ShapeWnd::anchorControls()
{
    myID = platform::InitWin(this, Qt::RightEdge | Qt::BottomEdge);
    const Qt::Edges allEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
    platform::SetAnchors(myID, Rectangle1, allEdges);
    platform::SetAnchors(myID, Canvas1, allEdges);
    platform::SetAnchors(myID, StaticText2, Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
}

void ShapeWnd::Canvas1_Open()
{
    Canvas1->ColorOn = kColorOn;
    Canvas1->ColorOff = kColorOff;
    // Every click and drag step is the control's to apply.
    Canvas1->onCellClicked = [](int, int) { return false; };
    Canvas1->onPaint = [this] { Canvas1_Paint(); };
    Canvas1->DefineGrid(kMaxRows, kMaxColumns);
}

void ShapeWnd::Canvas1_Paint()
{
    for (int row = 1; row <= kMaxRows; ++row) {
        for (int column = 1; column <= kMaxColumns; ++column)
            Canvas1->fillCell(row, column, Globals.shapegrid(row, column) == 2 ? kColorOn : kColorOff);
    }
}

void ShapeWnd::ApplyButton_Action()
{
    if (!applyShape(Globals))
        return;
    close();
    EditorRenderers::highlightword();
}

void ShapeWnd::CancelBtn_Action()
{
    close();
}

void ShapeWnd::ColourButton_Action()
{
    Canvas1->erase = !Canvas1->erase;
    ColourButton->setText(Canvas1->erase ? QStringLiteral("Green") : QStringLiteral("Blue"));
}

void ShapeWnd::redefineGrid()
{
    const int rows = Canvas1->RowCount();
    const int columns = Canvas1->ColumnCount();
    Canvas1->DefineGrid(1, 1);
    Canvas1->DefineGrid(rows, columns);
}

void ShapeWnd::ClearBtn_Action()
{
    redefineGrid();
    Globals.applyshape = 0;
    clearShapeMask(Globals);
    Canvas1->update();
}

void ShapeWnd::LoadBtn_Action()
{
    redefineGrid();
    Canvas1->update();
    Loadshape();
}

void ShapeWnd::SaveBtn_Action()
{
    platform::FileDialogSpec spec = shapeDialog(platform::FileDialogSpec::Save, QStringLiteral("Shape Save"));
    spec.prompt = QStringLiteral("Save Your Crossword Shape Here");
    spec.suggestedName = QStringLiteral("Untitled.sqz");
    const QString path = platform::Dialogs::getSaveFile(spec);
    if (path.isEmpty())
        return;
    // A failure is reported there, and the old file stays whole.
    writeShapeFile(Globals, path);
}

void ShapeWnd::Loadshape()
{
    const QString path =
        platform::Dialogs::getOpenFile(shapeDialog(platform::FileDialogSpec::Open, QStringLiteral("Open Shape File")));
    if (path.isEmpty()) {
        Canvas1->update();
        return;
    }
    LaunchShape(path);
}

void ShapeWnd::LaunchShape(const QString &path)
{
    // A file that cannot be read leaves the mask as it was, and the editor shows it.
    (void)readShapeFile(Globals, path);
    Canvas1->update();
}

void ShapeWnd::DropObject(const QString &path)
{
    if (!isShapeFileName(path))
        return;
    // The drop starts a new puzzle for the shape: unsaved changes are asked about first, and
    // Cancel, or a save that did not happen, keeps the puzzle and abandons the drop.
    if (!Globals.askToSaveChanges(GlobalsModule::SaveOccasion::ReplacingAnyChange))
        return;
    DocumentOps::newkv();
    LaunchShape(path);
}

void ShapeWnd::done(int result)
{
    closed_ = true;
    QDialog::done(result);
}

void ShapeWnd::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    platform::ResizeWindow(myID, this, false);
}

void ShapeWnd::dragEnterEvent(QDragEnterEvent *event)
{
    takeShapeFilesOnly(event);
}

void ShapeWnd::dragMoveEvent(QDragMoveEvent *event)
{
    takeShapeFilesOnly(event);
}

void ShapeWnd::dropEvent(QDropEvent *event)
{
    const QString path = firstDroppedFile(event->mimeData());
    if (!isShapeFileName(path)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    DropObject(path);
}

} // namespace maker
