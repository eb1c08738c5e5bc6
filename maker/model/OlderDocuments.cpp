// Importing version 3/4 documents ("Open V3-V4 Crosswords"), and the older reader that no
// command reaches.
#include "maker/model/OlderDocuments.h"

#include "maker/model/DocumentFiles.h"
#include "maker/model/DocumentOps.h"
#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/MacRoman.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>

namespace maker {

namespace {

using Lines = formats::FileLines;
using Damaged = formats::DamagedFile;
using formats::recordInsideGrid;

OldDocument readDocument(Lines &in, const QString &firstLine)
{
    OldDocument d;
    d.totalwords = platform::leadingInt(firstLine);
    d.xzone = in.number();
    d.yzone = in.number();
    if (d.totalwords < 0 || d.totalwords > kMaxWords || d.xzone < 1 || d.xzone > kMaxColumns || d.yzone < 1 || d.yzone > kMaxRows)
        throw Damaged{};
    // Lengths are checked before any case work: words and letters keep their length when
    // upper-cased.
    for (int i = 1; i <= d.totalwords; ++i) {
        d.list(i) = platform::upperMacRoman(in.word());
        d.listd(i) = in.number();
        d.listx(i) = in.number();
        d.listy(i) = in.number();
        d.clues(i) = in.text();
        if (!recordInsideGrid(d.list(i), d.listd(i), d.listx(i), d.listy(i), d.xzone, d.yzone))
            throw Damaged{};
    }
    // Always the full 25 by 20 grid, column by column, whatever the size lines say. The layout
    // has no shapes, so no cell is a cut-out.
    for (int x = 1; x <= 25; ++x) {
        for (int y = 1; y <= 20; ++y) {
            const QString cell = in.cell();
            if (cell == QLatin1String("~"))
                throw Damaged{};
            d.letter(x, y) = platform::upperMacRoman(cell);
        }
    }
    if (!formats::answersFitTheirCells(d.letter, d.list, d.listd, d.listx, d.listy, d.totalwords))
        throw Damaged{};
    return d;
}

} // namespace

OldDocumentReadResult readOldDocument(const QByteArray &bytes)
{
    OldDocumentReadResult result;
    Lines in(bytes);
    try {
        const QString first = in.text();
        if (first == QLatin1String("6") || first == QLatin1String("5")) {
            result.status = OldDocumentReadResult::CurrentLayout;
            return result;
        }
        result.document = readDocument(in, first);
        result.status = OldDocumentReadResult::Read;
    } catch (const Damaged &) {
        result.status = OldDocumentReadResult::Damaged;
    }
    return result;
}

void DocumentOps::LoadQZOld()
{
    platform::FileDialogSpec spec;
    spec.kind = platform::FileDialogSpec::Open;
    spec.title = QStringLiteral("Open Puzzle");
    spec.prompt = QStringLiteral("Open V3 Crossword Zantor Puzzle");
    spec.initialPath = documentDialogStart();
    const QString path = platform::Dialogs::getOpenFile(spec);
    if (path.isEmpty())
        return;
    Globals.currentdir = path;

    // The file is checked before the current puzzle is given up for it.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        platform::Dialogs::showSimpleMessage(QStringLiteral("Invalid File. Contact Vell Software with the details."));
        return;
    }
    file.close();
    // A file larger than any puzzle is damaged, and is not read.
    const std::optional<QByteArray> bytes = formats::readPuzzleFileBytes(path);
    OldDocumentReadResult result = bytes ? readOldDocument(*bytes) : OldDocumentReadResult{};
    if (result.status == OldDocumentReadResult::CurrentLayout) {
        platform::Dialogs::showSimpleMessage(QStringLiteral("This is not a Version 3 or 4 Crossword File."));
        return;
    }
    if (result.status != OldDocumentReadResult::Read) {
        Globals.MessageOkCancel(QStringLiteral("File Loading Error"),
                                QStringLiteral("Problem loading crossword. The file may be corrupt or an old version."),
                                QString());
        return;
    }

    platform::BusyCursor busy;
    newkv();
    EditorView &view = editorView();
    // The title names the imported file while the puzzle itself has no document file yet, so
    // the next Save asks for one.
    view.setDocumentTitle(documentWindowTitle(QFileInfo(path).fileName()));

    OldDocument &d = result.document;
    Globals.totalwords = d.totalwords;
    Globals.wcnt = d.totalwords;
    Globals.xzone = d.xzone;
    Globals.yzone = d.yzone;
    for (int i = 1; i <= d.totalwords; ++i) {
        Globals.list(i) = d.list(i);
        Globals.words(i) = d.list(i);
        Globals.listd(i) = d.listd(i);
        Globals.listx(i) = d.listx(i);
        Globals.listy(i) = d.listy(i);
        Globals.clues(i) = d.clues(i);
        Globals.clist(i) = d.clues(i);
    }
    Globals.letter = std::move(d.letter);

    Globals.wordlisttype = 1;
    Globals.level = 1;
    Globals.loadpuzzle = 0;
    Globals.showgrid = true;
    view.nographicselected = false;
    // The unused words were emptied with the puzzle.
    view.showWordLists(Globals);
    Globals.cansave = true;
    Globals.cansaveas = true;
    view.nohtmlselected = true;
    view.noexportselected = true;
    Globals.pick = Globals.totalwords;
    view.gridChanged();
}

void DocumentOps::LoadKV4()
{
    // This reader was never given a file to read; it reports that without touching the puzzle.
    Globals.MessageOkCancel(QStringLiteral("File Loading Error"),
                            QStringLiteral("Problem loading crossword. The file may be corrupt or an old version."),
                            QString());
}

} // namespace maker
