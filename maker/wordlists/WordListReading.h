#pragma once
// What every reader of a word-list or word/clue file shares: the open dialog that asks for the
// file, and the file's lines, read whole. Such files come from text editors as often as from
// the programs: valid UTF-8 reads as UTF-8, anything else as Mac Roman, as the programs write
// them.

#include <QString>
#include <QStringList>

#include <optional>

namespace maker {

// Asks for a word-list file, starting where the last file dialog left off (else in the folder
// "Wordlist" beside the program). The chosen path, or empty when cancelled.
QString askForWordListFile();

// The file's lines as written, in the file's order; lines end at CR, LF or CR LF, and a last
// line ended by one is not followed by an empty one. Nothing when the file cannot be read, with
// the reason in *error when asked for; the caller tells the user.
std::optional<QStringList> readWordListLines(const QString &path, QString *error = nullptr);

// The file's lines, each trimmed. Nothing when the file cannot be read: the user is told it is
// corrupt or the wrong format.
std::optional<QStringList> readTrimmedLines(const QString &path);

} // namespace maker
