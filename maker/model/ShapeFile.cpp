#include "maker/model/ShapeFile.h"

#include "maker/model/Globals.h"

#include "platform/TextFile.h"

#include <QFile>

#include <algorithm>

namespace maker {

namespace {

// A shape file is about a kilobyte. Reading stops long after the block it holds, so a large
// file dropped by mistake is not taken into memory whole.
constexpr qint64 kMostShapeFileBytesRead = 1024 * 1024;

template <typename Action>
void forEachMaskCell(Action action)
{
    for (int row = 1; row <= kMaxRows; ++row)
        for (int column = 1; column <= kMaxColumns; ++column)
            action(row, column);
}

// The selection follows the grid the editor's control last defined; a file read before the
// control holds the whole mask (or while it is being redefined) grows it to the mask's size.
void makeSelectionHoldTheMask(GlobalsModule &g)
{
    if (g.GridSelected.ubound1() < kMaxRows || g.GridSelected.ubound2() < kMaxColumns)
        g.GridSelected.redim(std::max(g.GridSelected.ubound1(), kMaxRows),
                             std::max(g.GridSelected.ubound2(), kMaxColumns));
}

} // namespace

int cellsInsideShape(const GlobalsModule &g)
{
    int cells = 0;
    forEachMaskCell([&](int row, int column) {
        if (g.shapegrid(row, column) == 2)
            ++cells;
    });
    return cells;
}

void clearShapeMask(GlobalsModule &g)
{
    makeSelectionHoldTheMask(g);
    forEachMaskCell([&](int row, int column) {
        g.shapegrid(row, column) = 1;
        g.GridSelected(row, column) = false;
    });
}

bool shapeIsLargeEnough(const GlobalsModule &g)
{
    return cellsInsideShape(g) > kMostCellsOfTooSmallAShape;
}

bool isShapeFileName(const QString &name)
{
    return name.endsWith(QLatin1String(".sqz"), Qt::CaseInsensitive);
}

bool readShapeFile(GlobalsModule &g, const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    platform::TextFileReader in(file.read(kMostShapeFileBytesRead), platform::TextEncoding::MacRoman);
    file.close();

    clearShapeMask(g);
    if (!in.atEnd()) {
        in.readLine(); // columns
        in.readLine(); // rows
        forEachMaskCell([&](int row, int column) {
            if (in.atEnd()) {
                g.shapegrid(row, column) = 0; // missing: not set, outside the shape
                return;
            }
            // Only 2 is inside; any other line, a number or not, is outside, as a save writes
            // it. The mask goes into the crossword's cells, which hold nothing else.
            const bool inside = in.readInt() == 2;
            g.shapegrid(row, column) = inside ? 2 : 1;
            g.GridSelected(row, column) = inside;
        });
    }
    g.Puzzleshape = 1;
    return true;
}

bool writeShapeFile(GlobalsModule &g, const QString &path)
{
    platform::TextFileWriter out(path, platform::TextEncoding::MacRoman);
    out.writeLine(QString::number(kMaxColumns));
    out.writeLine(QString::number(kMaxRows));
    // A cell not set since the puzzle was reset is outside the shape.
    forEachMaskCell([&](int row, int column) {
        out.writeLine(g.shapegrid(row, column) == 2 ? QStringLiteral("2") : QStringLiteral("1"));
    });
    if (out.commit())
        return true;
    g.MessageOkCancel(QStringLiteral("File Error"), QStringLiteral("The shape could not be saved: ") + out.errorString(),
                      QString());
    return false;
}

} // namespace maker
