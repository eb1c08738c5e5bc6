// The File menu's commands. Each checks its preconditions, asks before it throws away unsaved
// changes, and leaves the file work to the document, player-file and old-document code.
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/DocumentFiles.h"
#include "maker/model/Globals.h"

namespace maker {

void MainWindow1::startUntitledDocument()
{
    newkv();
    Globals.currentfile = QStringLiteral("Untitled.qz5");
    setWindowTitle(documentWindowTitle(Globals.currentfile));
}

bool MainWindow1::_FileNew_Action()
{
    if (!Globals.askToSaveChanges(GlobalsModule::SaveOccasion::Replacing))
        return true;
    startUntitledDocument();
    return false;
}

bool MainWindow1::_FileOpen_Action()
{
    // The open dialog comes after the question; cancelling it keeps the puzzle as it is.
    if (Globals.askToSaveChanges(GlobalsModule::SaveOccasion::Replacing))
        LoadKV();
    return false;
}

bool MainWindow1::_AppkFileOpenV4Crosswords_Action()
{
    // The old file replaces the puzzle like any other open, so it asks first as Open does.
    if (Globals.askToSaveChanges(GlobalsModule::SaveOccasion::Replacing))
        LoadQZOld();
    return true;
}

bool MainWindow1::_FileSave_Action()
{
    if (Globals.hasChangesToSave())
        SaveKV();
    return false;
}

bool MainWindow1::_FileSaveAs_Action()
{
    if (Globals.totalwords > 0) {
        // With no target the save asks for one; a cancelled dialog puts the old one back.
        Globals.savevolfileold = Globals.savevolfile;
        Globals.savevolfile.clear();
        SaveKV();
    }
    return false;
}

bool MainWindow1::_FileSaveAsPlayerFile_Action()
{
    if (Globals.totalwords > 0) {
        // The player file is no document: afterwards the document has no file of its own, and
        // the next Save asks where to write it.
        Globals.savevolfile.clear();
        Globals.SavePQZ();
    }
    return false;
}

bool MainWindow1::_FileQuit_Action()
{
    // Left to the quit item itself, which closes the windows: the main window's close asks to
    // save unsaved changes.
    return false;
}

} // namespace maker
