#pragma once
// Every item of the maker's menu bar by name, menu by menu in the bar's order: titles, submenu
// titles, command items and separators. MainWindow1 has one accessor per name, made from this
// list, so that the accessors and the bar can never disagree. X(name) is applied to each name.

#define MAINWINDOW1_MENU_ITEMS(X) \
    /* File */ \
    X(File) X(FileNew) X(FileOpen) X(AppkFileOpenV4Crosswords) X(FileSave) X(FileSaveAs) \
    X(FileSaveAsPlayerFile) X(UntitledMenu17) X(FileImportWordClue) X(ImportWordClueListTabSeparated) \
    X(ImportWordClueListColonSeparated) X(FileImportWordListFromClipboard) X(UntitledMenu16) \
    X(FileExportHTML) X(ExportAsHTMLStaticWebPage) X(ExportAsHTMLPlayableWebPage) X(FileExport) \
    X(ExportWordClueListTabSeparated) X(ExportWordClueListColonSeparated) X(FileExport2) \
    X(ExportWordListOnly) X(ExportFormattedClues) X(UntitledMenu18) X(FilePrint) X(UntitledMenu15) \
    X(FileQuit) \
    /* Edit */ \
    X(Edit) X(EditCut) X(EditCopy) X(EditPaste) X(EditSelectAll) X(UntitledMenu14) X(EditCopyCrossword) \
    X(EditCopySolution) X(EditCopyClues) X(UntitledMenu13) X(EditSize) X(UntitledMenu12) X(EditRegenerate) \
    X(RegeneratePuzzleRandomOrder) X(RegeneratePuzzleAlphabeticalOrder) X(AlphabeticalOrderAZ) \
    X(AlphabeticalOrderZA) X(RegeneratePuzzleWordLengthOrder) X(WordLengthOrderBS) X(WordLengthOrderSB) \
    X(UntitledMenu11) X(EditRemoveWord) X(EditRelocateWord) X(UntitledMenu10) X(EditManualMode) \
    X(UntitledMenu9) X(Preferences) \
    /* Options */ \
    X(Options) X(OptionsAutoCreate) X(UntitledMenu8) X(OptionsCreateWordlist) X(OptionsEditWordlist) \
    X(OptionsClearUnusedlist) X(UntitledMenu7) X(OptionsAddGraphics) X(OptionsRemoveGraphic) \
    X(UntitledSeparator) X(OptionsAddShape) X(OptionsRemoveShape) X(UntitledMenu6) X(OptionsEnterClues) \
    X(UntitledMenu5) X(OptionsTurnGrid) X(GridOff) X(GridOn) \
    /* Puzzles */ \
    X(Puzzles) X(AppkExtraPuzzlesCommunicativeCrossword) X(PuzzlesClueless) X(ExtraPuzzlesNoPeekyCrossword) \
    X(UntitledSeparator0) X(PuzzlesStandard) X(PuzzlesClue) X(PuzzlesCircle) X(UntitledSeparator1) \
    X(PuzzlesJumblewords) X(PuzzlesJumbleClues) X(PuzzlesCartoonJumble) X(UntitledSeparator2) \
    X(PuzzlesWordmatch) X(PuzzlesCodeWords) X(PuzzlesWordDefinitions) \
    /* Help */ \
    X(UntitledMenu0) X(HelpCrosswordZantor) X(UntitledMenu2) X(HelpWebSupport) X(UntitledMenu1) \
    X(AppleAbout)
