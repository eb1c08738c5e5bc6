// The toolbar's commands. Most tools run exactly the command of their menu item; the few that
// differ (Save's notice, Size's check of the puzzle kind, Edit Wordlist's edit mode, Regenerate's
// change mark, Shape's note) say so below.
#include "maker/chooser/MenuWnd.h"
#include "maker/chooser/ShapeWnd.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/mainwindow/Toolbar12.h"
#include "maker/model/Globals.h"
#include "maker/model/PuzzleKinds.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

#include <QAction>
#include <QPushButton>

namespace maker {

namespace {

void newTool(MainWindow1 &window)
{
    window._FileNew_Action();
}

void openTool(MainWindow1 &window)
{
    window._FileOpen_Action();
}

// Unlike File > Save, the tool tells a user with nothing to save why nothing happened.
void saveTool(MainWindow1 &window)
{
    if (Globals.hasChangesToSave())
        window.SaveKV();
    else if (Globals.totalwords == 0)
        Globals.MessageOkCancel(QStringLiteral("Save Message"),
                                QStringLiteral("You have not created a puzzle to SAVE, start adding some words."),
                                QString());
}

// The kind's row says whether the user may choose its grid's size; the menu item does not check
// this.
void sizeTool(MainWindow1 &window)
{
    if (gridSizeMayChange(Globals.worksheet))
        window._EditSize_Action();
    else
        platform::Dialogs::showSimpleMessage(QStringLiteral("The Size of this Puzzle type cannot be changed."));
}

// Rebuilds in the order checked in Edit > Regenerate Puzzle, numbered as the menu numbers it
// (0 random, 1 word length, 2 alphabetical); a sorted order runs in a direction drawn anew each
// time. The puzzle counts as changed even when there was nothing to reorder.
void regenerateTool(MainWindow1 &window)
{
    const int direction = platform::Random::pick(2);
    switch (Globals.wordplacement) {
    case 0:
        window.wordrandom();
        break;
    case 1:
        window.wordlength(direction);
        break;
    case 2:
        window.wordalpha(direction);
        break;
    default:
        break;
    }
    Globals.gsavecrossword = true;
}

void autoTool(MainWindow1 &window)
{
    window._OptionsAutoCreate_Action();
}

void clueTool(MainWindow1 &window)
{
    window._OptionsEnterClues_Action();
}

void graphicTool(MainWindow1 &window)
{
    window._OptionsAddGraphics_Action();
}

void noGraphicTool(MainWindow1 &window)
{
    window._OptionsRemoveGraphic_Action();
}

void relocateTool(MainWindow1 &window)
{
    window._EditRelocateWord_Action();
}

void removeTool(MainWindow1 &window)
{
    window._EditRemoveWord_Action();
}

void manualTool(MainWindow1 &window)
{
    window._EditManualMode_Action();
}

// Unlike Options > Edit Wordlist, the tool opens the editor in edit mode.
void editTool(MainWindow1 &window)
{
    Globals.editlistbox = true;
    window._OptionsEditWordlist_Action();
}

// Unlike Options > Add Shape, the tool says what a shape does only while none is applied.
void shapeTool(MainWindow1 &window)
{
    if (Globals.applyshape == 0)
        window._OptionsAddShape_Action();
    else
        ShapeWnd::instance(&window)->show();
}

void printTool(MainWindow1 &window)
{
    window._FilePrint_Action();
}

void helpTool(MainWindow1 &window)
{
    window._HelpCrosswordZantor_Action();
}

// The chooser opens on the kind pending from earlier (the communicative crossword after
// start-up), not on a kind of the tool's own.
void puzzlesTool(MainWindow1 &)
{
    MenuWnd::ShowAsItIs();
}

struct ToolCommand
{
    const char *name; // as the dispatch spells it; compared without regard to letter case
    void (*run)(MainWindow1 &);
};

// The tools and their commands: every tool of the bar has one.
const ToolCommand kToolCommands[] = {
    {"newtool", &newTool},
    {"opentool", &openTool},
    {"savetool", &saveTool},
    {"printtool", &printTool},
    {"autotool", &autoTool},
    {"cluetool", &clueTool},
    {"sizetool", &sizeTool},
    {"regeneratetool", &regenerateTool},
    {"graphictool", &graphicTool},
    {"nographictool", &noGraphicTool},
    {"relocatetool", &relocateTool},
    {"removewtool", &removeTool},
    {"manualtool", &manualTool},
    {"shapetool", &shapeTool},
    {"edittool", &editTool},
    {"ExtraPuzzlesTool", &puzzlesTool},
    {"helptool", &helpTool},
};

const ToolCommand *commandOf(const QAction *tool)
{
    const QString name = tool->objectName();
    for (const ToolCommand &command : kToolCommands) {
        if (name.compare(QLatin1String(command.name), Qt::CaseInsensitive) == 0)
            return &command;
    }
    return nullptr;
}

} // namespace

void MainWindow1::bindToolbarEvents()
{
    connect(Toolbar11, &QToolBar::actionTriggered, this, &MainWindow1::Toolbar11_Action);
    connect(Toolbar11, &Toolbar12::mouseEntered, this, &MainWindow1::Toolbar11_MouseEnter);
    connect(PushButton1, &QPushButton::clicked, this, &MainWindow1::PushButton1_Action);
    EnableToolbarItems();
}

void MainWindow1::Toolbar11_Action(QAction *item)
{
    if (!item)
        return;
    if (const ToolCommand *command = commandOf(item))
        command->run(*this);
}

void MainWindow1::Toolbar11_MouseEnter()
{
    Toolbar11->sizetool->setToolTip(QString::number(Globals.xzone) + QStringLiteral(" x ")
                                    + QString::number(Globals.yzone));
}

void MainWindow1::PushButton1_Action()
{
    // Each text on a paragraph of its own; here a line break is a line feed.
    const QString breakLines = QStringLiteral("\n\n");
    platform::Dialogs::showSimpleMessage(Globals.Puzzletitle + breakLines + Globals.instructions + breakLines
                                         + Globals.saveinstructions);
}

void MainWindow1::EnableToolbarItems()
{
    // No tool follows the state of the puzzle, unlike the menu items: a tool that cannot act
    // says why (Save with nothing to save, No Graphic without a picture) or does nothing.
    for (QAction *tool : Toolbar11->actions())
        tool->setEnabled(tool->isSeparator() || commandOf(tool));
}

} // namespace maker
