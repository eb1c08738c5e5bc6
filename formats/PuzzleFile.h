#pragma once
// The puzzle files both programs read and write, as one value: the player file, the version-5
// document the player opens, and the maker's own document (layout 6, the version-5 layout with
// a clue for every entered word). A file is read and checked whole into the value before a
// program changes anything, so a refused or damaged file leaves the open puzzle as it was; each
// program then maps the value to its own state, and its state to the value it writes.

#include "formats/Limits.h"
#include "formats/PuzzleKind.h"

#include "platform/CheckedArray.h"
#include "platform/PictureCodec.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace formats {

enum class Layout { PlayerFile, Version5, Version6 };

// What a puzzle file holds, named as the programs' state fields it comes from and goes into.
struct PuzzleFile
{
    Layout layout = Layout::PlayerFile;
    int xzone = 0;
    int yzone = 0;
    PuzzleKind kind = PuzzleKind::None;
    int direction = 0;
    int totalwords = 0;
    QString author;
    QString Puzzletitle;
    QString instructions;
    // A document's shape flag. A picture and a shape exclude each other, so a file with both is
    // read without the shape.
    int applyshape = 0;
    // A player file's shape line, which holds no shape: readers take it as 0.
    QString shapeName;
    // Each cell's letter ("~" a cut-out cell), the solver's letter and the state.
    platform::Grid<QString> letter{kMaxColumns, kMaxRows};
    platform::Grid<QString> pletter{kMaxColumns, kMaxRows};
    platform::Grid<int> grid{kMaxColumns, kMaxRows};
    // The shape's mask (row, column), as read from a shaped document.
    platform::Grid<int> shapegrid{kMaxRows, kMaxColumns};
    // The placed words (answers): word, direction (1 down, 2 across), first cell, clue.
    platform::Array<QString> list{kMaxWords};
    platform::Array<int> listd{kMaxWords};
    platform::Array<int> listx{kMaxWords};
    platform::Array<int> listy{kMaxWords};
    platform::Array<QString> clist{kMaxWords};
    // A document's entered words (with their clues in layout 6) and unused words, as stored.
    int wcnt = 0;
    platform::Array<QString> words{kMaxWords};
    platform::Array<QString> clues{kMaxWords};
    int ucnt = 0;
    platform::Array<QString> ulist{kMaxWords};
    QString Playerpassword;
    int gposition = 0;
    // What the picture flag line says, when it says it; a line of any other text leaves the
    // puzzle's own values. A picture the file promises but does not hold readably reads as no
    // picture. A document writes its flag from them, naming a picture only when its block follows.
    std::optional<int> newbmp;
    std::optional<bool> stretch;
    // True when the picture block was looked for; Clipart is then the picture found, or null.
    bool pictureRead = false;
    QImage Clipart;
    // The picture block's bytes: read, those of a picture that decodes; written, the block.
    QByteArray ClipartJPEG;
};

struct ReadResult
{
    enum Status {
        Read,        // file holds the puzzle
        RefusedKind, // a player file or version-5 document of a kind it may not hold: an older puzzle
        Damaged,     // not the layout, a value outside what the puzzle holds, or the file ends early
    };
    Status status = Damaged;
    PuzzleFile file;
};

// What a reader brings beside the bytes.
struct ReadRules
{
    // The open puzzle's picture flag, which decides whether the picture is read when the file's
    // flag line leaves it unchanged.
    int currentNewbmp = 0;
};

// The fields every layout holds the same way, taken from a program's puzzle, which names them as
// the value does; each program sets the rest as its files carry them. putSharedFields is the way
// back in: each grid and word array is replaced whole, so nothing of the puzzle before stays
// beside what the file holds.
template <typename Puzzle>
void takeSharedFields(PuzzleFile &f, const Puzzle &p)
{
    f.xzone = p.xzone;
    f.yzone = p.yzone;
    f.direction = p.direction;
    f.totalwords = p.totalwords;
    f.author = p.author;
    f.letter = p.letter;
    f.grid = p.grid;
    f.list = p.list;
    f.listd = p.listd;
    f.listx = p.listx;
    f.listy = p.listy;
    f.clist = p.clist;
    f.Playerpassword = p.Playerpassword;
    f.gposition = p.gposition;
}

template <typename Puzzle>
void putSharedFields(Puzzle &p, const PuzzleFile &f)
{
    p.xzone = f.xzone;
    p.yzone = f.yzone;
    p.direction = f.direction;
    p.totalwords = f.totalwords;
    p.author = f.author;
    p.letter = f.letter;
    p.grid = f.grid;
    p.list = f.list;
    p.listd = f.listd;
    p.listx = f.listx;
    p.listy = f.listy;
    p.clist = f.clist;
    p.Playerpassword = f.Playerpassword;
    p.gposition = f.gposition;
}

// The largest puzzle file either program reads: the largest picture it takes at 4 bytes a
// pixel (as much as an uncompressed picture, more than its JPEG at quality 100 takes), and
// 16 MB for the text of a full 25 x 20 puzzle with 200 words, their clues and the word lists,
// which is under 100 kB with clues of a line each and leaves room for clues of 20,000
// characters. A larger file is refused before it is read, so it cannot take the memory or the
// time of reading it whole.
inline constexpr qint64 kMaxPuzzleFileBytes = platform::kMaxPicturePixels * 4 + qint64(16) * 1024 * 1024;

// The bytes of the puzzle file at path, read whole; nullopt when it cannot be read or is larger
// than kMaxPuzzleFileBytes, which is found before its bytes are read.
std::optional<QByteArray> readPuzzleFileBytes(const QString &path);

// The layout a document's first line names: "5" or "6"; nothing for any other first line.
std::optional<Layout> documentLayout(const QByteArray &bytes);

// Reads the bytes of a file in the layout given; a document's first line must name it.
ReadResult readPuzzleFile(const QByteArray &bytes, Layout layout, const ReadRules &rules = {});

// Writes the file in f.layout at path: Mac Roman, one value a line ended by LF, the picture
// block last. False when the file could not be written; the file that was there is then left
// as it was. A count beyond the arrays throws platform::IndexError before anything is committed.
bool writePuzzleFile(const QString &path, const PuzzleFile &f);

} // namespace formats
