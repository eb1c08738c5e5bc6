#pragma once
// The player's solving window: the current clue, the Across and Down clue lists and the grid
// canvas. The program has one instance, reached through PlayerWnd::instance(), which the
// application shows and hands its files to. The model reaches it only as its PlayerView, and
// the window takes the model's operations from the facet PuzzleOps.

#include "player/model/PlayerView.h"
#include "player/model/PuzzleOps.h"
#include "player/render/ScreenGridImage.h"

#include <QMainWindow>
#include <QString>
#include <QTreeWidget>

class QLabel;
class QLineEdit;
class QPainter;

namespace platform {
class Canvas;
} // namespace platform

namespace player {

class PlayerMenuBar;

// The kind of the two clue lists: two columns, the clue number and the clue, sharing the
// list's width 12% to 88%, with no header and no tree decoration.
class ClueListBox : public QTreeWidget
{
    Q_OBJECT

public:
    explicit ClueListBox(QWidget *parent = nullptr);

    void setRows(const QList<ClueRow> &rows);

protected:
    void resizeEvent(QResizeEvent *event) override;
};

class PlayerWnd : public QMainWindow, public PlayerView, public PuzzleOps
{
    Q_OBJECT

public:
    // The single window, made (with its controls, hidden, its Open event run) on the first
    // call and made anew after the window was closed.
    static PlayerWnd *instance();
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

    // The solver's side of the puzzle (the picture marks, cell positions and the answer last
    // highlighted are the view's).
    int pagebottom = 0;        // lowest y of printed clue text on the current page
    double cursx = 0;          // canvas position of the cell that takes the next typed letter
    double cursy = 0;
    int playdir = 0;           // direction of the selected answer: 2 across, 1 down
    int answerlength = 0;      // letters of the selected answer
    int letterlength = 0;      // letters typed so far into the selected answer
    int showsolution = 0;      // 1 while the answers are shown
    bool starttimer = false;   // the elapsed-time count is running
    int ptime = 0;             // elapsed seconds
    int plettercase = 0;       // 1: the solver's letters in capitals, 0: small letters
    int currentletter = 0;     // position, from 0, of the next letter to type in the answer
    bool SpeechActive = false; // clues are spoken when selected
    QString cluestring;        // the text handed to the speech
    int playpick = 0;          // the selected answer; 0 none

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

    // ---- PlayerView ----
    void setAcrossRows(const QList<ClueRow> &rows) override;
    void setDownRows(const QList<ClueRow> &rows) override;
    void showClue(const QString &clue) override;
    void setDocumentTitle(const QString &title) override;
    // The grid drawn anew and the canvas refreshed.
    void gridChanged() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    PlayerWnd();
    void Layout();
    void CreateControls();
    void _CreateControls0();
    // Binds the menu bar's items to their handlers.
    void AddMenuHandlers();

    PlayerMenuBar *menu_ = nullptr;
    // Set once the window was closed: its deletion may still be pending.
    bool closed_ = false;
};

} // namespace player
