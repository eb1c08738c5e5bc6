#pragma once
// What a drop hands over: only its first file counts, for every drop in the programs.

#include <QString>

class QMimeData;

namespace platform {

// The local path of the first file a drag carries; empty when it carries none.
QString firstDroppedFile(const QMimeData *data);

} // namespace platform
