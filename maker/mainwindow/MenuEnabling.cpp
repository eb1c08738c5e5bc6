// Which menu items the main window enables, from the state of the puzzle. The menu bar runs
// this at every update (maker/app/Menu.h says when).
#include "maker/app/Menu.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"

#include <QAction>

#include <initializer_list>

namespace maker {

namespace {

void setItemEnabled(QAction *item, bool enabled)
{
    if (item)
        item->setEnabled(enabled);
}

void enable(std::initializer_list<QAction *> items)
{
    for (QAction *item : items)
        setItemEnabled(item, true);
}

} // namespace

void MainWindow1::Event_EnableMenuItems()
{
    // The items marked automatic in the bar (Open V3-V4 Crosswords, Quit, Copy Clues, the four
    // sorted regeneration orders, Clear Unused Words, Add and Remove Shape, Communicative and No
    // Peeky Crossword, Circle Find-A-Word, Web Support) start every update enabled and are left
    // alone; so are Cut, Copy, Paste and Select All, which belong to the focused text field.
    enable({FileNew(), FileOpen(), FileImportWordClue(), ImportWordClueListTabSeparated(),
            ImportWordClueListColonSeparated(), FileImportWordListFromClipboard(), FileExport(), FileExport2(),
            FilePrint()});
    // Save is offered exactly when it has something to write, whatever made the change (an entered
    // word, a removal, a relocation, a regeneration).
    setItemEnabled(FileSave(), Globals.hasChangesToSave());
    setItemEnabled(FileSaveAs(), Globals.cansaveas);
    setItemEnabled(FileSaveAsPlayerFile(), Globals.cansaveas);
    for (QAction *item : {FileExportHTML(), ExportAsHTMLStaticWebPage(), ExportAsHTMLPlayableWebPage()})
        setItemEnabled(item, nohtmlselected);
    for (QAction *item : {ExportWordClueListTabSeparated(), ExportWordClueListColonSeparated(), ExportWordListOnly(),
                          ExportFormattedClues()})
        setItemEnabled(item, noexportselected);

    enable({EditCopyCrossword(), EditCopySolution(), EditSize(), EditRegenerate(), RegeneratePuzzleRandomOrder(),
            RegeneratePuzzleAlphabeticalOrder(), RegeneratePuzzleWordLengthOrder(), EditRemoveWord(),
            EditRelocateWord(), EditManualMode(), Preferences()});

    enable({OptionsAutoCreate(), OptionsCreateWordlist(), OptionsEditWordlist(), OptionsAddGraphics(),
            OptionsEnterClues(), OptionsTurnGrid(), GridOff(), GridOn()});
    setItemEnabled(OptionsRemoveGraphic(), nographicselected);

    enable({PuzzlesClueless(), PuzzlesStandard(), PuzzlesClue(), PuzzlesJumblewords(), PuzzlesJumbleClues(),
            PuzzlesCartoonJumble(), PuzzlesWordmatch(), PuzzlesCodeWords(), PuzzlesWordDefinitions()});

    enable({HelpCrosswordZantor(), AppleAbout()});
}

} // namespace maker
