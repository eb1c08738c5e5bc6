#include "maker/wordlists/WordListReading.h"

#include "maker/model/Globals.h"
#include "maker/wordlists/ClueFileDialogs.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>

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

std::optional<QStringList> readTrimmedLines(const QString &path)
{
    platform::TextFileReader in;
    if (!in.open(path, platform::TextEncoding::MacRoman)) {
        platform::Dialogs::showSimpleMessage(QStringLiteral("The file is corrupt or the wrong format."));
        return std::nullopt;
    }
    QStringList lines;
    while (!in.atEnd())
        lines << in.readLine().trimmed();
    return lines;
}

} // namespace maker
