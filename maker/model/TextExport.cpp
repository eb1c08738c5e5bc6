#include "maker/model/TextExport.h"

#include "maker/model/Globals.h"

namespace maker {

namespace {

// Puts the written file in place, or tells the user it was not written.
bool commitOrReport(platform::TextFileWriter &out, bool written = true)
{
    if (written && out.commit())
        return true;
    Globals.MessageOkCancel(QStringLiteral("Export Error"),
                            QStringLiteral("The file could not be written. Check that the folder exists and "
                                           "that you may write to it."),
                            QString());
    return false;
}

} // namespace

bool writeTextExport(const QString &path, const QStringList &lines, platform::TextEncoding encoding)
{
    platform::TextFileWriter out(path, encoding);
    for (const QString &line : lines)
        out.writeLine(line);
    return commitOrReport(out);
}

bool writeBytesExport(const QString &path, const QByteArray &bytes)
{
    platform::TextFileWriter out(path);
    out.writeRaw(bytes);
    return commitOrReport(out, !bytes.isEmpty());
}

} // namespace maker
