// The player file: the puzzle as the player program opens it, with empty solver letters.
#include "maker/model/DocumentFiles.h"
#include "maker/model/Globals.h"
#include "maker/model/PuzzleKinds.h"
#include "platform/BusyCursor.h"
#include "platform/CheckedArray.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

namespace maker {

namespace {

bool writePlayerFile(const QString &path, GlobalsModule &g)
{
    platform::TextFileWriter out(path, platform::TextEncoding::MacRoman);
    if (!out.isOpen())
        return false;
    auto line = [&out](const QString &text) { out.writeLine(oneLine(text)); };
    auto number = [&out](int value) { out.writeLine(QString::number(value)); };

    number(g.xzone);
    number(g.yzone);
    number(formats::storedNumber(playerFileKind(g.worksheet)));
    number(g.direction);
    number(g.totalwords);
    line(g.author);
    line(g.Puzzletitle);
    line(g.instructions);
    line(g.sname); // the shape flag's line: readers take the empty line as 0

    writeCellsAndPlacedWords(out, g, false);

    line(g.Playerpassword);
    number(g.gposition);

    // The flag promises a picture block, so it says 1 only when there is an image to write.
    const QByteArray image = pictureBlockImage(g);
    number(image.isEmpty() ? 0 : 1);
    writePictureBlock(out, image);
    return out.commit();
}

} // namespace

bool GlobalsModule::SavePQZ()
{
    platform::FileDialogSpec spec;
    spec.kind = platform::FileDialogSpec::Save;
    spec.title = QStringLiteral("Crossword Zantor Player Save");
    spec.prompt = QStringLiteral("Select a location to Save your Crossword Zantor Player Puzzle.");
    spec.initialPath = documentsFolder();
    spec.filter = playerFileFilter();
    spec.suggestedName = QStringLiteral("Untitled.qzp");
    const QString path = platform::Dialogs::getSaveFile(spec);
    if (path.isEmpty())
        return false;

    bool written = false;
    {
        platform::BusyCursor busy;
        try {
            written = writePlayerFile(path, *this);
        } catch (const platform::IndexError &) {
            written = false;
        }
    }
    if (!written) {
        showSaveError();
        return false;
    }
    // An export: the document's name, save target and unsaved changes stay as they are.
    currentdir = path;
    return true;
}

} // namespace maker
