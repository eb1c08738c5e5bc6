// The reader of player files and version-5 documents. Lines are Mac Roman and end in CR, LF or
// CR LF, as the maker writes them; every size, count and value is checked against what the
// puzzle holds before it is used, and a file that ends before its picture line is damaged.
#include "player/model/PuzzleReader.h"

#include "player/model/PuzzleFiles.h"

#include "platform/PictureCodec.h"
#include "platform/TextFile.h"

namespace player {

namespace {

// The kinds a player file may carry; 12 and more are the maker's older puzzles.
constexpr int kMaxKind = 11;
// The find-a-word direction settings and the picture positions the maker stores.
constexpr int kMaxDirection = 2;
constexpr int kMaxPicturePosition = 6;
constexpr int kMaxCellState = 2;

struct Refusal
{
    PuzzleReadResult::Status status;
};

[[noreturn]] void refuse(PuzzleReadResult::Status status = PuzzleReadResult::Refused)
{
    throw Refusal{status};
}

class Lines
{
public:
    explicit Lines(const QByteArray &bytes) : in_(bytes, platform::TextEncoding::MacRoman) {}

    QString text()
    {
        QString line = in_.readLine();
        if (in_.pastEnd())
            refuse();
        return line;
    }
    int number() { return platform::leadingInt(text()); }
    int numberWithin(int low, int high)
    {
        const int value = number();
        if (value < low || value > high)
            refuse();
        return value;
    }
    // A grid cell: empty or one letter.
    QString cell()
    {
        QString line = text();
        if (line.size() > 1)
            refuse();
        return line;
    }
    QByteArray rest() { return in_.readRemainingBytes(); }

private:
    platform::TextFileReader in_;
};

// An answer that runs down (1) or across (2) from a cell of the grid and ends inside it.
bool answerInsideGrid(const PuzzleFile &f, int i)
{
    const int direction = f.listd(i);
    const int column = f.listx(i);
    const int row = f.listy(i);
    if (direction != 1 && direction != 2)
        return false;
    if (column < 1 || column > f.xzone || row < 1 || row > f.yzone)
        return false;
    const qsizetype length = f.list(i).size();
    const qsizetype last = (direction == 1 ? row : column) + (length > 0 ? length - 1 : 0);
    return last <= (direction == 1 ? f.yzone : f.xzone);
}

// The bytes after the first "*BMP*", in any letter case; empty without the marker.
QByteArray bytesAfterPictureMarker(const QByteArray &rest)
{
    // The marker is ASCII and toLower changes ASCII letters only, so positions match.
    const qsizetype at = rest.toLower().indexOf("*bmp*");
    return at < 0 ? QByteArray() : rest.mid(at + 5);
}

void readPicture(Lines &in, PuzzleFile &f)
{
    const QByteArray jpeg = bytesAfterPictureMarker(in.rest());
    f.Clipart = platform::JPEGStringToPicture(jpeg);
    // Bytes that are no picture give none.
    if (!f.Clipart.isNull())
        f.ClipartJPEG = jpeg;
}

// Whether a picture block follows: a player file's flag 1, a document's code "11" (in
// proportion) or "12" (stretched), which the player places alike.
bool pictureFollows(const QString &flag, PuzzleLayout layout)
{
    if (layout == PuzzleLayout::PlayerFile)
        return platform::leadingInt(flag) == 1;
    return flag == QLatin1String("11") || flag == QLatin1String("12");
}

PuzzleFile read(const QByteArray &bytes, const QString &fileName)
{
    const std::optional<PuzzleFileKind> kind = puzzleFileKind(fileName);
    if (!kind)
        refuse();

    Lines in(bytes);
    PuzzleFile f;
    const int first = in.number();
    // A player file's first line is its width, which may be 5; a document must say "5" (the
    // maker's later documents begin "6" and are no layout the player reads).
    if (*kind == PuzzleFileKind::Document) {
        if (first != 5)
            refuse();
        f.layout = PuzzleLayout::Version5;
    }
    const int width = f.layout == PuzzleLayout::Version5 ? in.number() : first;
    const int height = in.number();
    f.worksheet = in.number();
    f.direction = in.number();
    // The kind first: an older puzzle gets the hint to import it, whatever else it holds.
    if (f.worksheet > kMaxKind)
        refuse(PuzzleReadResult::RefusedKind);
    if (f.worksheet < 1 || f.direction < 0 || f.direction > kMaxDirection)
        refuse();
    if (width < 1 || width > kMaxColumns || height < 1 || height > kMaxRows)
        refuse();
    f.xzone = width;
    f.yzone = height;
    f.totalwords = in.numberWithin(0, kMaxWords);
    f.author = in.text();
    f.Puzzletitle = in.text();
    f.instructions = in.text();
    in.text(); // the shape line: empty in a player file, the shape flag in a document

    for (int y = 1; y <= f.yzone; ++y) {
        for (int x = 1; x <= f.xzone; ++x) {
            f.letter(x, y) = in.cell();
            f.pletter(x, y) = in.cell();
        }
    }
    for (int y = 1; y <= f.yzone; ++y) {
        for (int x = 1; x <= f.xzone; ++x) {
            f.grid(x, y) = in.numberWithin(0, kMaxCellState);
            // A document's blocked cells hold no letter of the puzzle.
            if (f.layout == PuzzleLayout::Version5 && f.grid(x, y) == 1)
                f.letter(x, y) = QStringLiteral("~");
        }
    }
    for (int i = 1; i <= f.totalwords; ++i) {
        f.list(i) = in.text();
        f.listd(i) = in.number();
        f.listx(i) = in.number();
        f.listy(i) = in.number();
        f.clist(i) = in.text();
        if (!answerInsideGrid(f, i))
            refuse();
    }
    if (f.layout == PuzzleLayout::Version5) {
        // The document's word list and its unused words: counted lines the player passes over.
        for (int list = 0; list < 2; ++list) {
            const int count = in.numberWithin(0, kMaxWords);
            for (int i = 0; i < count; ++i)
                in.text();
        }
    }
    f.Playerpassword = in.text();
    f.gposition = in.numberWithin(0, kMaxPicturePosition);
    if (pictureFollows(in.text(), f.layout))
        readPicture(in, f);
    return f;
}

} // namespace

PuzzleReadResult readPuzzleFile(const QByteArray &bytes, const QString &fileName)
{
    PuzzleReadResult result;
    try {
        result.file = read(bytes, fileName);
        result.status = PuzzleReadResult::Read;
    } catch (const Refusal &refusal) {
        result.status = refusal.status;
    }
    return result;
}

} // namespace player
