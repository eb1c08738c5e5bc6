#pragma once
// The bar that ends the static page and both solution pages: five lines, a link to the maker's
// home page on a background of the caller's colour.

#include <QString>
#include <QStringList>

namespace maker::web {

// The five lines of the row; background is six hexadecimal digits, written after "#".
QStringList makerLinkRow(const QString &background);

} // namespace maker::web
