// File > Save: the puzzle as a player file with the solver's letters, in the layout the maker
// writes (Mac Roman, one value a line ended by LF, the picture block last), so that the player
// and the maker both read it back.
#include "player/model/Globals.h"
#include "player/model/PuzzleFiles.h"
#include "player/model/PuzzleOps.h"

#include "formats/PuzzleFile.h"

#include "platform/BusyCursor.h"
#include "platform/CheckedArray.h"
#include "platform/Dialogs.h"
#include "platform/PictureCodec.h"

#include <QFileInfo>

namespace player {

namespace {

// The picture as the block stores it: the bytes it was read from, else its JPEG encoding.
QByteArray pictureBytes(const GlobalsModule &g)
{
    if (g.Clipart.isNull())
        return QByteArray();
    if (!g.ClipartJPEG.isEmpty())
        return g.ClipartJPEG;
    return platform::PictureToJPEGString(g.Clipart);
}

formats::PuzzleFile playerFileOf(const GlobalsModule &g)
{
    formats::PuzzleFile f;
    f.layout = formats::Layout::PlayerFile;
    formats::takeSharedFields(f, g);
    f.kind = g.worksheet;
    f.Puzzletitle = g.Puzzletitle;
    // The file's own instruction line: printing puts the student's name into instructions.
    f.instructions = g.saveinstructions;
    f.pletter = g.pletter;
    f.ClipartJPEG = pictureBytes(g);
    return f;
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
            written = formats::writePuzzleFile(path, playerFileOf(*this));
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
