#pragma once
// The maker's editor window: the word entry field, the current clue, the grid canvas, the
// placed and unused word lists and the toolbar. The program has one open instance, reached
// through MainWindow1::instance(), where the other window areas reach its controls. The model,
// the generator and the renderers reach it only as their EditorView.

#include "maker/generator/GeneratorOps.h"
// The list of menu bar items the window has accessors for.
#include "maker/mainwindow/MenuItems.h"
#include "maker/model/DocumentOps.h"
#include "maker/model/EditorView.h"
#include "maker/print/PrintPages.h"
#include "maker/render/ClipboardPictures.h"
#include "maker/render/CrosswordSheets.h"
#include "maker/wordgames/WordGameSheets.h"
#include "maker/render/EditorRenderers.h"
#include "maker/web/WebPages.h"
#include "maker/wordlists/ClueExports.h"
#include "maker/wordlists/WorksheetWordLists.h"
#include "platform/CheckedArray.h"

#include <QListWidget>
#include <QMainWindow>
#include <QString>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class Canvas;
class RoundRectangle;
class TabPanel;
} // namespace platform

// The drawing surface the grid canvas paints on.
namespace platform {
class Graphics;
} // namespace platform

namespace maker {

class EditFieldCentred;
class Toolbar12;

// The kind of the two word lists: a list whose dragged rows carry their words as plain text,
// so that a word dragged out of the list can be dropped as text.
class WordListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit WordListBox(QWidget *parent = nullptr);

    // Asked as a row starts to be dragged, with the drag's data and the row; false stops the drag.
    std::function<bool(QMimeData &, int)> onDragRow;

protected:
    QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override;
    // The drag of a row, which asks onDragRow first and never takes the row out of the list.
    void startDrag(Qt::DropActions supportedActions) override;
};

