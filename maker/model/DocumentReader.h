#pragma once
// Reading crossword documents (layouts "6" and "5") and player files. A file is read and checked
// whole before anything of the open puzzle changes, so a refused or damaged file leaves the
// puzzle as it was; OpenKV and DocumentOps::LoadKV then put what was read into Globals.

#include "formats/PuzzleFile.h"

#include <QByteArray>

namespace maker {

// Read: the file holds the result; RefusedKind: a layout 5 or player file of a puzzle kind it
// may not hold; Damaged: a size, count or value outside what the puzzle holds, or the file ends
// early.
using DocumentReadResult = formats::ReadResult;

// Reads the bytes of a document or player file as the maker takes them: the entered words in
// capitals, and in a file without a clue block (a layout 5 document, a player file) each
// answer's clue is its entered word's; a player file's answers are its entered words.
// playerFile: the file's name says it is a player file; otherwise the first line names the
// document's layout, and a file whose first line names none is read as a player file.
// currentNewbmp is the puzzle's own picture flag, which decides whether the picture is read
// when the file's flag line leaves it unchanged.
DocumentReadResult readCrosswordFile(const QByteArray &bytes, bool playerFile, int currentNewbmp);

} // namespace maker
