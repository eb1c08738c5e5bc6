#pragma once
// The one write-or-report of the maker's exports (word lists, clue files, web pages): the lines
// go through one atomic save, and a file that cannot be written is reported, so the user never
// takes a failed export for a done one and an older file of that name stays as it was.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace maker {

// The bytes of a text export: the lines in UTF-8, each ended by LF. The word-list readers take a
// file of valid UTF-8 as UTF-8, and Mac Roman bytes may happen to form valid UTF-8 (a word that
// starts with the letters of a byte order mark, a clue holding "√©") and read back as other
// characters; UTF-8 always reads back as written. Lines of ASCII alone are the same bytes in
// either encoding.
QByteArray textExportBytes(const QStringList &lines);

// Writes lines as a text export (textExportBytes) at path, replacing one of that name. False,
// after the "Export Error" message, when the file could not be written.
bool writeTextExport(const QString &path, const QStringList &lines);
// Writes bytes (a picture beside a page) as the file at path, the same way. Empty bytes are a
// picture that could not be encoded: reported as a failed write, and no empty file is left.
bool writeBytesExport(const QString &path, const QByteArray &bytes);

} // namespace maker
