// The player file: the puzzle as the player program opens it, with empty solver letters.
#include "maker/model/DocumentFiles.h"
#include "maker/model/Globals.h"
#include "platform/Dialogs.h"

namespace maker {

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

    const PuzzleSave save = savePuzzleFile(*this, formats::Layout::PlayerFile, path);
    if (save != PuzzleSave::Written) {
        if (save == PuzzleSave::Failed)
            showSaveError();
        return false;
    }
    // An export: the document's name, save target and unsaved changes stay as they are.
    currentdir = path;
    return true;
}

} // namespace maker
