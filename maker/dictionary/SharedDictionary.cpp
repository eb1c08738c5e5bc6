#include "maker/dictionary/SharedDictionary.h"

#include "maker/dictionary/ADictionary.h"
#include "maker/model/DocumentFiles.h"
#include "maker/model/Globals.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/Failures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>

namespace maker {

namespace {

QString &overridePath()
{
    static QString path;
    return path;
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

const QString kLoadingError = QStringLiteral("File Loading Error");

} // namespace

QString defaultDictionaryPath()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return QDir(programFolder()).filePath(QStringLiteral("Default Dictionary.txt"));
}

DefaultDictionaryOverride::DefaultDictionaryOverride(const QString &path) : previous_(overridePath())
{
    overridePath() = path;
}

DefaultDictionaryOverride::~DefaultDictionaryOverride()
{
    overridePath() = previous_;
}

void loadDefaultDictionary(GlobalsModule &g, DefaultLoadCheck check)
{
    if (g.dictbuild)
        return;
    g.dictbuild = true;
    // A dictionary the user opened before the first search stays in use.
    if (g.myDictionary)
        return;

    const QString path = defaultDictionaryPath();
    std::unique_ptr<platform::BusyCursor> busy = std::make_unique<platform::BusyCursor>();
    if (check == DefaultLoadCheck::MissingFileFirst && !QFileInfo::exists(path)) {
        // This message is shown while the busy cursor is still up.
        g.MessageOkCancel(kLoadingError,
                          QStringLiteral("Problem loading dictionary. Please locate the file 'Default Dictionary.txt' "
                                         "in the Crossword Zantor application folder."),
                          QString());
        return;
    }
    try {
        g.myDictionary = std::make_shared<ADictionary>(path);
    } catch (const platform::NilObjectError &) {
        busy.reset();
        g.MessageOkCancel(kLoadingError,
                          QStringLiteral("Problem loading dictionary. Please locate the file 'Default Dictionary.txt' "
                                         "in the application folder."),
                          QString());
    }
}

bool openDictionaryFile(GlobalsModule &g)
{
    platform::FileDialogSpec spec;
    spec.kind = platform::FileDialogSpec::Open;
    spec.title = QStringLiteral("Open Dictionary File");
    spec.prompt = QStringLiteral("Open a Dictionary to create your Wordlists.");
    spec.initialPath = programFolder();
    spec.filter = textPlainFilter();
    const QString path = platform::Dialogs::getOpenFile(spec);
    if (path.isEmpty())
        return false;

    std::shared_ptr<ADictionary> opened;
    {
        platform::BusyCursor busy;
        try {
            opened = std::make_shared<ADictionary>(path);
        } catch (const platform::NilObjectError &) {
        }
    }
    if (!opened) {
        g.MessageOkCancel(QStringLiteral("Dictionary Error"),
                          QStringLiteral("Problem loading dictionary. Please locate the file of the correct format. "
                                         "See the manual for format."),
                          QString());
        return false;
    }
    g.myDictionary = std::move(opened);
    return true;
}

} // namespace maker
