#include "maker/web/SinglePage.h"

#include "maker/model/TextExport.h"
#include "maker/web/PageText.h"
#include "maker/web/WebKinds.h"
#include "maker/web/WebPages.h"
#include "platform/Dialogs.h"
#include "platform/FileTypes.h"
#include "platform/PictureCodec.h"

#include <QFileInfo>

namespace maker {

namespace web {

QStringList singlePageLines(const GlobalsModule &g, const QString &backgroundName)
{
    QStringList lines{
        QStringLiteral("<?xml version=\"1.0\"?>"),
        QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"xhtml11.dtd\">"),
        QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\""),
        QStringLiteral("xml:lang=\"en\"><head>"),
        QStringLiteral("<meta name=\"author\" content=\"username here\"></meta>"),
        QStringLiteral("<meta name=\"keywords\" content=\"puzzle name here\"></meta>"),
        QStringLiteral("<link rel=\"schema.DC\" href=\"http://purl.org/dc/elements/1.1/\" />"),
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\"/>"),
        QStringLiteral("<title>"),
        html(ownOrPageTitle(g)),
        QStringLiteral("</title>"),
    };
    lines << singlePageStyleLines(backgroundName) << singlePageScriptLines(g);
    lines << singlePageGridLines(g) << singlePageClueLines(g);
    lines << QStringLiteral("</body>") << QStringLiteral("</html>");
    return lines;
}

QString saveBackground(const GlobalsModule &g, const QString &pageFolder)
{
    if (g.Clipart.isNull())
        return QString();
    const int answer = Globals.MessageSelect(
        QStringLiteral("Web Page Save Request"),
        QStringLiteral("Do you wish to save the current Background image as the Web Page Background?"), QString(),
        QStringLiteral("OK"), QString(), QStringLiteral("Cancel"));
    if (answer != 1)
        return QString();
    platform::FileDialogSpec spec;
    spec.kind = platform::FileDialogSpec::Save;
    // The style sheet names the bare file, so the picture belongs beside the page.
    spec.initialPath = pageFolder;
    const QString jpeg = platform::FileTypes::instance().nameFilter({QStringLiteral("image/jpeg")});
    spec.filter = jpeg.isEmpty() ? QStringLiteral("JPEG (*.jpg *.jpeg)") : jpeg;
    spec.suggestedName = QStringLiteral("Clipart.jpg");
    const QString path = platform::Dialogs::getSaveFile(spec);
    if (path.isEmpty() || !writeBytesExport(path, platform::PictureToJPEGString(g.Clipart)))
        return QString();
    return QFileInfo(path).fileName();
}

} // namespace web

void WebPages::ExportHTMLP4(GlobalsModule &g)
{
    if (!web::writesWebPages(g.worksheet))
        return;
    const QString path =
        web::choosePageAndNumber(g, QStringLiteral("WebPage.html"), QStringLiteral("Export As Web Page"));
    if (path.isEmpty())
        return;
    const QString background = web::saveBackground(g, QFileInfo(path).absolutePath());
    web::savePage(path, web::singlePageLines(g, background));
}

} // namespace maker
