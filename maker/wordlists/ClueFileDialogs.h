#pragma once
// What the text exports share (word lists, word/clue lists, formatted clues): the save dialog and the
// report of an export that could not be written.

#include "maker/model/DocumentFiles.h" // textPlainFilter

#include <QString>

namespace maker {

// Asks where to write a text export: the dialog suggests "Untitled.txt" and starts where the
// last file dialog left off (else in "Documents"). The chosen path, or empty when cancelled.
QString askForTextExport(const QString &title, const QString &prompt);

// Writes lines as a text file at path, replacing one of that name. A file that cannot be
// written is reported, so the user never takes a failed export for a done one.
bool writeTextExport(const QString &path, const QStringList &lines);

} // namespace maker
