#pragma once
// Reading a player file or a version-5 crossword document into a scratch puzzle. The whole
// file is read and checked before the caller changes anything, so a refused or damaged file
// leaves the open puzzle as it was.

#include "player/model/Globals.h"

#include "platform/CheckedArray.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace player {

enum class PuzzleLayout { PlayerFile, Version5 };

// What a puzzle file holds, named as the Globals fields it goes into.
struct PuzzleFile
{
    PuzzleLayout layout = PuzzleLayout::PlayerFile;
    int xzone = 0;
    int yzone = 0;
    int worksheet = 0;
    int direction = 0;
    int totalwords = 0;
    QString author;
    QString Puzzletitle;
    QString instructions;
    platform::Grid<QString> letter{kMaxColumns, kMaxRows};
    platform::Grid<QString> pletter{kMaxColumns, kMaxRows};
    platform::Grid<int> grid{kMaxColumns, kMaxRows};
    platform::Array<QString> list{kMaxWords};
    platform::Array<int> listd{kMaxWords};
    platform::Array<int> listx{kMaxWords};
    platform::Array<int> listy{kMaxWords};
    platform::Array<QString> clist{kMaxWords};
    QString Playerpassword;
    int gposition = 0;
    // The picture, when the file has one that decodes, and the JPEG bytes it came from.
    QImage Clipart;
    QByteArray ClipartJPEG;
};

struct PuzzleReadResult
{
    enum Status {
        Read,        // file holds the puzzle
        RefusedKind, // a puzzle kind above 11
        Refused,     // not a layout the player reads, a value outside what the puzzle holds, or
                     // the file ends before its picture line
    };
    Status status = Refused;
    PuzzleFile file;
};

// Reads the bytes of the file called fileName. The name chooses the layout: a ".qzp" is a
// player file, whose first line is its width; a ".qz5" or ".qzw" must be a version-5 document,
// whose first line is "5". Any other name is refused.
PuzzleReadResult readPuzzleFile(const QByteArray &bytes, const QString &fileName);

} // namespace player
