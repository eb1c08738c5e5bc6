#pragma once
// The shape of a crossword: the mask of 20 rows by 25 columns (Globals.shapegrid, indexed
// (row, column): 2 inside, 1 outside, 0 not set) and the file that keeps it.
//
// A shape file is 502 lines: the mask's columns ("25") and rows ("20"), then one cell a line,
// row by row, "2" inside and "1" for every other cell. It is read as one block: the first two
// lines are ignored, a line holding 2 is inside and every other line (another number, or none)
// gives 1, outside, so the mask holds only what the crossword's cells can; a missing line gives
// 0 (not set, outside the shape), and whatever follows the 502nd line is ignored, so a
// trailing empty line does not empty the mask.

#include <QString>

namespace maker {

struct GlobalsModule;

// Every cell of the mask of g outside the shape (1), and none selected in the shape editor.
void clearShapeMask(GlobalsModule &g);

// The cells inside the mask of g (value 2).
int cellsInsideShape(const GlobalsModule &g);

// A shape with this many cells inside or fewer leaves too little room to place words in it.
constexpr int kMostCellsOfTooSmallAShape = 100;
bool shapeIsLargeEnough(const GlobalsModule &g);

// Whether a file dropped on the shape editor is a shape file. This platform keeps no Mac file
// types, so the name decides: it ends in ".sqz", in any letter case.
bool isShapeFileName(const QString &name);

// Reads the shape file at path into the mask of g and the shape editor's selection
// (GridSelected, true exactly at the cells inside), and sets Puzzleshape. A file that cannot be
// read changes nothing and answers false; the caller decides what to tell the user.
[[nodiscard]] bool readShapeFile(GlobalsModule &g, const QString &path);

// Writes the mask of g to path. The old file is replaced only once the whole new one is
// written; a failure shows "File Error" and answers false.
bool writeShapeFile(GlobalsModule &g, const QString &path);

} // namespace maker
