#include "maker/model/GraphicFileDialog.h"

#include "platform/FileTypes.h"

namespace maker {

platform::FileDialogSpec graphicFileDialog(const QString &initialPath)
{
    platform::FileDialogSpec spec;
    spec.title = QStringLiteral("Open Graphic File");
    spec.prompt = QStringLiteral("Open a Graphic File, PICT, BMP, JPEG or GIF.");
    spec.initialPath = initialPath;
    spec.filter = platform::FileTypes::instance().nameFilter(
        {QStringLiteral("image/x-pict"), QStringLiteral("image/jpeg"), QStringLiteral("image/gif"),
         QStringLiteral("image/x-bmp"), QStringLiteral("image/x-quicktime")});
    return spec;
}

} // namespace maker
