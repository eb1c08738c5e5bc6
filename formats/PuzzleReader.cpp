// The reader of player files and documents. Lines are Mac Roman and end in CR, LF or CR LF, as
// the programs write them; every size, count and value is checked against what the puzzle holds
// before it is used, and a file that ends before its picture flag is damaged.
#include "formats/FileLines.h"
#include "formats/PictureBlock.h"
#include "formats/PuzzleFile.h"

#include "platform/PictureCodec.h"
#include "platform/TextFile.h"

#include <QFile>

#include <algorithm>

namespace formats {

namespace {

struct Refused
{
    ReadResult::Status status;
};

[[noreturn]] void damaged()
{
    throw DamagedFile{};
}

// A player file or version-5 document holds the kinds fileMayHold names; a number above those
// is an older puzzle (a version 3/4 document, whose third line is its height, included) and
// gets the hint to import it. The maker's own document may name any kind.
PuzzleKind readKind(int number, Layout layout)
{
    const std::optional<PuzzleKind> kind = kindFromStored(number);
    if (layout == Layout::Version6) {
        if (!kind)
            damaged();
        return *kind;
    }
    if (kind && fileMayHold(*kind))
        return *kind;
    if (number > 0)
        throw Refused{ReadResult::RefusedKind};
    damaged();
}

void readCells(FileLines &in, PuzzleFile &f)
{
    for (int y = 1; y <= f.yzone; ++y) {
        for (int x = 1; x <= f.xzone; ++x) {
            f.letter(x, y) = in.cell();
            f.pletter(x, y) = in.cell();
        }
    }
    for (int y = 1; y <= f.yzone; ++y)
        for (int x = 1; x <= f.xzone; ++x)
            f.grid(x, y) = in.numberWithin(0, kMaxCellState);
}

void readRecords(FileLines &in, PuzzleFile &f)
{
    for (int i = 1; i <= f.totalwords; ++i) {
        f.list(i) = in.word();
        f.listd(i) = in.number();
        f.listx(i) = in.number();
        f.listy(i) = in.number();
        f.clist(i) = in.text();
        if (!recordInsideGrid(f.list(i), f.listd(i), f.listx(i), f.listy(i), f.xzone, f.yzone))
            damaged();
    }
}

void readWordLists(FileLines &in, PuzzleFile &f)
{
    f.wcnt = in.numberWithin(0, kMaxWords);
    for (int i = 1; i <= f.wcnt; ++i)
        f.words(i) = in.word();
    if (f.layout == Layout::Version6) {
        for (int i = 1; i <= f.wcnt; ++i)
            f.clues(i) = in.text();
    }
    f.ucnt = in.numberWithin(0, kMaxWords);
    for (int i = 1; i <= f.ucnt; ++i)
        f.ulist(i) = in.word();
}

// A document's flag: "11" a picture in proportion, "12" a stretched one, "0" none. A player
// file's writers put 1 or 0 there; a document's "11" and "12" mean what they mean there. Any
// other text leaves the puzzle's picture as it is.
void readPictureFlag(FileLines &in, PuzzleFile &f)
{
    const QString flag = in.text();
    if (f.layout == Layout::PlayerFile) {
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

// The picture block, looked for where the flag promises one. A flag whose picture is missing or
// unreadable reads as its layout's flag of no picture: the puzzle sets no cells aside for a
// picture it does not have, so it opens the same way every time and a save changes nothing.
// True when there is a picture.
bool readPicture(FileLines &in, PuzzleFile &f)
{
    const QByteArray jpeg = pictureBlockBytes(in.rest());
    f.pictureRead = true;
    f.Clipart = platform::JPEGStringToPicture(jpeg);
    // Bytes that are no picture give none, and are not kept to be written again.
    if (f.Clipart.isNull()) {
        f.newbmp = 0;
        if (f.layout == Layout::PlayerFile)
            f.stretch.reset();
        else
            f.stretch = false;
        return false;
    }
    f.ClipartJPEG = jpeg;
    return true;
}

// The shape over the cells, once the picture flag has told whether the puzzle has a picture.
// A picture and a shape exclude each other; the picture wins, as when one is added to a shaped
// puzzle: the shape goes, and with it every cut-out mark. Otherwise a shape's state-1 cells are
// cut out (picture cells are state 1 too, so only a shape makes them cut-outs).
void settleShape(PuzzleFile &f, bool picture)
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
                damaged();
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

PuzzleFile read(const QByteArray &bytes, Layout layout, const ReadRules &rules)
{
    FileLines in(bytes);
    PuzzleFile f;
    f.layout = layout;
    const bool player = layout == Layout::PlayerFile;
    const int first = in.number();
    // A player file's first line is its width, which may be 5 or 6; a document's names its layout.
    if (!player && documentLayout(bytes) != layout)
        damaged();
    const int width = player ? first : in.number();
    const int height = in.number();
    const int kind = in.number();
    f.direction = in.number();
    // The kind first: an older puzzle gets the hint to import it, whatever else it holds.
    f.kind = readKind(kind, layout);
    if (width < 1 || width > kMaxColumns || height < 1 || height > kMaxRows || f.direction < 0 ||
        f.direction > kMaxDirection)
        damaged();
    f.xzone = width;
    f.yzone = height;

    f.totalwords = in.numberWithin(0, kMaxWords);
    f.author = in.text();
    f.Puzzletitle = in.text();
    f.instructions = in.text();
    if (player) {
        // Player files carry no shape: the line is the shape's name, which reads as no number.
        f.shapeName = in.text();
        if (platform::leadingInt(f.shapeName) != 0)
            damaged();
    } else {
        f.applyshape = in.numberWithin(0, 1);
    }

    readCells(in, f);
    readRecords(in, f);
    if (!player)
        readWordLists(in, f);

    f.Playerpassword = in.text();
    f.gposition = in.numberWithin(0, kMaxPicturePosition);
    readPictureFlag(in, f);
    const bool picture = f.newbmp.value_or(rules.currentNewbmp) == 1 && readPicture(in, f);

    settleShape(f, picture);
    if (!answersFitTheirCells(f.letter, f.list, f.listd, f.listx, f.listy, f.totalwords))
        damaged();
    return f;
}

} // namespace

std::optional<QByteArray> readPuzzleFileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPuzzleFileBytes)
        return std::nullopt;
    // A read reserves all the room it asks for, so the file is read for the size it tells,
    // which the limit was checked against. A device that tells no size (a pipe), or a file that
    // grew since, gives the rest in pieces, no further than one byte past the limit.
    QByteArray bytes = file.read(file.size());
    constexpr qint64 kPiece = 64 * 1024;
    while (bytes.size() <= kMaxPuzzleFileBytes && (file.isSequential() || !file.atEnd())) {
        const QByteArray piece = file.read(std::min(kPiece, kMaxPuzzleFileBytes + 1 - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxPuzzleFileBytes)
        return std::nullopt;
    return bytes;
}

std::optional<Layout> documentLayout(const QByteArray &bytes)
{
    platform::TextFileReader in(bytes, platform::TextEncoding::MacRoman);
    const int first = in.readInt();
    if (in.pastEnd())
        return std::nullopt;
    if (first == 5)
        return Layout::Version5;
    if (first == 6)
        return Layout::Version6;
    return std::nullopt;
}

ReadResult readPuzzleFile(const QByteArray &bytes, Layout layout, const ReadRules &rules)
{
    ReadResult result;
    try {
        result.file = read(bytes, layout, rules);
        result.status = ReadResult::Read;
    } catch (const Refused &refused) {
        result.status = refused.status;
    } catch (const DamagedFile &) {
        result.status = ReadResult::Damaged;
    }
    return result;
}

} // namespace formats
