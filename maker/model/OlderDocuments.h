#pragma once
// Crossword documents of versions 3 and 4: the answer count, the grid size, five lines per
// answer and the 500 grid letters column by column, with no marker line. Read only.

#include "platform/CheckedArray.h"

#include <QByteArray>
#include <QString>

namespace maker {

struct OldDocument
{
    int totalwords = 0;
    int xzone = 0;
    int yzone = 0;
    platform::Array<QString> list{200}; // upper-cased answers
    platform::Array<int> listd{200};
    platform::Array<int> listx{200};
    platform::Array<int> listy{200};
    platform::Array<QString> clues{200};
    platform::Grid<QString> letter{25, 20}; // upper-cased
};

struct OldDocumentReadResult
{
    enum Status {
        Read,
        CurrentLayout, // first line "6" or "5": a document of the current layouts
        Damaged,       // a size or count outside what the puzzle holds, or the file ends early
    };
    Status status = Damaged;
    OldDocument document;
};

OldDocumentReadResult readOldDocument(const QByteArray &bytes);

} // namespace maker
