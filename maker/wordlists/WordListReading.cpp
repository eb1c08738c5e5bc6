#include "maker/wordlists/WordListReading.h"

#include "maker/model/Globals.h"
#include "maker/wordlists/ClueFileDialogs.h"
#include "platform/Dialogs.h"
#include "platform/MacRoman.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace maker {

QString askForWordListFile()
{
    platform::FileDialogSpec spec;
    spec.kind = platform::FileDialogSpec::Open;
    spec.title = QStringLiteral("Open Wordlist File");
    spec.prompt = QStringLiteral("Open a Wordlist Text File, one word per line.");
    spec.initialPath = Globals.currentdir.isEmpty()
                           ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Wordlist"))
                           : Globals.currentdir;
    spec.filter = textPlainFilter();
    return platform::Dialogs::getOpenFile(spec);
}

std::optional<QStringList> readWordListLines(const QString &path, QString *error)
{
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    const QString text = platform::decodeUtf8OrMacRoman(bytes);

    QStringList lines;
    const qsizetype size = text.size();
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && text.at(end) != u'\r' && text.at(end) != u'\n')
            ++end;
        lines << text.mid(start, end - start);
        if (end + 1 < size && text.at(end) == u'\r' && text.at(end + 1) == u'\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

std::optional<QStringList> readTrimmedLines(const QString &path)
{
    std::optional<QStringList> lines = readWordListLines(path);
    if (!lines) {
        platform::Dialogs::showSimpleMessage(QStringLiteral("The file is corrupt or the wrong format."));
        return std::nullopt;
    }
    for (QString &line : *lines)
        line = line.trimmed();
    return lines;
}

} // namespace maker
