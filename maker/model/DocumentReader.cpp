// Opening crossword documents and player files: the three layouts, told apart by the name and
// the first line, read and checked in full, then put into Globals and shown in the main window.
#include "maker/model/DocumentReader.h"

#include "maker/model/DocumentFiles.h"
#include "maker/model/DocumentOps.h"
#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/MacRoman.h"

#include <QFileInfo>

namespace maker {

namespace {

// The entered words in capitals. A file without a clue block carries each answer's clue in its
// record, and a player file has no entered words of its own: its answers are.
void takeAsTheMakerReads(formats::PuzzleFile &f)
{
    if (f.layout == formats::Layout::Version6) {
        for (int i = 1; i <= f.wcnt; ++i)
            f.words(i) = platform::upperMacRoman(f.words(i));
        return;
    }
    // Layout 5 keeps its entered words in the letter case stored.
    for (int i = 1; i <= f.totalwords; ++i) {
        f.clues(i) = f.clist(i);
        if (i > f.wcnt)
            f.words(i) = platform::upperMacRoman(f.list(i));
    }
    if (f.layout == formats::Layout::PlayerFile)
        f.wcnt = f.totalwords;
}

// Puts a file that was read into the puzzle. Every grid and word array is replaced whole, so
// nothing of the puzzle before stays beside what the file holds.
void putIntoPuzzle(formats::PuzzleFile &f, GlobalsModule &g)
{
    formats::putSharedFields(g, f);
    g.worksheet = f.kind;
    g.Puzzletitle = f.Puzzletitle;
    g.instructions = f.instructions;
    // The crossword's own title and instructions, so that saving again keeps the file's.
    g.savepuzzletitle = f.Puzzletitle;
    g.saveinstructions = f.instructions;
    g.ownTitles = true;
    g.applyshape = f.applyshape;
    g.shapegrid = std::move(f.shapegrid);
    g.pletter = platform::Grid<QString>(25, 20);
    g.wcnt = f.wcnt;
    g.words = std::move(f.words);
    g.clues = std::move(f.clues);
    g.ucnt = f.ucnt;
    g.ulist = std::move(f.ulist);
    if (f.newbmp)
        g.newbmp = *f.newbmp;
    if (f.stretch)
        g.stretch = *f.stretch;
    if (f.pictureRead)
        g.Clipart = f.Clipart;
    g.oldpuzzle = f.layout == formats::Layout::PlayerFile;
    g.wordlisttype = 1;
    g.level = 1;
    g.loadpuzzle = 1;
}

// The updates after a read: the picture or the grid lines, the word lists and the flags of a
// freshly opened puzzle.
void showOpenedPuzzle()
{
    EditorView &view = editorView();
    if (Globals.newbmp == 1) {
        view.nographicselected = true;
        DocumentOps::SetGraphicLocation();
        Globals.showgrid = false;
    } else {
        Globals.showgrid = true;
        view.nographicselected = false;
    }
    view.showWordLists(Globals);
    Globals.reolet = 1;
    Globals.renlet = 0;
    Globals.relnum = 1;
    Globals.gsavecrossword = false;
    Globals.cansave = false;
    Globals.cansaveas = true;
    Globals.pick = Globals.totalwords;
}

// Reads the file at path. nullopt when it cannot be read at all or is larger than any puzzle.
std::optional<DocumentReadResult> readPath(const QString &path)
{
    const std::optional<QByteArray> bytes = formats::readPuzzleFileBytes(path);
    if (!bytes)
        return std::nullopt;
    return readCrosswordFile(*bytes, isPlayerFileName(path), Globals.newbmp);
}

enum class OpenedBy { HandedIn, OpenDialog };

// Reads and checks the whole file before anything changes. A file that cannot be read, is
// refused or is damaged gives its message and nullopt, and then the puzzle, its name, its
// title and its save target are all as they were.
std::optional<formats::PuzzleFile> readForOpening(const QString &path, OpenedBy openedBy)
{
    std::optional<DocumentReadResult> result;
    {
        // File > Open reads without the busy cursor.
        std::optional<platform::BusyCursor> busy;
        if (openedBy == OpenedBy::HandedIn)
            busy.emplace();
        result = readPath(path);
    }
    if (result && result->status == DocumentReadResult::Read)
        return std::move(result->file);

    if (result && result->status == DocumentReadResult::RefusedKind)
        Globals.MessageOkCancel(QStringLiteral("Invalid File"),
                                QStringLiteral("Try Importing Old QZ Files from the File menu option."), QString());
    else if (openedBy == OpenedBy::HandedIn)
        Globals.MessageOkCancel(QStringLiteral("Invalid File Error"),
                                QStringLiteral("Try using Import Old QZ Files menu option."), QString());
    else
        Globals.MessageOkCancel(QStringLiteral("File Loading Error"),
                                QStringLiteral("Problem loading crossword. The file may be corrupt or an old version."),
                                QString());
    return std::nullopt;
}

// The opened file becomes the document's: its name in the title and the target of the next
// Save. A player file is not rewritten as a document, so the next Save asks for a file.
void takeDocumentFile(const QString &path, bool nameAPlayerFile)
{
    const bool playerFile = isPlayerFileName(path);
    Globals.currentdir = path;
    Globals.currentfile = playerFile && !nameAPlayerFile ? QString() : QFileInfo(path).fileName();
    Globals.savevolfile = playerFile ? QString() : path;
    editorView().setDocumentTitle(documentWindowTitle(Globals.currentfile));
}

} // namespace

DocumentReadResult readCrosswordFile(const QByteArray &bytes, bool playerFile, int currentNewbmp)
{
    const formats::Layout layout = playerFile ? formats::Layout::PlayerFile
                                              : formats::documentLayout(bytes).value_or(formats::Layout::PlayerFile);
    DocumentReadResult result = formats::readPuzzleFile(bytes, layout, {currentNewbmp});
    if (result.status == DocumentReadResult::Read)
        takeAsTheMakerReads(result.file);
    return result;
}

void GlobalsModule::OpenKV(const QString &path)
{
    std::optional<formats::PuzzleFile> file = readForOpening(path, OpenedBy::HandedIn);
    if (!file)
        return;

    // Only a file that was read replaces the puzzle: the empty puzzle first, then the file.
    DocumentOps::newkv();
    takeDocumentFile(path, false);
    putIntoPuzzle(*file, *this);
    showOpenedPuzzle();
    EditorView &view = editorView();
    view.noexportselected = true;
    if (worksheet == PuzzleKind::Crossword)
        view.nohtmlselected = true;
    view.showClue(clist(pick));
    view.gridChanged();
}

void DocumentOps::LoadKV()
{
    platform::FileDialogSpec spec;
    spec.kind = platform::FileDialogSpec::Open;
    spec.title = QStringLiteral("Open Puzzle");
    spec.prompt = QStringLiteral("Open Crossword Zantor Puzzle");
    spec.initialPath = documentDialogStart();
    spec.filter = crosswordsFilter();
    const QString path = platform::Dialogs::getOpenFile(spec);
    if (path.isEmpty())
        return;
    // The next dialog starts where this file was chosen, whether or not it can be read.
    Globals.currentdir = path;

    std::optional<formats::PuzzleFile> file = readForOpening(path, OpenedBy::OpenDialog);
    if (!file)
        return;

    takeDocumentFile(path, true);
    putIntoPuzzle(*file, Globals);
    showOpenedPuzzle();
    EditorView &view = editorView();
    view.showClue(Globals.clist(Globals.totalwords));
    view.noexportselected = true;
    view.nohtmlselected = true;
    // Selecting the last word runs the list's selection handler: pick, clue field and frame.
    if (Globals.totalwords > 0)
        view.selectPlacedRow(Globals.totalwords - 1);
    view.gridChanged();
}

} // namespace maker
