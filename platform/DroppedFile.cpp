#include "platform/DroppedFile.h"

#include <QList>
#include <QMimeData>
#include <QUrl>

namespace platform {

QString firstDroppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    return urls.isEmpty() ? QString() : urls.first().toLocalFile();
}

} // namespace platform
