// Word/clue files: the export of the placed words with their clues, the reading of such a file
// into the import preview, and the File menu commands that run them and the formatted clue
// export (ClueExports).
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/DocumentFiles.h"
#include "maker/model/Globals.h"
#include "maker/wordlists/ClueFileDialogs.h"
#include "maker/wordlists/ImportPreview.h"
#include "maker/wordlists/WordListReading.h"
#include "platform/Dialogs.h"

#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace maker {

namespace {

// The import commands: ask about unsaved changes, start an untitled document and read the file
// with the given separator (0 TAB, 1 colon). True when the question was cancelled.
bool importWordClueList(MainWindow1 &window, int separator)
{
    if (Globals.gsavecrossword) {
        if (!Globals.askToSaveChanges(GlobalsModule::SaveOccasion::ReplacingAnyChange))
            return true;
        // "Save" for a puzzle without placed words saved nothing and keeps the puzzle; the
        // reader resets it once a file has been chosen.
        const bool keptThePuzzle = Globals.ButtonPressed.compare(QLatin1String("Save"), Qt::CaseInsensitive) == 0
                                   && Globals.totalwords <= 0;
        if (!keptThePuzzle)
            window.startUntitledDocument();
    } else {
        window.startUntitledDocument();
    }
    Globals.sseparator = separator;
    window.LoadWordClue();
    return false;
}

} // namespace

void MainWindow1::ExportWordClueList()
{
    const QString prompt = Globals.sseparator == 1
                               ? QStringLiteral("Export your current Word List and Clues as a Colon separated text file.")
                               : QStringLiteral("Export your current Word List and Clues as a Tab separated text file.");
    const QString path = askForTextExport(QStringLiteral("Export Word/Clue List"), prompt);
    if (path.isEmpty())
        return;
    Globals.currentdir = path;

    const QString separator = Globals.sseparator == 1 ? QStringLiteral(" : ") : QStringLiteral("\t");
    QStringList lines;
    for (int i = 1; i <= Globals.totalwords; ++i)
        // A line break inside a clue would start a false entry when the file is read back.
        lines << oneLine(Globals.list(i)) + separator + oneLine(Globals.clist(i));
    writeTextExport(path, lines);
}

void MainWindow1::LoadWordClue()
{
    Globals.tempwc.redim(-1);

    platform::FileDialogSpec spec;
    spec.kind = platform::FileDialogSpec::Open;
    spec.title = QStringLiteral("Open Word/Clue Text File");
    spec.prompt = QStringLiteral("Open a Word/Clue Text File, one word per line ':' or TAB separated.");
    spec.initialPath = documentDialogStart();
    spec.filter = textPlainFilter();
    const QString path = platform::Dialogs::getOpenFile(spec);

    oldwcnt = Globals.wcnt;
    if (path.isEmpty())
        return;
    Globals.currentdir = path;

    // Read before the reset: a file that cannot be read leaves the puzzle as it is.
    const std::optional<QStringList> fileLines = readWordListLines(path);
    if (!fileLines) {
        Globals.MessageOkCancel(QStringLiteral("File Error"),
                                QStringLiteral("I can't open this file... is it the right format?"), QString());
        return;
    }

    newkv();
    Globals.wcnt = 0;
    // The reset emptied the word list, so the count that the preview's Cancel puts back is the
    // empty list's: a larger one would count words that are gone.
    oldwcnt = Globals.wcnt;

    std::vector<QString> lines;
    for (const QString &fileLine : *fileLines) {
        const QString line = fileLine.trimmed();
        if (!line.isEmpty())
            lines.push_back(line);
    }
    // Whole lines in order, so the entries come in the order of their words. Texts compare
    // without regard to letter case throughout the program.
    std::stable_sort(lines.begin(), lines.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    for (const QString &line : lines)
        Globals.tempwc.append(line);
    // A longer file is refused by the preview; the count stays within the word list meanwhile.
    Globals.wcnt = std::min(static_cast<int>(lines.size()), kMaxWords);

    ImportPreviewWnd::instance()->show();
}

bool MainWindow1::_ImportWordClueListTabSeparated_Action()
{
    return importWordClueList(*this, 0);
}

bool MainWindow1::_ImportWordClueListColonSeparated_Action()
{
    return importWordClueList(*this, 1);
}

bool MainWindow1::_ExportWordClueListTabSeparated_Action()
{
    if (Globals.totalwords > 0) {
        Globals.sseparator = 0;
        ExportWordClueList();
    }
    return false;
}

bool MainWindow1::_ExportWordClueListColonSeparated_Action()
{
    if (Globals.totalwords > 0) {
        Globals.sseparator = 1;
        ExportWordClueList();
    }
    return false;
}

bool MainWindow1::_ExportFormattedClues_Action()
{
    if (Globals.totalwords > 0)
        ExportFormattedCluesFile();
    return false;
}

} // namespace maker
