#include "maker/model/TextExport.h"

#include "maker/model/Globals.h"
#include "platform/TextFile.h"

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

QByteArray textExportBytes(const QStringList &lines)
{
    QByteArray bytes;
    // The readers drop one byte order mark at the start as an editor's, not the text's: a text
    // that begins with the mark's character keeps it behind a mark of its own. Any other export
    // goes without one, as files on this desktop do.
    if (!lines.isEmpty() && lines.front().startsWith(QChar(0xFEFF)))
        bytes = "\xEF\xBB\xBF";
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return bytes;
}

bool writeTextExport(const QString &path, const QStringList &lines)
{
    platform::TextFileWriter out(path);
    out.writeRaw(textExportBytes(lines));
    return commitOrReport(out);
}

bool writeBytesExport(const QString &path, const QByteArray &bytes)
{
    platform::TextFileWriter out(path);
    out.writeRaw(bytes);
    return commitOrReport(out, !bytes.isEmpty());
}

} // namespace maker
