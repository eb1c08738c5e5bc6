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
#include "platform/PictureCodec.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>

namespace maker {

namespace {

// Layout 5 and player files carry the real puzzle kind; kinds above 11 are refused with a hint.
constexpr int kMaxKind = 11;
// Layout 6 always stores 1, but any puzzle kind of the program is a well-formed value.
constexpr int kMaxPuzzleKind = 14;

struct Refused
{
    DocumentReadResult::Status status;
};

using Lines = DocumentLines;

void readRecords(Lines &in, CrosswordFile &f)
{
    for (int i = 1; i <= f.totalwords; ++i) {
        f.list(i) = in.word();
        f.listd(i) = in.number();
        f.listx(i) = in.number();
        f.listy(i) = in.number();
        f.clist(i) = in.text();
        if (!recordInsideGrid(f.list(i), f.listd(i), f.listx(i), f.listy(i), f.xzone, f.yzone))
            throw Refused{DocumentReadResult::Damaged};
        if (f.layout != DocumentLayout::Version6) {
            // Layout 5 and player files have no clue block: the record carries the clue.
            f.words(i) = platform::upperMacRoman(f.list(i));
            f.clues(i) = f.clist(i);
        }
    }
}

void readCells(Lines &in, CrosswordFile &f)
{
    for (int y = 1; y <= f.yzone; ++y) {
        for (int x = 1; x <= f.xzone; ++x) {
            f.letter(x, y) = in.cell();
            in.text(); // the solver's letter: the maker never keeps it
        }
    }
    for (int y = 1; y <= f.yzone; ++y)
        for (int x = 1; x <= f.xzone; ++x)
            f.grid(x, y) = in.numberWithin(0, 2);
}

// The shape over the cells, once the picture flag has told whether the puzzle has a picture.
// A picture and a shape exclude each other; the picture wins, as when one is added to a shaped
// puzzle: the shape goes, and with it every cut-out mark. Otherwise a shape's state-1 cells are
// cut out (picture cells are state 1 too, so only a shape makes them cut-outs).
void settleShape(CrosswordFile &f, bool picture)
{
    if (picture)
        f.applyshape = 0;
    const bool shaped = f.applyshape == 1;
    for (int y = 1; y <= f.yzone; ++y) {
        for (int x = 1; x <= f.xzone; ++x) {
            const int state = f.grid(x, y);
            QString &letter = f.letter(x, y);
            // "~" marks a cut-out cell, and only a cell set aside (state 1) can be one.
            if (letter == QLatin1String("~") && state != 1)
                throw Refused{DocumentReadResult::Damaged};
            if (picture && letter == QLatin1String("~"))
                letter.clear();
            if (!shaped || state == 0)
                continue;
            f.shapegrid(y, x) = state;
            if (state == 1)
                letter = QStringLiteral("~");
        }
    }
}

void readPictureFlag(Lines &in, CrosswordFile &f)
{
    const QString flag = in.text();
    if (f.layout == DocumentLayout::Player) {
        // The maker writes 1 or 0 here; the documents' "11" and "12" mean what they mean there.
        // Any other number leaves the puzzle's picture as it is, as in a document.
        const int value = platform::leadingInt(flag);
        if (value == 0 || value == 1) {
            f.newbmp = value;
        } else if (value == 11 || value == 12) {
            f.newbmp = 1;
            f.stretch = value == 12;
        }
    } else if (flag == QLatin1String("11") || flag == QLatin1String("12")) {
        f.newbmp = 1;
        f.stretch = flag == QLatin1String("12");
    } else if (flag == QLatin1String("0")) {
        f.newbmp = 0;
        f.stretch = false;
    }
}

CrosswordFile readFile(const QByteArray &bytes, bool playerFile, int currentNewbmp)
{
    Lines in(bytes);
    CrosswordFile f;
    const int first = in.number();
    f.layout = playerFile ? DocumentLayout::Player
               : first == 6 ? DocumentLayout::Version6
               : first == 5 ? DocumentLayout::Version5
                            : DocumentLayout::Player;
    const bool player = f.layout == DocumentLayout::Player;

    const int width = player ? first : in.number();
    const int height = in.number();
    f.worksheet = in.number();
    f.direction = in.number();
    // The kind is checked first: a version 3/4 document, whose third line is its height, is
    // refused here with the hint to import it.
    if (f.layout != DocumentLayout::Version6 && f.worksheet > kMaxKind)
        throw Refused{DocumentReadResult::RefusedKind};
    if (f.worksheet < 1 || f.worksheet > kMaxPuzzleKind)
        throw Refused{DocumentReadResult::Damaged};
    if (width < 1 || width > kMaxColumns || height < 1 || height > kMaxRows || f.direction < 0 || f.direction > 2)
        throw Refused{DocumentReadResult::Damaged};
    f.xzone = width;
    f.yzone = height;

    f.totalwords = in.numberWithin(0, kMaxWords);
    f.author = in.text();
    f.Puzzletitle = in.text();
    f.instructions = in.text();
    // Player files carry no shape: their writers leave the shape flag's line empty.
    f.applyshape = in.numberWithin(0, player ? 0 : 1);

    readCells(in, f);
    readRecords(in, f);

    if (player) {
        f.wcnt = f.totalwords;
    } else {
        f.wcnt = in.numberWithin(0, kMaxWords);
        for (int i = 1; i <= f.wcnt; ++i) {
            // Layout 5 keeps its entered words in the letter case stored.
            const QString word = in.word();
            f.words(i) = f.layout == DocumentLayout::Version6 ? platform::upperMacRoman(word) : word;
        }
        if (f.layout == DocumentLayout::Version6) {
            for (int i = 1; i <= f.wcnt; ++i)
                f.clues(i) = in.text();
        }
        f.ucnt = in.numberWithin(0, kMaxWords);
        for (int i = 1; i <= f.ucnt; ++i)
            f.ulist(i) = in.word();
    }

    f.Playerpassword = in.text();
    f.gposition = in.numberWithin(0, kMaxPicturePosition);
    readPictureFlag(in, f);
    const bool picture = f.newbmp.value_or(currentNewbmp) == 1;
    if (picture) {
        f.pictureRead = true;
        f.Clipart = platform::JPEGStringToPicture(bytesAfterPictureMarker(in.rest()));
    }

    settleShape(f, picture);
    for (int i = 1; i <= f.totalwords; ++i) {
        if (!recordMatchesCells(f.letter, f.list(i), f.listd(i), f.listx(i), f.listy(i)))
            throw Refused{DocumentReadResult::Damaged};
    }
    return f;
}

// Puts a file that was read into the puzzle. Every grid and word array is replaced whole, so
// nothing of the puzzle before stays beside what the file holds.
void putIntoPuzzle(CrosswordFile &f, GlobalsModule &g)
{
    g.xzone = f.xzone;
    g.yzone = f.yzone;
    g.worksheet = formats::kindFromStored(f.worksheet).value(); // the reader refused numbers no kind has
    g.direction = f.direction;
    g.totalwords = f.totalwords;
    g.author = f.author;
    g.Puzzletitle = f.Puzzletitle;
    g.instructions = f.instructions;
    // The crossword's own title and instructions, so that saving again keeps the file's.
    g.savepuzzletitle = f.Puzzletitle;
    g.saveinstructions = f.instructions;
    g.applyshape = f.applyshape;
    g.letter = std::move(f.letter);
    g.grid = std::move(f.grid);
    g.shapegrid = std::move(f.shapegrid);
    g.pletter = platform::Grid<QString>(25, 20);
    g.list = std::move(f.list);
    g.listd = std::move(f.listd);
    g.listx = std::move(f.listx);
    g.listy = std::move(f.listy);
    g.clist = std::move(f.clist);
    g.wcnt = f.wcnt;
    g.words = std::move(f.words);
    g.clues = std::move(f.clues);
    g.ucnt = f.ucnt;
    g.ulist = std::move(f.ulist);
    g.Playerpassword = f.Playerpassword;
    g.gposition = f.gposition;
    if (f.newbmp)
        g.newbmp = *f.newbmp;
    if (f.stretch)
        g.stretch = *f.stretch;
    if (f.pictureRead)
        g.Clipart = f.Clipart;
    g.oldpuzzle = f.layout == DocumentLayout::Player;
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

// Reads the file at path. nullopt when it cannot be read at all.
std::optional<DocumentReadResult> readPath(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return readCrosswordFile(bytes, isPlayerFileName(path), Globals.newbmp);
}

enum class OpenedBy { HandedIn, OpenDialog };

// Reads and checks the whole file before anything changes. A file that cannot be read, is
// refused or is damaged gives its message and nullopt, and then the puzzle, its name, its
// title and its save target are all as they were.
std::optional<CrosswordFile> readForOpening(const QString &path, OpenedBy openedBy)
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
    DocumentReadResult result;
    try {
        result.file = readFile(bytes, playerFile, currentNewbmp);
        result.status = DocumentReadResult::Read;
    } catch (const Refused &refused) {
        result.status = refused.status;
    } catch (const DamagedFile &) {
        result.status = DocumentReadResult::Damaged;
    }
    return result;
}

void GlobalsModule::OpenKV(const QString &path)
{
    std::optional<CrosswordFile> file = readForOpening(path, OpenedBy::HandedIn);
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

    std::optional<CrosswordFile> file = readForOpening(path, OpenedBy::OpenDialog);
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
