#pragma once
// The player's solving window: the current clue, the Across and Down clue lists and the grid
// canvas. The program has one instance, reached through PlayerWnd::instance(), which the
// application shows and hands its files to. The model reaches it only as its PlayerView, and
// the window takes the model's operations from the facet PuzzleOps and the printing from the
// facet PrintPages.

#include "player/model/ClueSelection.h"
#include "player/model/PlayerView.h"
#include "player/model/PuzzleOps.h"
#include "player/print/PrintPages.h"
#include "player/render/ScreenGridImage.h"

#include <QMainWindow>
#include <QString>
#include <QTreeWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QMimeData;
class QPainter;
class QTimer;

namespace platform {
class Canvas;
} // namespace platform

namespace player {

class PlayerButtonControl;
class PlayerMenuBar;
struct ButtonPictures;

// The kind of the two clue lists: two columns, the clue number and the clue, sharing the
// list's width 12% to 88%, with no header and no tree decoration.
class ClueListBox : public QTreeWidget
{
    Q_OBJECT

public:
    explicit ClueListBox(QWidget *parent = nullptr);

    // Fills the list anew with no row selected, raising no selection change.
    void setRows(const QList<ClueRow> &rows);

    // ---- Clue selection and letter entry (ClueSelection.cpp, LetterEntry.cpp) ----
    // The selected row, counted from 0; -1 when none is.
    int selectedRow() const;
    // Each key the list gets is handed here first, as its text (Backspace as "\b"; none for a
    // key with Ctrl, Alt or Meta, which are commands), and the list then goes on with it.
    std::function<void(const QString &)> onKeyDown;
    // Typing never searches the rows: letters and digits are the answers' letters.
    void keyboardSearch(const QString &) override {}

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

class PlayerWnd : public QMainWindow, public PlayerView, public PuzzleOps, public PrintPages
{
    Q_OBJECT

public:
    // The single window, made (with its controls, hidden, its Open event run) on the first
    // call and made anew after the window was closed.
    static PlayerWnd *instance();
    // Closed (its deletion may be pending): the accessor then makes a new window.
    bool isClosed() const { return closed_; }
    ~PlayerWnd() override;

    // Controls, in the order they are created; each is also found by its objectName.
    QLabel *StaticText2 = nullptr;
    QLineEdit *CurrentClueEF = nullptr;
    QLabel *StaticText3 = nullptr;
    QLabel *StaticText4 = nullptr;
    ClueListBox *AcrossLBox = nullptr;
    ClueListBox *DownLBox = nullptr;
    platform::Canvas *Canvas1 = nullptr;
    // What Canvas1 shows: the grid as drawgrid drew it last.
    ScreenGridImage gridImage;

    // The solver's side of the puzzle (the picture marks, cell positions, the current answer
    // and its entry position, the highlight, the letter case and the printed page-break line
    // are the view's).
    int showsolution = 0;      // 1 while the answers are shown
    bool starttimer = false;   // the elapsed-time count is running
    int ptime = 0;             // elapsed seconds
    bool SpeechActive = false; // clues are spoken when selected
    QString cluestring;        // the text handed to the speech

    // The window opens: the solver's letters emptied, capitals, no timing, the start-up state.
    void Event_Open();
    // The empty-puzzle state and the built-in defaults; then the cell positions.
    void init();
    // The built-in print and layout defaults: the player has no preference file.
    void Loadprefs();
    // The canvas position of every cell of the puzzle, centred on the canvas, without drawing.
    void resetplaygrid();
    // Draws the whole grid from the state into the image Canvas1 shows, and records where each
    // cell stands; the letters are centred by the window's own font.
    void drawgrid();
    // The canvas's paint: the grid drawn anew and shown.
    void Canvas1_Paint(QPainter &painter);

    // File > Open and File > Save; each answers false, as every menu handler of the player.
    bool _FileOpen_Action();
    bool _FileSave_Action();

    // ---- Reveals, letter case and spoken clues (RevealCommands.cpp, LetterCaseCommands.cpp,
    // SpeechCommands.cpp) ----
    // Ends a reveal: single shot, 4000 ms after the reveal began; stopped when the window opens.
    QTimer *Timer2 = nullptr;

    // Options > Show Answers: the password window, whose accepted entry reveals every answer.
    bool _OptionsShowAnswers_Action();
    // Options > Show First Letter: reveals the first letter of every answer.
    bool _OptionsShowFirstLetter_Action();
    // Tells the solver the answers will show briefly, then shows every solution letter
    // (allAnswers) or the first letter of each answer until Timer2 ends the reveal. Each reveal
    // counts its 4000 ms afresh from the moment the message was dismissed.
    void RevealBriefly(bool allAnswers);
    // The reveal's time is up: the grid shows the solver's own letters again.
    void Timer2_Action();

    // Options > Lettercase > Uppercase and Lowercase: with a puzzle loaded, the solver's
    // letters in capitals or small letters from now on, those in the grid converted.
    bool _LettercaseUppercase_Action();
    bool _LettercaseLowercase_Action();

