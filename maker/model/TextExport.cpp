#include "maker/model/TextExport.h"

#include "maker/model/Globals.h"

namespace maker {

bool writeTextExport(const QString &path, const QStringList &lines, platform::TextEncoding encoding)
{
    platform::TextFileWriter out(path, encoding);
    for (const QString &line : lines)
        out.writeLine(line);
    if (out.commit())
        return true;
    Globals.MessageOkCancel(QStringLiteral("Export Error"),
                            QStringLiteral("The file could not be written. Check that the folder exists and "
                                           "that you may write to it."),
                            QString());
    return false;
}

} // namespace maker
