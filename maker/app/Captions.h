#pragma once
// The caption constants: the texts of the menus and tool buttons, each looked up by its key
// (the constant's full name, "App.kFileSave") in the user's language, with the English default
// as the answer where no translation exists. The program carries the English defaults only.
//
// ZANTOR_APP_CAPTIONS(X) expands X(name, englishDefault) once per constant, in declaration order;
// App declares one class-level function per entry, and the table below lists them for readers
// that need all of them.

#include <QString>

#include <span>

#define ZANTOR_APP_CAPTIONS(X) \
    X(kFileSave, "Save") \
    X(kFileNew, "New") \
    X(kFileOpen, "Open...") \
    X(kFileSaveAs, "Save As...") \
    X(kFileSaveAsPlayer, "Save As Player File...") \
    X(kFilePrint, "Print...") \
    X(kFilePageSetup, "Page Setup...") \
    X(kFileImportOldQZ, "Import V3.4 QZ Files...") \
    X(kFileImportWCList, "Import Word/Clue List") \
    X(kFileImportListClipboard, "Import List From Clipboard") \
    X(kFileExporthtml, "Export As HTML") \
    X(kFileExportWordClueList, "Export Word/Clue List") \
    X(kFileExport, "Export") \
    X(kFileQuit, "Quit") \
    X(kFileExportTabSeparated, "Tab Separated...") \
    X(kFileExportColonSeparated, "Colon Separated...") \
    X(kFileStaticWebPage, "Static Web Page...") \
    X(kFilePlayableWebPage, "Playable Web Page...") \
    X(kFileImportColonSeparated, "Colon Separated...") \
    X(kFileImportTabSeparated, "Tab Separated...") \
    X(kFileExportWordListOnly, "Word List Only...") \
    X(kFileExportFormatClues, "Formatted Clues...") \
    X(kEditCut, "Cut") \
    X(kEditCopy, "Copy") \
    X(kEditPaste, "Paste") \
    X(kEditSelectAll, "Select All") \
    X(kEditCopyPuzzle, "Copy Puzzle") \
    X(kEditCopySolution, "Copy Solution") \
    X(kEditCopyCrossword, "Copy Crossword") \
    X(kEditCopyClues, "Copy Clues") \
    X(kEditPuzzleSize, "Puzzle Size...") \
    X(kEditRegeneratePuzzle, "Regenerate Puzzle") \
    X(kEditRemoveWord, "Remove Last Word") \
    X(kEditRelocateWord, "Relocate Last Word") \
    X(kEditManualMode, "Manual Mode...") \
    X(kEditPreferences, "Preferences...") \
    X(kOptionsAutoCreate, "Auto Create...") \
    X(kOptionsCreateWordlist, "Create Wordlist") \
    X(kOptionsEditWordlist, "Edit Wordlist") \
    X(kOptionsClearUnusedlist, "Clear Unused Words") \
    X(kOptionsAddGraphic, "Add Graphic") \
    X(kOptionsRemoveGraphic, "Remove Graphic") \
    X(kOptionsAddShape, "Add Shape") \
    X(kOptionsRemoveShape, "Remove Shape") \
    X(kOptionsEditClues, "Edit Clues...") \
    X(kOptionsGridGraphics, "Grid Graphics") \
    X(kOptionsGridGraphicsOn, "On") \
    X(kOptionsGridGraphicsOff, "Off") \
    X(kExtraFindaword, "Standard Find-A-Word") \
    X(kExtraClueFindaword, "Clue Find-A-Word") \
    X(kExtraCluelessCrossword, "Clueless Crossword") \
    X(kExtraClueScramble, "Clue Scramble") \
    X(kExtraWordMatch, "Word Match") \
    X(kExtraCodeWords, "Code Words") \
    X(kExtraWordDefinition, "Word Definitions") \
    X(kExtraWordJumble, "Word Jumble") \
    X(kExtraClueJumble, "Clue Jumble") \
    X(kExtraCartoonJumble, "Cartoon Jumble") \
    X(kExtraNoPeekyCrossword, "No Peeky Crossword") \
    X(kHelpCrosswordZantor, "Crossword Zantor") \
    X(kHelpVersionCheck, "Version Check...") \
    X(kHelpWebSupport, "Web Support...") \
    X(kHelpAbout, "About Crossword Zantor") \
    X(kEditRegenRandomOrder, "Random Order") \
    X(kEditRegenAlphaOrder, "Alphabetical Order") \
    X(kEditRegenWordLenOrder, "Word Length Order") \
    X(kEditRegenWordLen09, "Small-Big") \
    X(kEditRegenWordLen90, "Big-Small") \
    X(kEditRegenAlphaOrderAZ, "A-Z") \
    X(kEditRegenAlphaOrderZA, "Z-A") \
    X(kFile, "File") \
    X(kEdit, "Edit") \
    X(kOptions, "Options") \
    X(kExtraPuzzles, "Extra Puzzles") \
    X(kHelp, "Help") \
    X(kFileOpenTool, "Open") \
    X(kFilePrintTool, "Print") \
    X(kEditPreferencesTool, "Prefs") \
    X(kOptionsAutoCreateToolbar, "Auto") \
    X(kOptionsCreateWordlistToolbar, "Create") \
    X(kOptionsEditWordlistToolbar, "Edit") \
    X(kEditPuzzleSizeToolbar, "Size") \
    X(kEditRegeneratePuzzleToolbar, "Regenerate") \
    X(kOptionsEditCluesToolbar, "Clues") \
    X(kOptionsAddGraphicToolbar, "Graphic") \
    X(kOptionsRemoveGraphicToolbar, "No Graphic") \
    X(kEditRelocateWordToolbar, "Relocate") \
    X(kEditRemoveWordToolbar, "Remove") \
    X(kEditManualModeToolbar, "Manual") \
    X(kOptionsAddShapeToolbar, "Shape")

namespace maker {

struct CaptionConstant
{
    const char *key;            // "App.kFileSave"
    const char *englishDefault; // "Save"
};

// Every caption constant, in declaration order.
std::span<const CaptionConstant> captionConstants();

// The text held for key in the user's language, else englishDefault. Looked up afresh on every
// call: nothing is cached, so an installed translation takes effect at the next read.
QString localizedCaption(const char *key, const char *englishDefault);

} // namespace maker
