#include "maker/generator/ShapeApply.h"

#include "maker/model/DocumentOps.h"
#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "maker/model/ShapeFile.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"

namespace maker {

namespace {

// Each cell of the mask with its value, at the grid's (column, row).
template <typename Action>
void forEachCell(const GlobalsModule &g, Action action)
{
    for (int row = 1; row <= kMaxRows; ++row)
        for (int column = 1; column <= kMaxColumns; ++column)
            action(column, row, g.shapegrid(row, column));
}

} // namespace

bool applyShape(GlobalsModule &g)
{
    if (!shapeIsLargeEnough(g)) {
        platform::Dialogs::showSimpleMessage(
            QStringLiteral("Insufficient squares coloured in. It may not be possible to generate a Shape Puzzle"));
        return false;
    }

    platform::BusyCursor busy;
    g.applyshape = 1;
    // The mask is indexed (row, column), the grid (column, row). A cell never set (0) becomes a
    // free cell, as one inside the shape does.
    forEachCell(g, [&](int column, int row, int value) {
        g.grid(column, row) = value;
        g.setLetter(column, row, value == 1 ? QStringLiteral("~") : QString());
    });

    // A shape is drawn for the whole grid of the standard crossword, and a picture cannot stand
    // behind it.
    g.Puzzleshape = 1;
    g.worksheet = formats::PuzzleKind::Crossword;
    g.xzone = kMaxColumns;
    g.yzone = kMaxRows;
    DocumentOps::dropPicture(g);
    g.cansave = true;
    g.gsavecrossword = true;

    if (g.totalwords > 0) {
        g.resetwords();
        // The rebuild empties every letter before it places the words, none of them outside
        // the shape: the cells cut out are marked again.
        forEachCell(g, [&](int column, int row, int value) {
            if (value == 1)
                g.setLetter(column, row, QStringLiteral("~"));
        });
    }
    editorView().gridChanged();
    return true;
}

} // namespace maker
