#include "maker/model/TextExport.h"

#include "maker/model/Globals.h"
#include "platform/MacRoman.h"

#include <algorithm>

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
    // Mac Roman would write "?" for what it cannot store (a clue in Greek, say); such a file is
    // written as UTF-8, which the word-list readers take back as written.
    const bool storable = std::all_of(lines.begin(), lines.end(),
                                      [](const QString &line) { return platform::storableInMacRoman(line); });
    if (!storable)
        encoding = platform::TextEncoding::Utf8;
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
