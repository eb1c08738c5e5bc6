#pragma once
// Reading crossword documents (layouts "6" and "5") and player files. A file is read and checked
// whole before anything of the open puzzle changes, so a refused or damaged file leaves the
// puzzle as it was; OpenKV and DocumentOps::LoadKV then put what was read into Globals.

#include "platform/CheckedArray.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace maker {

enum class DocumentLayout { Version6, Version5, Player };

// What a document or player file holds, named as the Globals fields it is read into.
struct CrosswordFile
{
    DocumentLayout layout = DocumentLayout::Version6;
    int xzone = 0;
    int yzone = 0;
    int worksheet = 0;
    int direction = 0;
    int totalwords = 0;
    QString author;
    QString Puzzletitle;
    QString instructions;
    int applyshape = 0;
    platform::Grid<QString> letter{25, 20};
    platform::Grid<int> grid{25, 20};
    platform::Grid<int> shapegrid{20, 25};
    platform::Array<QString> list{200};
    platform::Array<int> listd{200};
    platform::Array<int> listx{200};
    platform::Array<int> listy{200};
    platform::Array<QString> clist{200};
    int wcnt = 0;
    platform::Array<QString> words{200};
    platform::Array<QString> clues{200};
    int ucnt = 0;
    platform::Array<QString> ulist{200};
    QString Playerpassword;
    int gposition = 0;
    // Set when the picture flag line gives them; a flag line of any other text leaves the
    // puzzle's own values.
    std::optional<int> newbmp;
    std::optional<bool> stretch;
    // True when the picture block was looked for (the picture flag is 1); Clipart is then the
    // picture found, or null.
    bool pictureRead = false;
    QImage Clipart;
};

struct DocumentReadResult
{
    enum Status {
        Read,        // file holds the result
        RefusedKind, // a layout 5 or player file of a puzzle kind above 11
        Damaged,     // a size, count or value outside what the puzzle holds, or the file ends early
    };
    Status status = Damaged;
    CrosswordFile file;
};

// Reads the bytes of a document or player file. playerFile: the file's name says it is a
// player file. currentNewbmp is the puzzle's own picture flag, which decides whether the
// picture is read when the file's flag line leaves it unchanged.
DocumentReadResult readCrosswordFile(const QByteArray &bytes, bool playerFile, int currentNewbmp);

} // namespace maker
