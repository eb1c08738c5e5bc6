#include "maker/model/GraphicFileDialog.h"

#include "maker/model/Globals.h"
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

void tellPictureUnreadable()
{
    Globals.MessageOkCancel(QStringLiteral("Graphic Error"),
                            QStringLiteral("This file can't be read as a picture. Try a JPEG, GIF or BMP file."),
                            QString());
}

} // namespace maker
