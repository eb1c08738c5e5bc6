#pragma once
// What the document, player-file and older-document code share: the dialogs' starting places
// and filters, the window title, the rule every writer follows for a line, and the puzzle as
// the files store it.

#include "formats/FileLines.h"
#include "formats/PuzzleFile.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace maker {

struct GlobalsModule;

// "Crossword Zantor V5 - " followed by the document's name.
QString documentWindowTitle(const QString &fileName);

// The user's "Documents" folder.
QString documentsFolder();
// Where a document dialog starts: the file last chosen in one (g.currentdir), else "Documents".
QString documentDialogStart(const GlobalsModule &g);
// The same for the shared state, for the document and word-list commands.
QString documentDialogStart();

// The open and save dialogs' filters of the registered types: documents, player files, and the
// plain text of word lists, clue files and dictionaries.
QString crosswordsFilter();
QString playerFileFilter();
QString textPlainFilter();

// A ".qzp" file is a player file whatever its first line says: a player file 5 or 6 columns
// wide starts like a layout 5 or 6 document.
bool isPlayerFileName(const QString &path);

// A value as one line (the files' rule, which the maker's other text files follow too).
using formats::oneLine;
using formats::kMaxPicturePosition;

// The picture block's image, when the puzzle has a picture to store (its flag is 1 and there is
// a picture): the puzzle's picture becomes its rendering into plain pixels, as the files hold
// it, and its JPEG bytes are the image. Empty when there is nothing to store; a picture that
// cannot be rendered is kept as it was and not stored.
QByteArray pictureBlockImage(GlobalsModule &g);

// The puzzle as a file of the layout (a player file, or the layout-6 document), to be written.
// Takes the picture's rendering into plain pixels (pictureBlockImage). nullopt when the puzzle
// has a picture that cannot be stored: a file written without it would lose it.
std::optional<formats::PuzzleFile> puzzleFileOf(GlobalsModule &g, formats::Layout layout);

// Writes the puzzle as a file of the layout at path, under the busy cursor. On failure the file
// that was there stays as it was, the user is told why, and the answer is false. A text holding
// characters the file cannot store would be saved with "?" in their place: the user is told which
// texts first, and may decline (nothing is written, the answer is false). Words never hold such
// characters (the word rule leaves them out); a clue, the title or the instructions may.
bool savePuzzleFile(GlobalsModule &g, const QString &path, formats::Layout layout);

} // namespace maker
