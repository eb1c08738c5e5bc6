#pragma once
// What every reader of a word-list file shares: the open dialog that asks for the file, and the
// file's lines, read whole as Mac Roman and trimmed.

#include <QString>
#include <QStringList>

#include <optional>

namespace maker {

// Asks for a word-list file, starting where the last file dialog left off (else in the folder
// "Wordlist" beside the program). The chosen path, or empty when cancelled.
QString askForWordListFile();

// The file's lines, each trimmed, in the file's order; lines end at CR, LF or CR LF. Nothing
// when the file cannot be read: the user is told it is corrupt or the wrong format.
std::optional<QStringList> readTrimmedLines(const QString &path);

} // namespace maker
