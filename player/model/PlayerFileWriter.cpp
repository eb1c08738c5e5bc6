// File > Save: the puzzle as a player file with the solver's letters, in the layout the maker
// writes (Mac Roman, one value a line ended by LF, the picture block last), so that the player
// and the maker both read it back.
#include "player/model/Globals.h"
#include "player/model/PuzzleFiles.h"
#include "player/model/PuzzleOps.h"

#include "platform/BusyCursor.h"
#include "platform/CheckedArray.h"
#include "platform/Dialogs.h"
#include "platform/PictureCodec.h"
#include "platform/TextFile.h"

#include <QFileInfo>

namespace player {

namespace {

// A value as one line: a line break would shift every line after it.
QString oneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// The picture as the block stores it: the bytes it was read from, else its JPEG encoding.
QByteArray pictureBytes(const GlobalsModule &g)
{
    if (g.Clipart.isNull())
        return QByteArray();
    if (!g.ClipartJPEG.isEmpty())
        return g.ClipartJPEG;
    return platform::PictureToJPEGString(g.Clipart);
}

bool writePlayerFile(const QString &path, const GlobalsModule &g)
{
    platform::TextFileWriter out(path, platform::TextEncoding::MacRoman);
    if (!out.isOpen())
        return false;
    auto line = [&out](const QString &text) { out.writeLine(oneLine(text)); };
    auto number = [&out](int value) { out.writeLine(QString::number(value)); };

    number(g.xzone);
    number(g.yzone);
    number(formats::storedNumber(g.worksheet));
    number(g.direction);
    number(g.totalwords);
    line(g.author);
    line(g.Puzzletitle);
    // The file's own instruction line: printing puts the student's name into instructions.
    line(g.saveinstructions);
    line(QString()); // the shape line, always empty in a player file

    for (int y = 1; y <= g.yzone; ++y) {
        for (int x = 1; x <= g.xzone; ++x) {
            line(g.letter(x, y));
            line(g.pletter(x, y));
        }
    }
    for (int y = 1; y <= g.yzone; ++y)
        for (int x = 1; x <= g.xzone; ++x)
            number(g.grid(x, y));
    for (int i = 1; i <= g.totalwords; ++i) {
        line(g.list(i));
        number(g.listd(i));
        number(g.listx(i));
        number(g.listy(i));
        line(g.clist(i));
    }
    line(g.Playerpassword);
    number(g.gposition);

    // The flag promises the block, so it says 1 exactly when the block follows.
    const QByteArray picture = pictureBytes(g);
    number(picture.isEmpty() ? 0 : 1);
    if (!picture.isEmpty()) {
        out.writeRaw("*BMP*");
        out.writeRaw(picture);
    }
    return out.commit();
}

// The name the save dialog offers: the puzzle's own, as a player file. A document opened from
// a ".qz5" is never offered under its own name, which a save would overwrite with another layout.
QString suggestedName(const GlobalsModule &g)
{
    if (g.currentfile.isEmpty())
        return QStringLiteral("Untitled.qzp");
    if (puzzleFileKind(g.currentfile) == PuzzleFileKind::PlayerFile)
        return g.currentfile;
    return QFileInfo(g.currentfile).completeBaseName() + QStringLiteral(".qzp");
}

} // namespace

bool GlobalsModule::SavePQZ()
{
    platform::FileDialogSpec spec;
    spec.kind = platform::FileDialogSpec::Save;
    spec.title = QStringLiteral("Crossword Zantor Player Save As");
    spec.prompt = QStringLiteral("Select a location to Save your incomplete Crossword Zantor Player Puzzle.");
    spec.suggestedName = suggestedName(*this);
    spec.initialPath = dialogStart(*this);
    spec.filter = playerFileFilter();
    const QString path = platform::Dialogs::getSaveFile(spec);
    if (path.isEmpty())
        return false;

    bool written = false;
    {
        platform::BusyCursor busy;
        try {
            written = writePlayerFile(path, *this);
        } catch (const platform::IndexError &) {
            // A count beyond the arrays: the old file stays, as after any failed write.
            written = false;
        }
    }
    if (!written) {
        PuzzleOps::MessageOkCancel(QStringLiteral("File Saving Error"),
                                   QStringLiteral("Problem saving crossword. The crossword may be corrupt or "
                                                  "permissions may be incorrect."),
                                   QString());
        return false;
    }
    currentdir = path;
    currentfile = QFileInfo(path).fileName();
    mQuitting = true;
    return true;
}

} // namespace player
