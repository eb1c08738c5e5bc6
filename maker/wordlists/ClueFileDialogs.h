#pragma once
// What the text exports share (word lists, word/clue lists, formatted clues): the save dialog,
// and the report of an export that could not be written (maker/model/TextExport.h).

#include "maker/model/DocumentFiles.h" // textPlainFilter
#include "maker/model/TextExport.h"

#include <QString>

namespace maker {

// Asks where to write a text export: the dialog suggests "Untitled.txt" and starts where the
// last file dialog left off (else in "Documents"). The chosen path, or empty when cancelled.
QString askForTextExport(const QString &title, const QString &prompt);

} // namespace maker
