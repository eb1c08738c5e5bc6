// The main window's side of the menu bar: an accessor per item, and the binding of the menu
// commands to the window's handlers.
#include "maker/app/Menu.h"
#include "maker/mainwindow/MainWindow1.h"

#include <QAction>

namespace maker {

// Each accessor looks its item up in the bar by name: the item itself, with the kind the bar
// gave it (the About, Preferences and Quit items carry their menu role).
#define MAINWINDOW1_MENU_ITEM_ACCESSOR(name)                                                                \
    QAction *MainWindow1::name() const                                                                      \
    {                                                                                                       \
        return Menu::instance()->item(QStringLiteral(#name));                                               \
    }
MAINWINDOW1_MENU_ITEMS(MAINWINDOW1_MENU_ITEM_ACCESSOR)
#undef MAINWINDOW1_MENU_ITEM_ACCESSOR

void MainWindow1::AddMenuHandlers()
{
    bindFileMenu();
    bindEditOptionsMenus();
    bindPuzzlesHelpMenus();

    Menu::instance()->AddEnabler(this, [this] { Event_EnableMenuItems(); });
}

void MainWindow1::bindFileMenu()
{
    Menu *menu = Menu::instance();
    const auto bind = [this, menu](const char *name, bool (MainWindow1::*handler)()) {
        menu->AddHandler(this, QString::fromLatin1(name), [this, handler] { return (this->*handler)(); });
    };
    bind("FileSaveAs", &MainWindow1::_FileSaveAs_Action);
    bind("FileOpen", &MainWindow1::_FileOpen_Action);
    bind("FileQuit", &MainWindow1::_FileQuit_Action);
    bind("FileNew", &MainWindow1::_FileNew_Action);
    bind("FileSave", &MainWindow1::_FileSave_Action);
    bind("FileSaveAsPlayerFile", &MainWindow1::_FileSaveAsPlayerFile_Action);
    bind("AppkFileOpenV4Crosswords", &MainWindow1::_AppkFileOpenV4Crosswords_Action);
    bind("FileImportWordListFromClipboard", &MainWindow1::_FileImportWordListFromClipboard_Action);
    bind("ExportWordListOnly", &MainWindow1::_ExportWordListOnly_Action);
    bind("ImportWordClueListTabSeparated", &MainWindow1::_ImportWordClueListTabSeparated_Action);
    bind("ImportWordClueListColonSeparated", &MainWindow1::_ImportWordClueListColonSeparated_Action);
    bind("ExportWordClueListTabSeparated", &MainWindow1::_ExportWordClueListTabSeparated_Action);
    bind("ExportWordClueListColonSeparated", &MainWindow1::_ExportWordClueListColonSeparated_Action);
    bind("ExportFormattedClues", &MainWindow1::_ExportFormattedClues_Action);
    bind("FilePrint", &MainWindow1::_FilePrint_Action);
    bind("ExportAsHTMLStaticWebPage", &MainWindow1::_ExportAsHTMLStaticWebPage_Action);
    bind("ExportAsHTMLPlayableWebPage", &MainWindow1::_ExportAsHTMLPlayableWebPage_Action);

    // The submenu titles FileImportWordClue and FileExportHTML raise no command and have none.
}

} // namespace maker
