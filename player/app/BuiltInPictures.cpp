#include "player/app/BuiltInPictures.h"

#include <mutex>

// The pictures live in a static library, whose resources the linker keeps only when something
// calls their initialiser; Q_INIT_RESOURCE has to stand outside any namespace.
static void registerBuiltInPictures()
{
    Q_INIT_RESOURCE(PlayerPictures);
}

namespace player {

QImage BuiltInPicture(const QString &name)
{
    static std::once_flag registered;
    std::call_once(registered, registerBuiltInPictures);
    return QImage(QStringLiteral(":/player/pictures/%1.png").arg(name));
}

} // namespace player
