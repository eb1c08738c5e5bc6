#pragma once
// The one write-or-report of the maker's exports (word lists, clue files, web pages): the lines
// go through one atomic save, and a file that cannot be written is reported, so the user never
// takes a failed export for a done one and an older file of that name stays as it was.

#include "platform/TextFile.h"

#include <QString>
#include <QStringList>

namespace maker {

// Writes lines as a text file at path, replacing one of that name: in encoding, or in UTF-8
// where Mac Roman cannot store the lines. False, after the "Export Error" message, when the file
// could not be written.
bool writeTextExport(const QString &path, const QStringList &lines,
                     platform::TextEncoding encoding = platform::TextEncoding::MacRoman);
// Writes bytes (a picture beside a page) as the file at path, the same way. Empty bytes are a
// picture that could not be encoded: reported as a failed write, and no empty file is left.
bool writeBytesExport(const QString &path, const QByteArray &bytes);

} // namespace maker
