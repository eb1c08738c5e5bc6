// The document save: the puzzle written as a layout "6" crossword document.
#include "maker/model/DocumentFiles.h"
#include "maker/model/DocumentOps.h"
#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace maker {

bool DocumentOps::SaveKV()
{
    // Save As sets the target aside in savevolfileold; it goes back only if this save fails.
    const bool asked = Globals.savevolfile.isEmpty();
    QString target = Globals.savevolfile;
    if (asked) {
        platform::FileDialogSpec spec;
        spec.kind = platform::FileDialogSpec::Save;
        spec.title = QStringLiteral("Crossword Save As");
        spec.prompt = QStringLiteral("Select a location to Save your Crossword Puzzle.");
        spec.initialPath = documentDialogStart();
        spec.filter = crosswordsFilter();
        spec.suggestedName = Globals.currentfile.isEmpty() ? QStringLiteral("Untitled.qz5") : Globals.currentfile;
        target = platform::Dialogs::getSaveFile(spec);
    }

    const PuzzleSave save =
        target.isEmpty() ? PuzzleSave::Declined : savePuzzleFile(Globals, formats::Layout::Version6, target);
    if (save != PuzzleSave::Written) {
        if (asked)
            Globals.savevolfile = Globals.savevolfileold;
        Globals.savevolfileold.clear();
        if (save == PuzzleSave::Failed)
            showSaveError();
        return false;
    }

    Globals.savevolfile = target;
    Globals.savevolfileold.clear();
    Globals.currentdir = target;
    Globals.currentfile = QFileInfo(target).fileName();
    EditorView &view = editorView();
    view.setDocumentTitle(documentWindowTitle(Globals.currentfile));
    view.showSaveNote();
    Globals.cansave = false;
    Globals.gsavecrossword = false;
    // "Save" from the closing prompt, in a run where nothing was edited yet: the save was the
    // last thing to do.
    if (Globals.ButtonPressed == QLatin1String("Save") && Globals.saveaction == 0)
        QCoreApplication::quit();
    view.gridChanged();
    return true;
}

} // namespace maker
