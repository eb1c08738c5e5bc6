#pragma once
// What the document, player-file and older-document code share: the dialogs' starting places
// and filters, the window title, the rule every writer follows for a line, and the picture as
// the files store it.

#include "platform/CheckedArray.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace platform {
class TextFileReader;
class TextFileWriter;
}

namespace maker {

struct GlobalsModule;

// "Crossword Zantor V5 - " followed by the document's name.
QString documentWindowTitle(const QString &fileName);

// The user's "Documents" folder.
QString documentsFolder();
// Where a document dialog starts: the file last chosen in one, else "Documents".
QString documentDialogStart();

// The open and save dialogs' filters of the two registered types.
QString crosswordsFilter();
QString playerFileFilter();

// A ".qzp" file is a player file whatever its first line says: a player file 5 or 6 columns
// wide starts like a layout 5 or 6 document.
bool isPlayerFileName(const QString &path);

// A value as one line: each line break becomes a blank, so that it cannot shift the lines
// after it.
QString oneLine(const QString &text);

// The picture block's image, when the puzzle has a picture to store (its flag is 1 and there is
// a picture): the puzzle's picture becomes its rendering into plain pixels, as the files hold
// it, and its JPEG bytes are the image. Empty when there is nothing to store; a picture that
// cannot be rendered is kept as it was and not stored.
QByteArray pictureBlockImage(GlobalsModule &g);
// The picture block after the picture flag's line: the marker "*BMP*", then the image; nothing
// for an empty image.
void writePictureBlock(platform::TextFileWriter &out, const QByteArray &image);

// The bytes of the picture block's image: everything after the first "*BMP*" (any letter
// case); empty when there is no marker.
QByteArray bytesAfterPictureMarker(const QByteArray &rest);

// The part that documents and player files share: every cell's letter and solver's letter
// (empty in a player file, which starts unsolved), every cell's state, then a record of five
// lines per placed word.
void writeCellsAndPlacedWords(platform::TextFileWriter &out, const GlobalsModule &g, bool withSolverLetters);

// Thrown by DocumentLines when a file ends before its last line or holds a value out of range.
struct DamagedFile
{
};

// The longest word a file can hold: a word must fit the widest grid.
constexpr int kMaxWordLength = 25;
// The picture positions: 0 behind the whole grid, 1-5 the corners and the centre, 6 one of
// those at random.
constexpr int kMaxPicturePosition = 6;

// A word as a well-formed file holds it: at most kMaxWordLength characters, with no control
// character and no "~", which marks a cut-out cell.
bool isFileWord(QStringView word);
// A grid cell as a well-formed file holds it: empty, or one character that is no control
// character ("~" included: whether it may stand there depends on the cell's state).
bool isFileCell(QStringView cell);

// A placed-word record that lies inside a grid of columns x rows, running down (1) or across
// (2).
bool recordInsideGrid(const QString &word, int direction, int column, int row, int columns, int rows);
// True when every letter of a placed word is the letter of its cell (in either case); a cut-out
// cell holds no letter of a word. The record must lie inside the grid.
bool recordMatchesCells(const platform::Grid<QString> &letter, const QString &word, int direction, int column,
                        int row);

// A document's lines, decoded from Mac Roman, for the readers.
//
// Older writers separated the lines instead of ending each one, so when the last value of such
// a file is empty (an empty last grid cell, say) the file ends with the terminator before it.
// That one missing last line reads as empty; a file that lacks more than that is cut short.
class DocumentLines
{
public:
    explicit DocumentLines(const QByteArray &bytes);
    ~DocumentLines();

    QString text();
    int number();
    // A number that must lie within low..high.
    int numberWithin(int low, int high);
    // A line that must be a word (isFileWord); checked before anything else is done with it.
    QString word();
    // A line that must be a grid cell (isFileCell).
    QString cell();
    // The raw bytes after the last line read (the picture block).
    QByteArray rest();

private:
    std::unique_ptr<platform::TextFileReader> in_;
    bool endsWithTerminator_ = false;
    bool lastLineMissing_ = false;
};

// The save failure message of documents and player files.
void showSaveError();

} // namespace maker
