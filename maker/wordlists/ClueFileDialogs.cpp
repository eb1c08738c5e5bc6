#include "maker/wordlists/ClueFileDialogs.h"

#include "maker/model/DocumentFiles.h"
#include "maker/model/Globals.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

#include <QStringList>

namespace maker {

QString askForTextExport(const QString &title, const QString &prompt)
{
    platform::FileDialogSpec spec;
    spec.kind = platform::FileDialogSpec::Save;
    spec.title = title;
    spec.prompt = prompt;
    spec.initialPath = documentDialogStart();
    spec.filter = textPlainFilter();
    spec.suggestedName = QStringLiteral("Untitled.txt");
    return platform::Dialogs::getSaveFile(spec);
}

bool writeTextExport(const QString &path, const QStringList &lines)
{
    platform::TextFileWriter out(path);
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
