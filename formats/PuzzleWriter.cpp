// The writer of player files and documents, in the layout the readers take back: Mac Roman, one
// value a line ended by LF, the picture block last.
#include "formats/FileLines.h"
#include "formats/PictureBlock.h"
#include "formats/PuzzleFile.h"

#include "platform/TextFile.h"

namespace formats {

namespace {

// Whether the file ends with the picture block: when there are picture bytes and, in a
// document, its flag says the puzzle has a picture.
bool writesPicture(const PuzzleFile &f)
{
    return !f.ClipartJPEG.isEmpty() && (f.layout == Layout::PlayerFile || f.newbmp.value_or(0) == 1);
}

// The flag promises the block, so it names a picture exactly when one follows: a player file's
// says 1, a document's "11" for a picture in proportion and "12" for a stretched one. Otherwise
// a player file's says 0 and a document's "0", or the flag itself where it is another number.
QString pictureFlag(const PuzzleFile &f)
{
    const bool picture = writesPicture(f);
    if (f.layout == Layout::PlayerFile)
        return QString::number(picture ? 1 : 0);
    if (picture)
        return f.stretch.value_or(false) ? QStringLiteral("12") : QStringLiteral("11");
    const int newbmp = f.newbmp.value_or(0);
    return QString::number(newbmp == 1 ? 0 : newbmp);
}

} // namespace

bool writePuzzleFile(const QString &path, const PuzzleFile &f)
{
    // The extension is the file's type on this platform: there is no Mac type or creator to set.
    platform::TextFileWriter out(path, platform::TextEncoding::MacRoman);
    if (!out.isOpen())
        return false;
    auto line = [&out](const QString &text) { out.writeLine(oneLine(text)); };
    auto number = [&out](int value) { out.writeLine(QString::number(value)); };
    const bool document = f.layout != Layout::PlayerFile;

    if (document)
        number(f.layout == Layout::Version6 ? 6 : 5);
    number(f.xzone);
    number(f.yzone);
    number(storedNumber(f.kind));
    number(f.direction);
    number(f.totalwords);
    line(f.author);
    line(f.Puzzletitle);
    line(f.instructions);
    if (document)
        number(f.applyshape);
    else
        line(f.shapeName);

    for (int y = 1; y <= f.yzone; ++y) {
        for (int x = 1; x <= f.xzone; ++x) {
            line(f.letter(x, y));
            line(f.pletter(x, y));
        }
    }
    for (int y = 1; y <= f.yzone; ++y)
        for (int x = 1; x <= f.xzone; ++x)
            number(f.grid(x, y));
    for (int i = 1; i <= f.totalwords; ++i) {
        line(f.list(i));
        number(f.listd(i));
        number(f.listx(i));
        number(f.listy(i));
        line(f.clist(i));
    }

    if (document) {
        number(f.wcnt);
        for (int i = 1; i <= f.wcnt; ++i)
            line(f.words(i));
        if (f.layout == Layout::Version6) {
            for (int i = 1; i <= f.wcnt; ++i)
                line(f.clues(i));
        }
        number(f.ucnt);
        for (int i = 1; i <= f.ucnt; ++i)
            line(f.ulist(i));
    }

    line(f.Playerpassword);
    number(f.gposition);
    line(pictureFlag(f));
    if (writesPicture(f))
        writePictureBlock(out, f.ClipartJPEG);
    return out.commit();
}

} // namespace formats