    // Options > Speak Clues > On and Off, each announced aloud. Where nothing can be heard,
    // On says so, once in a run.
    bool _SpeakCluesOn_Action();
    bool _SpeakCluesOff_Action();
    // Speaks cluestring (its first 255 bytes); callers test SpeechActive.
    void SpeakString();

    // ---- Clue selection and letter entry (ClueSelection.cpp, LetterEntry.cpp) ----
    // A row of the Across or Down list was selected, by a click, the keyboard or the program:
    // its answer becomes the current one and is highlighted, its clue shows in CurrentClueEF
    // and, while spoken clues are on, is read aloud.
    void AcrossLBox_Change();
    void DownLBox_Change();
    // A double-click on a row shows its clue in a message box; nothing else changes.
    void AcrossLBox_DoubleClick();
    void DownLBox_DoubleClick();
    // A key reached either clue list (whichever has the focus): letter entry into the current
    // answer.
    void ClueList_KeyDown(const QString &key);
    // Paints the current answer's highlight, while it shows, into the grid drawn last.
    void drawHighlight();

    // ---- PlayerView ----
    void setAcrossRows(const QList<ClueRow> &rows) override;
    void setDownRows(const QList<ClueRow> &rows) override;
    void showClue(const QString &clue) override;
    void setDocumentTitle(const QString &title) override;
    // The grid drawn anew and the canvas refreshed.
    void gridChanged() override;
    double windowTextWidth(const QString &text) const override;

    // ---- Printing (PrintCommands.cpp) ----
    // File > Print; answers false, as every menu handler of the player.
    bool _FilePrint_Action();
    // The print button: with a puzzle loaded, the print options modal within the window and,
    // unless they were cancelled, the printed puzzle. File > Print does the same.
    void PrintXword_Action();
    // The print button's pictures at rest, pressed and under the pointer.
    void PrintXword_Open(ButtonPictures &PrintXword);

    // ---- Background, picture buttons, clock, clearing, files, closing and the menus
    // (WindowBackground.cpp, PictureButtons.cpp, ClockAndClearing.cpp, Closing.cpp,
    // MenuCommands.cpp) ----
    // The five command buttons along the bottom right, in their order there.
    PlayerButtonControl *Mark = nullptr;
    PlayerButtonControl *Clear = nullptr;
    PlayerButtonControl *Clearall = nullptr;
    PlayerButtonControl *TimerOnOff = nullptr;
    PlayerButtonControl *PrintXword = nullptr;
    // The clock's tick: every 1000 ms, from the window's making to the end of the run.
    QTimer *Timer1 = nullptr;

    // Where the background picture goes: at its own size on a screen exactly 800 pixels wide,
    // stretched over the window's content on any other.
    static QRect BackgroundPlace(int screenWidth, const QSize &picture, const QSize &window);
    // The window's paint: the background picture behind the controls.
    void Event_Paint(QPainter &painter);

    // Each button's three pictures: at rest, pressed, under the pointer.
    void Mark_Open(ButtonPictures &Mark);
    void Clear_Open(ButtonPictures &Clear);
    void Clearall_Open(ButtonPictures &Clearall);
    void TimerOnOff_Open(ButtonPictures &TimerOnOff);
    // Mark: with a puzzle loaded, the marking report, which marks as it opens.
    void Mark_Action();
    // Clear: the current answer's letters erased. Clear All: every letter erased.
    void Clear_Action();
    void Clearall_Action();
    // Timer On/Off, and the clock's tick, which shows the time in the title.
    void TimerOnOff_Action();
    void Timer1_Action();

    // A drop on the window: its first file, when it carries files, opened as a file the desktop
    // hands over. Answers whether it carried a file.
    bool Event_DropObject(const QMimeData *item);
    // The closing check: answers true to keep the window open (the save-changes prompt was
    // cancelled, or a Save wrote nothing).
    bool Event_CancelClose();

    // File > Page SetUp..., File > Quit, Help > Player Help and Help > About; each answers
    // false, as every menu handler of the player.
    bool _FilePageSetUp_Action();
    bool _FileQuit_Action();
    bool _HelpPlayerHelp_Action();
    bool _AppleAbout_Action();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    PlayerWnd();
    void Layout();
    void CreateControls();
    void _CreateControls0();
    // Binds the menu bar's items to their handlers.
    void AddMenuHandlers();

    // The reveal timer, made with the controls.
    void CreateTimer2();
    // The five picture buttons, their pictures set and their commands bound; the clock.
    void CreatePictureButtons(QWidget *content);
    void CreateTimer1();
    // Binds the clue lists' selection, double-click and keys to their handlers.
    void CreateClueListHandlers();
    // A row of that list was selected (counted from 1; 0 none).
    void ClueList_Change(ClueList list, int row);
    // The grid drawn anew with the highlight and the canvas refreshed, after a selection or a key.
    void showGridAndHighlight();
    // Whether the solver was told that spoken clues cannot be heard here.
    bool speechMissingTold_ = false;

    PlayerMenuBar *menu_ = nullptr;
    // Set once the window was closed: its deletion may still be pending.
    bool closed_ = false;
};

} // namespace player
