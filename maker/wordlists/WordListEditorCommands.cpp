// The main window's ways into the word-list editor: Options > Create Wordlist and Edit
// Wordlist, the toolbar's Edit tool (ToolbarCommands.cpp) and a double-click on a placed word.
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"
#include "maker/wordlists/CreateWnd.h"

namespace maker {

bool MainWindow1::_OptionsCreateWordlist_Action()
{
    // Applying a new list replaces the puzzle's words, so unsaved changes are offered a save
    // first, even without placed words.
    if (!Globals.askToSaveChanges(GlobalsModule::SaveOccasion::ReplacingAnyChange))
        return false;
    CreateWnd::instance()->Display();
    return false;
}

bool MainWindow1::_OptionsEditWordlist_Action()
{
    CreateWnd::instance()->Display();
    return false;
}

void MainWindow1::ListBox1_DoubleClick()
{
    Globals.editlistbox = true;
    const QList<QListWidgetItem *> items = ListBox1->selectedItems();
    Globals.pick = items.isEmpty() ? 0 : ListBox1->row(items.constFirst()) + 1;
    CreateWnd::instance()->Display();
}

} // namespace maker
