// Opening a puzzle on the player's two roads: a file handed over by the desktop (OpenKV, after
// the new-puzzle reset) and File > Open (LoadPlayer2). Both read and check the whole file
// first; only a file that was read replaces the puzzle, whole, and is shown.
#include "player/model/ClueSelection.h"
#include "player/model/Globals.h"
#include "player/model/PlayerView.h"
#include "player/model/PuzzleFiles.h"
#include "player/model/PuzzleOps.h"

#include "formats/PuzzleFile.h"

#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/MessageOkCancel.h"

#include <QFileInfo>

#include <optional>

namespace player {

namespace {

enum class Road { HandedOver, OpenCommand };

// The file's name chooses the layout: a ".qzp" is a player file, whose first line is its width;
// a ".qz5" or ".qzw" must be a version-5 document, whose first line is "5" (the maker's later
// documents begin "6" and are no layout the player reads). Any other name is refused.
formats::ReadResult readPuzzle(const QByteArray &bytes, const QString &fileName)
{
    const std::optional<PuzzleFileKind> kind = puzzleFileKind(fileName);
    if (!kind)
        return {};
    if (*kind == PuzzleFileKind::Document && formats::documentLayout(bytes) != formats::Layout::Version5)
        return {};
    const formats::Layout layout =
        *kind == PuzzleFileKind::PlayerFile ? formats::Layout::PlayerFile : formats::Layout::Version5;
    // The player has no picture before the file's.
    return formats::readPuzzleFile(bytes, layout, {0});
}

std::optional<formats::ReadResult> readPath(const QString &path)
{
    const std::optional<QByteArray> bytes = formats::readPuzzleFileBytes(path);
    if (!bytes)
        return std::nullopt;
    return readPuzzle(*bytes, QFileInfo(path).fileName());
}

// Reads and checks the file. A file that cannot be read, is refused or is damaged gives the
// road's message and nullopt; nothing has changed then.
std::optional<formats::PuzzleFile> readForOpening(const QString &path, Road road)
{
    std::optional<formats::ReadResult> result = readPath(path);
    if (result && result->status == formats::ReadResult::Read)
        return std::move(result->file);

    platform::showArrowCursor();
    if (result && result->status == formats::ReadResult::RefusedKind)
        platform::Dialogs::showSimpleMessage(QStringLiteral("Try Importing Old QZ Files from the File menu option."));
    else if (road == Road::HandedOver)
        platform::Dialogs::showSimpleMessage(
            QStringLiteral("Invalid File. Perhaps this is an old Beta file no longer supported."));
    else
        PuzzleOps::MessageOkCancel(QStringLiteral("File Loading Error"),
                                   QStringLiteral("Problem loading crossword. The file may be corrupt or an old "
                                                  "version."),
                                   QString());
    return std::nullopt;
}

// Puts the puzzle that was read in place of the open one, whole: nothing of the earlier puzzle
// (its letters, answers, solver's letters, picture and the cells marked for it) stays beside
// what the file holds.
void putIntoPuzzle(formats::PuzzleFile &f, GlobalsModule &g, PlayerView &view)
{
    g.ClearWords();
    for (int i = 1; i <= kMaxWords; ++i)
        g.clues(i).clear();
    g.pletter.fill(QString());
    view.playgrid.fill(0);
    forgetCurrentAnswer(view);

    formats::putSharedFields(g, f);
    g.worksheet = f.kind;
    g.Puzzletitle = f.Puzzletitle;
    g.instructions = f.instructions;
    g.saveinstructions = f.instructions;
    for (int y = 1; y <= f.yzone; ++y) {
        for (int x = 1; x <= f.xzone; ++x) {
            // A document's blocked cells hold no letter of the puzzle.
            if (f.layout != formats::Layout::PlayerFile && f.grid(x, y) == 1)
                g.letter(x, y) = QStringLiteral("~");
            g.pletter(x, y) = f.pletter(x, y);
        }
    }
    for (int i = 1; i <= f.totalwords; ++i)
        g.clues(i) = f.clist(i);
    g.Clipart = f.Clipart;
    g.ClipartJPEG = f.ClipartJPEG;
    g.newbmp = g.Clipart.isNull() ? 0 : 1;
    g.FillPlaywords();
}

// The opened puzzle in the window: the cells under its picture, numbered clue lists, the first
// clue, the grid.
void showOpenedPuzzle(GlobalsModule &g, PlayerView &view, int oldplaypick)
{
    if (g.newbmp == 1)
        PuzzleOps::SetGraphicLocation();
    PuzzleOps::showclues();
    view.oldplaypick = oldplaypick;
    view.highlightShown = false;
    view.showClue(g.totalwords > 0 ? g.clist(1) : QString());
    view.gridChanged();
    platform::showArrowCursor();
}

// The file becomes the puzzle's: remembered for the next dialog and save, named in the title.
void takeFile(GlobalsModule &g, PlayerView &view, const QString &path, const QString &titlePrefix)
{
    g.currentdir = path;
    g.currentfile = QFileInfo(path).fileName();
    view.setDocumentTitle(titlePrefix + g.currentfile);
}

} // namespace

void GlobalsModule::OpenKV(const QString &path)
{
    std::optional<formats::PuzzleFile> file = readForOpening(path, Road::HandedOver);
    if (!file)
        return;
    PuzzleOps::newkv();
    PlayerView &view = playerView();
    putIntoPuzzle(*file, *this, view);
    takeFile(*this, view, path, QStringLiteral("Crossword Zantor Player - "));
    showOpenedPuzzle(*this, view, 1);
}

void PuzzleOps::LoadPlayer2()
{
    GlobalsModule &g = Globals;
    PlayerView &view = playerView();
    platform::FileDialogSpec spec;
    spec.kind = platform::FileDialogSpec::Open;
    spec.title = QStringLiteral("Open Puzzle");
    spec.prompt = QStringLiteral("Open Crossword Zantor Puzzle");
    spec.filter = puzzleOpenFilter();
    spec.initialPath = dialogStart(g);
    const QString path = platform::Dialogs::getOpenFile(spec);
    if (path.isEmpty()) {
        view.gridChanged();
        platform::showArrowCursor();
        return;
    }
    // File > Open replaces the puzzle as the desktop's hand-over does, without its reset.
    std::optional<formats::PuzzleFile> file = readForOpening(path, Road::OpenCommand);
    if (!file)
        return;
    putIntoPuzzle(*file, g, view);
    takeFile(g, view, path, QStringLiteral("Crossword Zantor V5 - "));
    showOpenedPuzzle(g, view, 0);
}

void PuzzleOps::MessageOkCancel(const QString &message, const QString &explanation, const QString &cancel)
{
    platform::MessageOkCancel(message, explanation, cancel);
}

} // namespace player
