// The Edit and Options menus' commands of the main window. Most hand their work to the
// generator, the picture code or one of the editing windows in a single call; the regeneration
// orders and the grid lines also keep their items' check marks.
#include "maker/app/Menu.h"
#include "maker/chooser/ShapeWnd.h"
#include "maker/mainwindow/EditFieldCentred.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/mainwindow/ManualWnd.h"
#include "maker/mainwindow/SetSizeWnd.h"
#include "maker/model/Globals.h"
#include "maker/wordlists/AutoWnd.h"
#include "maker/wordlists/ClueEntryWnd.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/widgets/Canvas.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

namespace maker {

namespace {

void setChecked(QAction *item, bool checked)
{
    if (item)
        item->setChecked(checked);
}

} // namespace

void MainWindow1::bindEditOptionsMenus()
{
    Menu *menu = Menu::instance();
    const auto bind = [this, menu](const char *name, bool (MainWindow1::*handler)()) {
        menu->AddHandler(this, QString::fromLatin1(name), [this, handler] { return (this->*handler)(); });
    };
    bind("OptionsAddGraphics", &MainWindow1::_OptionsAddGraphics_Action);
    bind("OptionsRemoveGraphic", &MainWindow1::_OptionsRemoveGraphic_Action);
    bind("EditSize", &MainWindow1::_EditSize_Action);
    bind("GridOff", &MainWindow1::_GridOff_Action);
    bind("GridOn", &MainWindow1::_GridOn_Action);
    bind("EditRemoveWord", &MainWindow1::_EditRemoveWord_Action);
    bind("EditRelocateWord", &MainWindow1::_EditRelocateWord_Action);
    bind("EditManualMode", &MainWindow1::_EditManualMode_Action);
    bind("EditSelectAll", &MainWindow1::_EditSelectAll_Action);
    bind("EditCopyClues", &MainWindow1::_EditCopyClues_Action);
    bind("OptionsAutoCreate", &MainWindow1::_OptionsAutoCreate_Action);
    bind("OptionsEnterClues", &MainWindow1::_OptionsEnterClues_Action);
    bind("OptionsCreateWordlist", &MainWindow1::_OptionsCreateWordlist_Action);
    bind("OptionsEditWordlist", &MainWindow1::_OptionsEditWordlist_Action);
    bind("OptionsClearUnusedlist", &MainWindow1::_OptionsClearUnusedlist_Action);
    bind("OptionsAddShape", &MainWindow1::_OptionsAddShape_Action);
    bind("OptionsRemoveShape", &MainWindow1::_OptionsRemoveShape_Action);
    bind("RegeneratePuzzleRandomOrder", &MainWindow1::_RegeneratePuzzleRandomOrder_Action);
    bind("AlphabeticalOrderAZ", &MainWindow1::_AlphabeticalOrderAZ_Action);
    bind("AlphabeticalOrderZA", &MainWindow1::_AlphabeticalOrderZA_Action);
    bind("WordLengthOrderSB", &MainWindow1::_WordLengthOrderSB_Action);
    bind("WordLengthOrderBS", &MainWindow1::_WordLengthOrderBS_Action);
    bind("EditCopyCrossword", &MainWindow1::_EditCopyCrossword_Action);
    bind("EditCopySolution", &MainWindow1::_EditCopySolution_Action);
    bind("Preferences", &MainWindow1::_Preferences_Action);

    // The submenu titles EditRegenerate, RegeneratePuzzleAlphabeticalOrder,
    // RegeneratePuzzleWordLengthOrder and OptionsTurnGrid only open their submenus; the
    // toolbar's Regenerate does its own regeneration in the chosen order.
}

bool MainWindow1::_EditSelectAll_Action()
{
    // The focused text field selects its own text before the command reaches the window.
    return false;
}

bool MainWindow1::_EditCopyClues_Action()
{
    // The text is the print engine's; only handing it to the desktop is the window's.
    const QString text = ClueListText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
    return false;
}

bool MainWindow1::_EditSize_Action()
{
    SetSizeWnd::instance()->show();
    return false;
}

bool MainWindow1::_OptionsAutoCreate_Action()
{
    // No question here: the window's Standard Crossword asks before it replaces the puzzle.
    AutoWnd::instance()->show();
    return false;
}

bool MainWindow1::_OptionsEnterClues_Action()
{
    if (Globals.totalwords < 1)
        platform::Dialogs::showSimpleMessage(QStringLiteral("You haven't entered any word yet!"));
    else
        ClueEntryWnd::instance(this)->show();
    return false;
}

bool MainWindow1::_RegeneratePuzzleRandomOrder_Action()
{
    setChecked(RegeneratePuzzleAlphabeticalOrder(), false);
    setChecked(RegeneratePuzzleRandomOrder(), true);
    setChecked(RegeneratePuzzleWordLengthOrder(), false);
    Globals.wordplacement = 0;
    wordrandom();
    return false;
}

bool MainWindow1::_AlphabeticalOrderAZ_Action()
{
    setChecked(RegeneratePuzzleAlphabeticalOrder(), true);
    setChecked(RegeneratePuzzleRandomOrder(), false);
    setChecked(RegeneratePuzzleWordLengthOrder(), false);
    Globals.wordplacement = 2;
    wordalpha(1);
    return false;
}

bool MainWindow1::_AlphabeticalOrderZA_Action()
{
    setChecked(RegeneratePuzzleAlphabeticalOrder(), true);
    setChecked(RegeneratePuzzleRandomOrder(), false);
    setChecked(RegeneratePuzzleWordLengthOrder(), false);
    Globals.wordplacement = 2;
    wordalpha(2);
    return false;
}

bool MainWindow1::_WordLengthOrderBS_Action()
{
    setChecked(RegeneratePuzzleAlphabeticalOrder(), false);
    setChecked(RegeneratePuzzleRandomOrder(), false);
    setChecked(RegeneratePuzzleWordLengthOrder(), true);
    Globals.wordplacement = 1;
    wordlength(1);
    return false;
}

bool MainWindow1::_WordLengthOrderSB_Action()
{
    setChecked(RegeneratePuzzleAlphabeticalOrder(), false);
    setChecked(RegeneratePuzzleRandomOrder(), false);
    setChecked(RegeneratePuzzleWordLengthOrder(), true);
    Globals.wordplacement = 1;
    wordlength(2);
    return false;
}

bool MainWindow1::_EditRemoveWord_Action()
{
    // The removal refuses the only word with its own message; the steps after it run all the
    // same, so the last word is selected and shown either way.
    Globals.moveold(Globals.totalwords);
    Globals.pick = Globals.totalwords;
    CurrentClueEF->setText(Globals.clist(Globals.pick));
    Globals.regen = 1;
    ListBox1->setCurrentRow(ListBox1->count() - 1);
    Canvas1->update();
    EFHelp->setFocus();
    return false;
}

bool MainWindow1::_EditRelocateWord_Action()
{
    if (Globals.totalwords < 2) {
        Globals.MessageOkCancel(QStringLiteral("Relocation Error"),
                                QStringLiteral("You can't relocate the first word of the puzzle. Select NEW and start "
                                               "again."),
                                QString());
        return false;
    }
    Globals.currword = Globals.list(Globals.totalwords);
    // No frame is drawn while the word is out of the grid.
    Globals.search = 1;
    removeold(Globals.totalwords);
    Globals.search = 0;
    Globals.relosearch2();
    ListBox1->setCurrentRow(ListBox1->count() - 1);
    EFHelp->setFocus();
    return false;
}

bool MainWindow1::_EditManualMode_Action()
{
    if (Globals.totalwords == 0)
        Globals.MessageOkCancel(QStringLiteral("Design Suggestion"),
                                QStringLiteral("Place your first word in a location that allows easy branching, not "
                                               "too close to the edges."),
                                QString());
    ManualWnd::instance()->show();
    return false;
}

bool MainWindow1::_OptionsClearUnusedlist_Action()
{
    deleteunused();
    return false;
}

bool MainWindow1::_OptionsAddGraphics_Action()
{
    Loadgraphic();
    return false;
}

bool MainWindow1::_OptionsRemoveGraphic_Action()
{
    removegraphic();
    return false;
}

bool MainWindow1::_OptionsAddShape_Action()
{
    Globals.MessageOkCancel(QStringLiteral("Adding a Shape."),
                            QStringLiteral("Create or load a shape for the current wordlist, all words may not fit."),
                            QString());
    ShapeWnd::instance(this)->show();
    return false;
}

bool MainWindow1::_OptionsRemoveShape_Action()
{
    if (Globals.wcnt <= 0 || Globals.applyshape != 1)
        return false;

    Globals.applyshape = 0;
    for (int column = 0; column <= 25; ++column) {
        for (int row = 0; row <= 20; ++row) {
            Globals.grid(column, row) = 0;
            Globals.shapegrid(row, column) = 0;
        }
    }
    platform::BusyCursor busy;
    Globals.regen = 1;
    // The rebuild makes Save available; the change mark is left as it was.
    Globals.resetwords();
    Globals.relnum = Globals.totalwords;
    Globals.pick = Globals.totalwords;
    Canvas1->update();
    return false;
}

bool MainWindow1::_GridOff_Action()
{
    setChecked(GridOff(), true);
    setChecked(GridOn(), false);
    Globals.showgrid = false;
    Canvas1->update();
    return false;
}

bool MainWindow1::_GridOn_Action()
{
    setChecked(GridOff(), false);
    setChecked(GridOn(), true);
    Globals.showgrid = true;
    Canvas1->update();
    return false;
}

} // namespace maker
