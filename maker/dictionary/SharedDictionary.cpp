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

// A line without a colon holds no word and is left out of the dictionary; the user learns once
// per load that the file was not read whole.
void tellSkippedLines(GlobalsModule &g, const ADictionary &dictionary)
{
    const int skipped = dictionary.skippedLines();
    if (skipped == 0)
        return;
    const QString what = skipped == 1
                             ? QStringLiteral("1 line of the dictionary file was left out: it has")
                             : QStringLiteral("%1 lines of the dictionary file were left out: they have").arg(skipped);
    g.MessageOkCancel(QStringLiteral("Dictionary Error"),
                      what + QStringLiteral(" no colon between a word and its definition."), QString());
}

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
        return;
    }
    busy.reset();
    tellSkippedLines(g, *g.myDictionary);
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
    tellSkippedLines(g, *g.myDictionary);
    return true;
}

} // namespace maker
