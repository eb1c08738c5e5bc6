#pragma once
// The lines of the programs' puzzle files and the rules every reader holds their values to.

#include "platform/CheckedArray.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace platform {
class TextFileReader;
}

namespace formats {

// Thrown by FileLines when a file ends before its last line or holds a value out of range.
struct DamagedFile
{
};

// A value as one line: each line break becomes a blank, so that it cannot shift the lines
// after it.
QString oneLine(const QString &text);

// A word as a well-formed file holds it: at most kMaxWordLength characters, with no control
// character and no "~", which marks a cut-out cell.
bool isFileWord(QStringView word);
// A grid cell as a well-formed file holds it: empty, or one character that is no control
// character ("~" included: whether it may stand there depends on the cell's state).
bool isFileCell(QStringView cell);

// A placed-word record that lies inside a grid of columns x rows, running down (1) or across
// (2).
bool recordInsideGrid(const QString &word, int direction, int column, int row, int columns, int rows);
// The rule every file's answers (placed words) keep, each record already inside the grid: no
// answer is empty, each one's cells spell it (in either case; a cut-out cell holds no letter of
// a word), and no two of one direction start in one cell. Both programs number a cell only
// where it holds a letter and give it one entry per direction, so this is what it takes for
// every answer to have its own entry in the clue lists, and to be typed and marked.
bool answersFitTheirCells(const platform::Grid<QString> &letter, const platform::Array<QString> &list,
                          const platform::Array<int> &listd, const platform::Array<int> &listx,
                          const platform::Array<int> &listy, int count);

// A file's lines, decoded from Mac Roman; each read that the file cannot give throws DamagedFile.
//
// Older writers separated the lines instead of ending each one, so when the last value of such
// a file is empty (the picture flag of a file without a picture, say) the file ends with the
// terminator before it. That one missing last line reads as empty; a file that lacks more than
// that is cut short.
class FileLines
{
public:
    explicit FileLines(const QByteArray &bytes);
    ~FileLines();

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
    bool mayMissLastLine_ = false;
    bool lastLineMissing_ = false;
};

} // namespace formats
