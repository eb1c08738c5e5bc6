#include "maker/wordlists/ClueFileDialogs.h"

#include "maker/model/DocumentFiles.h"
#include "maker/model/Globals.h"
#include "platform/Dialogs.h"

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

} // namespace maker