// The window is the core's editor view (installed while the window exists), and takes the
// operations of the model, the generator and the renderers from their facets.
class MainWindow1 : public QMainWindow,
                    public EditorView,
                    public DocumentOps,
                    public GeneratorOps,
                    public EditorRenderers,
                    public CrosswordSheets,
                    public WordGameSheets,
                    public ClipboardPictures,
                    public PrintPages,
                    public WorksheetWordLists,
                    public ClueExports,
                    public WebPages
{
    Q_OBJECT

public:
    // The single open window, made (with all its controls) on the first call and made anew
    // after the window was closed.
    static MainWindow1 *instance();
    // Closed (its deletion may be pending): the accessor then makes a new window.
    bool isClosed() const { return closed_; }
    ~MainWindow1() override;

    // Controls, in the order they are created; each is also found by its objectName.
    platform::RoundRectangle *RoundRectangle1 = nullptr;
    platform::TabPanel *TabPanel1 = nullptr;
    WordListBox *ListBox1 = nullptr;
    WordListBox *ListBox2 = nullptr;
    EditFieldCentred *EFHelp = nullptr;
    QLineEdit *CurrentClueEF = nullptr;
    platform::Canvas *Canvas1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    Toolbar12 *Toolbar11 = nullptr;
    QPushButton *PushButton1 = nullptr;

    // The resizing kit's handle for this window, and whether the window registered with it.
    int myID = 0;
    bool bIHaveBeenInited = false;
    // Globals.wcnt before a word/clue import, so that cancelling the import can restore it.
    int oldwcnt = 0;

    // ---- Menu bar binding and enabling, File menu commands (maker/mainwindow/MenuBinding.cpp,
    // MenuEnabling.cpp, FileCommands.cpp) ----
    // One accessor per menu bar item, named like the item: FileSave() returns the item FileSave.
#define MAINWINDOW1_MENU_ITEM_ACCESSOR(name) QAction *name() const;
    MAINWINDOW1_MENU_ITEMS(MAINWINDOW1_MENU_ITEM_ACCESSOR)
#undef MAINWINDOW1_MENU_ITEM_ACCESSOR
    // Binds every menu command to its handler and registers the enabling; run once, after the
    // window has taken the menu bar. Each menu's owner binds its own items with Menu::AddHandler
    // and receiver this window: the File menu (MenuBinding.cpp), the Edit and Options menus
    // (EditOptionsCommands.cpp) and the Puzzles and Help menus (PuzzlesHelpCommands.cpp).
    void AddMenuHandlers();
    void bindFileMenu();
    void bindEditOptionsMenus();
    void bindPuzzlesHelpMenus();
    // Sets the items' enabled state from the puzzle; run by every update of the menu bar.
    void Event_EnableMenuItems();
    // File menu commands; each answers whether it handled the command.
    bool _FileNew_Action();
    bool _FileOpen_Action();
    bool _AppkFileOpenV4Crosswords_Action();
    bool _FileSave_Action();
    bool _FileSaveAs_Action();
    bool _FileSaveAsPlayerFile_Action();
    bool _FileQuit_Action();
    // File > Print: the crossword's print options (maker/printoptions/PrintCommands.cpp).
    bool _FilePrint_Action();
    // File > Export As HTML > Static Web Page... and Playable Web Page...: the web page options
    // (maker/printoptions/WebPageCommands.cpp).
    bool _ExportAsHTMLStaticWebPage_Action();
    bool _ExportAsHTMLPlayableWebPage_Action();
    // The empty puzzle as the document "Untitled.qz5", named in the window title.
    void startUntitledDocument();

    // ---- Word/clue files (maker/wordlists/WordClueFiles.cpp); the formatted clues are the
    // facet ClueExports' ----
    // Writes the placed words with their clues, one a line, separated as Globals.sseparator says.
    void ExportWordClueList();
    // Reads a word/clue file into Globals.tempwc and shows the import preview, which finishes
    // the import.
    void LoadWordClue();
    // File > Import Word/Clue List and Export Word/Clue List (tab, colon), Export > Formatted
    // Clues.
    bool _ImportWordClueListTabSeparated_Action();
    bool _ImportWordClueListColonSeparated_Action();
    bool _ExportWordClueListTabSeparated_Action();
    bool _ExportWordClueListColonSeparated_Action();
    bool _ExportFormattedClues_Action();

    // ---- Grid canvas (maker/mainwindow/GridCanvas.cpp) ----
    // Connects the canvas's and the entry field's events to their handlers; run once, after
    // the controls are made.
    void bindGridCanvasEvents();
    // Sets up the drags the canvas takes (see Canvas1_Accepts).
    void Canvas1_Open();
    // Dragged pictures and text, and files of the picture and document types; the first file
    // of a drag decides.
    bool Canvas1_Accepts(const QMimeData *obj) const;
    // The canvas's paint: the grid, its letters and, last, the selected word's frame.
    void Canvas1_Paint(platform::Graphics &g);
    // Shows the manual-mode help tag while a word waits for a click.
    void Canvas1_MouseEnter();
    // A dragged unused word, a picture file or a crossword document dropped on the grid.
    void Canvas1_DropObject(const QMimeData *obj);
    // Places the manual-mode word at the clicked cell; true when manual mode is off.
    bool Canvas1_MouseDown(int x, int y);
    // A click in the entry field empties it; false, so the field handles the click as usual.
    bool EFHelp_MouseDown(int x, int y);

    // ---- Word entry, placed and unused word lists (maker/mainwindow/EditFieldCentred.cpp,
    // WordLists.cpp) ----
    // Bind Edit > Paste and Select All to the entry field, and the tab panel's and the two
    // lists' events to their handlers; each run once, after the controls are made.
    void bindWordEntryEvents();
    void bindWordListEvents();
    // The tab shown changed: the focus goes back to the entry field.
    void TabPanel1_Change();
    // The placed-word list's selection changed: Globals.pick, its clue and its frame follow.
    void ListBox1_Change();
    // Backspace deletes the selected placed word after the confirmation; always false.
    bool ListBox1_KeyDown(const QString &key);
    // A double-click on a placed word opens the word-list editor in edit mode.
    void ListBox1_DoubleClick();
    // Row painting: alternating backgrounds, black placed-word text; always false.
    bool ListBox1_CellBackgroundPaint(platform::Graphics &g, int row, int column);
    bool ListBox1_CellTextPaint(platform::Graphics &g, int row, int column, int x, int y);
    bool ListBox2_CellBackgroundPaint(platform::Graphics &g, int row, int column);
    // A click on an unused word only selects it; false.
    bool ListBox2_CellClick(int row, int column, int x, int y);
    // An unused word starts to be dragged towards the grid; true, the drag goes ahead.
    bool ListBox2_DragRow(QMimeData &drag, int row);
    // Backspace or a double-click removes the selected unused word from the word lists.
    bool ListBox2_KeyDown(const QString &key);
    void ListBox2_DoubleClick();
    // Fills the placed-word list from list's rows (none: only shows the window).
    void Display(QListWidget *list = nullptr);
    // Steps the find-a-word direction setting 0, 1, 2, 0 and places the newest word again.
    void setdir();

    // ---- Edit and Options menu commands (maker/mainwindow/EditOptionsCommands.cpp), Puzzles
    // and Help menu commands (PuzzlesHelpCommands.cpp) ----
    // Each answers false, as the menu's own items expect of a window: the command is left to
    // the application next. Several tools of the toolbar run the same handlers.
    // Select All belongs to the focused text field; the window's handler does nothing.
    bool _EditSelectAll_Action();
    // Puts the across and down clue lists on the clipboard as text; with no word placed the
    // clipboard keeps what it holds.
    bool _EditCopyClues_Action();
    // Opens the puzzle size window, whatever the puzzle kind.
    bool _EditSize_Action();
    // The regeneration orders: tick the order, store it in Globals.wordplacement (0 random,
    // 1 word length, 2 alphabetical) and rebuild the crossword in it.
    bool _RegeneratePuzzleRandomOrder_Action();
    bool _AlphabeticalOrderAZ_Action();
    bool _AlphabeticalOrderZA_Action();
    bool _WordLengthOrderBS_Action();
    bool _WordLengthOrderSB_Action();
    // Takes the last placed word out of the grid and the word list, then selects the new last.
    bool _EditRemoveWord_Action();
    // Moves the last placed word to its next possible crossing.
    bool _EditRelocateWord_Action();
    // Opens the manual mode window, with a design hint before the first word.
    bool _EditManualMode_Action();
    // Shows the one preferences window over this window, plainly; an open one only comes to the
    // front (maker/prefs/PreferenceCommands.cpp).
    bool _Preferences_Action();
    // Shows the automatic-creation window, without a question.
    bool _OptionsAutoCreate_Action();
    // Shows the clue-entry window, or says that no word is placed yet.
    bool _OptionsEnterClues_Action();
    // Open the word-list editor: Create asks to save unsaved changes first; neither sets the
    // editor's mode (maker/wordlists/WordListEditorCommands.cpp).
    bool _OptionsCreateWordlist_Action();
    bool _OptionsEditWordlist_Action();
    bool _OptionsClearUnusedlist_Action();
    bool _OptionsAddGraphics_Action();
    bool _OptionsRemoveGraphic_Action();
    // Says what a shape does to the crossword, then shows the shape editor.
    bool _OptionsAddShape_Action();
    // Takes the applied shape away and rebuilds the crossword on the whole grid.
    bool _OptionsRemoveShape_Action();
    // Grid Graphics Off and On: the grid lines of the editing canvas.
    bool _GridOff_Action();
    bool _GridOn_Action();
    // Edit > Copy Crossword and Copy Solution: the copy window in the puzzle's or the
    // solution's mode, with clue numbers of size 10 while it is open
    // (maker/printoptions/CopyCommands.cpp).
    bool _EditCopyCrossword_Action();
    bool _EditCopySolution_Action();
    // Shows the copy window modal within this window; returns when it has closed.
    void PrintClipboardCrossword();
    // The help window on "001-Overview.htm" of the folder "Help" beside the program.
    bool _HelpCrosswordZantor_Action();
    // The product's support site in the desktop's browser.
    bool _HelpWebSupport_Action();
    bool _AppleAbout_Action();

    // ---- Toolbar (maker/mainwindow/ToolbarCommands.cpp) ----
    // Connects the toolbar's and the hidden "Break" button's events and sets the tools' enabled
    // states; run once, after the controls are made.
    void bindToolbarEvents();
    // A press on a tool: runs the command named by the tool's name (letter case ignored).
    void Toolbar11_Action(QAction *item);
    // The pointer entered the toolbar: the size tool's tip shows the grid size, "W x H".
    void Toolbar11_MouseEnter();
    // The hidden "Break" button: the puzzle's title and instructions in a message box.
    void PushButton1_Action();
    // Enables every tool whose command exists; the tools whose windows are still to come stay
    // disabled. The tools do not follow the puzzle: their commands refuse when there is nothing
    // to do.
    void EnableToolbarItems();

    // ---- Word-list files, clipboard import and the duplicate check (maker/wordlists); Loadlist
    // is the facet WorksheetWordLists' ----
    // Builds a new crossword from a word-list file handed over by the desktop or dropped; asks
    // nothing about unsaved changes (its callers do). An empty path gets the format message.
    void Launchlist(const QString &file);
    // Write the placed words, one a line, to a chosen file; the two differ in dialog texts only.
    void ExportList();
    void Savelist();
    // File > Import Word List From Clipboard, and File > Export > Word List Only.
    bool _FileImportWordListFromClipboard_Action();
    bool _ExportWordListOnly_Action();
    // Builds a new crossword from the words of the clipboard's text.
    void ClipboardImport();
    // Whether word equals (ignoring letter case) an entry of list, entry 0 included.
    bool checkforduplicates(const QStringList &list, const QString &word) const;
    bool checkforduplicates(const platform::Array<QString> &list, const QString &word) const;
    // Whether text holds letters a-z and A-Z only (so also for the empty text).
    bool AlphaNumeric(const QString &text) const;

    // ---- The editor view (maker/mainwindow/EditorViewWindow.cpp): the core's updates shown
    // in the controls ----
    void setPlacedRows(const QStringList &rows) override;
    void setUnusedRows(const QStringList &rows) override;
    void addPlacedRow(const QString &row) override;
    void removePlacedRow(int row) override;
    void insertUnusedRowAtSelection(const QString &row) override;
    int unusedRowCount() const override;
    void selectPlacedRow(int row) override;
    void setPlacedCaption(const QString &caption) override;
    void setUnusedCaption(const QString &caption) override;
    void showClue(const QString &clue) override;
    void focusWordEntry() override;
    void clearWordEntry() override;
    void gridChanged() override;
    QSize canvasSize() const override;
    QString documentTitle() const override;
    void setDocumentTitle(const QString &title) override;
    void showSaveNote() override;

    // ---- Window events (maker/mainwindow/MainWindowEvents.cpp) ----
    // Open, the last creation step: drop types, the resizing kit, the window's size from the
    // screen, the start-up defaults, the tab captions and the entry field's focus.
    void Event_Open();
    // Takes the window's present size as the base of the scale factors. Qt raises no event
    // while a size is still changing, so nothing binds it; every resize arrives as Resized.
    void Event_Resizing();
    // Lays the controls out for the new size and sets the grid's scale factors.
    void Event_Resized();
    // The drags the window takes outside the canvas: text (ignored), crossword documents and
    // word lists.
    bool Event_AcceptsDrop(const QMimeData *obj) const;
    // A crossword document or word list dropped outside the canvas replaces the puzzle, after
    // the save-changes question when there are unsaved changes.
    void Event_DropObject(const QMimeData *obj);
    // The close check: true keeps the window open. An allowed close ends the program.
    bool Event_CancelClose(bool appQuitting);
    // The main window came to the front: the crossword is the current puzzle kind again.
    void Event_Activate();

protected:
    MainWindow1();

    // Creation steps, run once by the constructor: window settings, then the controls.
    void Layout();
    void CreateControls();
    void _CreateControls0();

    void closeEvent(QCloseEvent *event) override;
    // Qt's events handed to the Event_ handlers above.
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Gives a control its place and size in the window's content area, whatever its parent.
    void placeInContent(QWidget *control, int left, int top, int width, int height);

    bool closed_ = false;
};

} // namespace maker
