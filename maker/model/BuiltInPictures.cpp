#include "maker/model/BuiltInPictures.h"

#include <mutex>

// The pictures live in a static library, whose resources the linker keeps only when something
// calls their initialiser; Q_INIT_RESOURCE has to stand outside any namespace.
static void registerBuiltInPictures()
{
    Q_INIT_RESOURCE(AppPictures);
}

namespace maker {

QImage BuiltInPicture(const QString &name)
{
    static std::once_flag registered;
    std::call_once(registered, registerBuiltInPictures);
    // A picture the program does not have loads as a null image.
    return QImage(QStringLiteral(":/pictures/%1.png").arg(name));
}

} // namespace maker
