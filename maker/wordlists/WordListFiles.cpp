// Word-list files: plain text, one word a line. Reading one builds a new crossword from its
// words; the export writes the placed words back out in the same form.
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/DocumentFiles.h"
#include "maker/model/DocumentOps.h"
#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "maker/wordlists/ClueFileDialogs.h"
#include "maker/wordlists/WordListReading.h"
#include "maker/wordlists/WordListRules.h"
#include "maker/wordlists/WorksheetWordLists.h"

#include "platform/Dialogs.h"

#include <algorithm>
#include <optional>

namespace maker {

namespace {

const QString kWrongFormat = QStringLiteral("The file that you have just Opened appears to be in the wrong format. "
                                            "The Zantor will try extract as many words as possible.");
const QString kCorruptOrWrongFormat = QStringLiteral("The file is corrupt or the wrong format.");

// Every field of the line, trimmed and upper-cased, that is not taken already.
void takeNewFields(SourceWords &accepted, const QString &line)
{
    for (const QString &field : blankFields(line))
        accepted.takeNew(field.trimmed());
}

// The first 200 words of the reading; the user is told of the words left out and when the file
// held more.
QStringList wordsAPuzzleTakes(SourceWords &accepted)
{
    QStringList words = std::move(accepted.words);
    tellWordsNotTaken(WordRule::WordList, accepted.leftOut(), keepWhatAPuzzleTakes(words),
                      WordsKept::FirstInSource);
    return words;
}

void sortAscending(QStringList &words)
{
    if (words.size() > 1)
        words.sort(Qt::CaseInsensitive);
}

// Replaces the puzzle by a crossword of the words, in their order or longest first (equal
// lengths keeping their order). Window-free: what changes on screen goes to the editor view.
void buildCrossword(QStringList words, bool longestFirst)
{
    GlobalsModule &g = Globals;
    EditorView &view = editorView();
    DocumentOps::newkv();
    if (longestFirst)
        std::stable_sort(words.begin(), words.end(),
                         [](const QString &a, const QString &b) { return a.size() > b.size(); });
    g.wcnt = static_cast<int>(words.size());
    for (int i = 0; i < g.wcnt; ++i)
        g.words(i + 1) = words.at(i);
    view.nohtmlselected = true;
    view.noexportselected = true;

    if (longestFirst)
        g.resetwords2();
    else
        g.resetwords();

    g.relnum = g.totalwords;
    g.pick = g.totalwords;
    g.gsavecrossword = true;
    g.cansave = true;
    g.cansaveas = true;
    view.noexportselected = true;
    view.gridChanged();
}

void writePlacedWords(MainWindow1 &window, const QString &title, const QString &prompt)
{
    const QString path = askForTextExport(title, prompt);
    if (path.isEmpty())
        return;
    Globals.currentdir = path;

    QStringList rows;
    for (int row = 0; row < window.ListBox1->count(); ++row)
        rows << window.ListBox1->item(row)->text();
    writeTextExport(path, rows);
}

} // namespace

bool WorksheetWordLists::Loadlist()
{
    // The list replaces the puzzle: unsaved changes are offered for saving first, as for a
    // dropped list, and a save that did not happen stops here.
    if (!Globals.askToSaveChanges(GlobalsModule::SaveOccasion::ReplacingAnyChange))
        return false;
    const QString path = askForWordListFile();
    if (path.isEmpty())
        return false;
    Globals.currentdir = path;

    const std::optional<QStringList> fileLines = readTrimmedLines(path);
    if (!fileLines)
        return false;
    const QStringList &lines = *fileLines;

    // A proper list has one word a line: only a line's first word counts, duplicates and all.
    SourceWords read;
    for (const QString &line : lines) {
        const QStringList fields = blankFields(line);
        read.take(fields.size() == 1 ? line : fields.first().trimmed());
    }

    // Nothing usable that way: every word of every line, each once.
    if (read.words.isEmpty()) {
        platform::Dialogs::showSimpleMessage(kWrongFormat);
        read = SourceWords();
        for (const QString &line : lines)
            takeNewFields(read, line);
    }

    QStringList accepted = wordsAPuzzleTakes(read);
    if (accepted.isEmpty())
        return false;
    if (Globals.worksheet == PuzzleKind::Crossword)
        sortAscending(accepted);
    buildCrossword(accepted, true);
    return true;
}

void MainWindow1::Launchlist(const QString &file)
{
    if (file.isEmpty()) {
        platform::Dialogs::showSimpleMessage(kCorruptOrWrongFormat);
        return;
    }
    Globals.currentdir = file;
    Globals.currentfile = QStringLiteral("Untitled.qz5");
    setWindowTitle(documentWindowTitle(Globals.currentfile));

    const std::optional<QStringList> lines = readTrimmedLines(file);
    if (!lines)
        return;

    SourceWords read;
    bool warned = false;
    for (const QString &line : *lines) {
        if (blankFields(line).size() == 1) {
            read.take(line);
            continue;
        }
        if (!warned) {
            platform::Dialogs::showSimpleMessage(kWrongFormat);
            warned = true;
        }
        takeNewFields(read, line);
    }

    QStringList accepted = wordsAPuzzleTakes(read);
    sortAscending(accepted);
    if (!accepted.isEmpty()) {
        buildCrossword(accepted, false);
        // The reset emptied the name; it stays the one the title shows.
        Globals.currentfile = QStringLiteral("Untitled.qz5");
    }
}

void MainWindow1::ExportList()
{
    writePlacedWords(*this, QStringLiteral("Export Word List"),
                     QStringLiteral("Export your current Word List as a text file."));
}

void MainWindow1::Savelist()
{
    writePlacedWords(*this, QStringLiteral("Save WordList As"),
                     QStringLiteral("Select a location to Save your WordList."));
}

bool MainWindow1::_ExportWordListOnly_Action()
{
    ExportList();
    return false;
}

} // namespace maker
