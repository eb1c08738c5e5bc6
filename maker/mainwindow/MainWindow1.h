#pragma once
// The maker's editor window: the word entry field, the current clue, the grid canvas, the
// placed and unused word lists and the toolbar. The program has one open instance, reached
// through MainWindow1::instance(); the other areas reach its controls and properties there.

#include "platform/CheckedArray.h"

#include <QListWidget>
#include <QMainWindow>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class Canvas;
class RoundRectangle;
class TabPanel;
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

protected:
    QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override;
};

class MainWindow1 : public QMainWindow
{
    Q_OBJECT

public:
    // The single open window, made (with all its controls) on the first call and made anew
    // after the window was closed.
    static MainWindow1 *instance();

    // Generator (maker/generator/Removal.cpp): takes the last placed word a off the grid for
    // relocation, keeping the letters it shares with crossing words.
    void removeold(int a);
    // Generator (maker/generator/ClearUnused.cpp): Options > Clear Unused Words.
    void deleteunused();
    // Generator (maker/generator/Reorder.cpp): rebuild with the entered words in random order,
    // by length (1 longest first, 2 shortest first) or alphabetically (1 A-Z, 2 Z-A).
    void wordrandom();
    void wordlength(int order);
    void wordalpha(int order);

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

    // Number of directions, as text, in which find-a-word words may run (by Globals.direction).
    platform::Array<QString> directionstring{3};
    // Despite their names, these three make their menu items available when true.
    bool nographicselected = false;
    bool nohtmlselected = false;
    bool noexportselected = false;
    // Work arrays of the code-cracker drawing, one entry per letter (1-26).
    platform::Array<int> ulet{26};
    platform::Array<int> tempc{26};
    platform::Array<int> level2{26};
    // The page-break limit of the sheet being drawn.
    int pagebottom = 0;
    // The resizing kit's handle for this window, and whether the window registered with it.
    int myID = 0;
    bool bIHaveBeenInited = false;
    // Globals.wcnt before a word/clue import, so that cancelling the import can restore it.
    int oldwcnt = 0;

    // Life cycle, preferences, titles and picture (defined in maker/model).
    // Start-up defaults, run once while the window opens; they end by reading the preferences.
    void Init();
    // The empty-puzzle reset that every new puzzle starts with.
    void newkv();
    // New random capital letters for the filler grid Globals.fill.
    void fillletters();
    // Reads the preference file, or sets the built-in defaults when there is none.
    void LoadPrefs();
    // The current puzzle kind's default title and instructions.
    void Instruct();
    // Marks the cells set aside for the picture and records every cell's pixel position.
    void SetGraphicLocation();
    // Options > Add Graphic and Remove Graphic.
    void Loadgraphic();
    void removegraphic();
    // Passes the puzzle picture through the BMP format and back.
    void ReformatGraphic();

    // Crossword documents (defined in maker/model). The document save: true only when the file
    // was written. File > Open; the version 3/4 import; and the older reader no command reaches.
    bool SaveKV();
    void LoadKV();
    void LoadQZOld();
    void LoadKV4();

protected:
    MainWindow1();

    // Creation steps, run once by the constructor: window settings, then the controls.
    void Layout();
    void CreateControls();
    void _CreateControls0();

    void closeEvent(QCloseEvent *event) override;

private:
    // Gives a control its place and size in the window's content area, whatever its parent.
    void placeInContent(QWidget *control, int left, int top, int width, int height);

    bool closed_ = false;
};

} // namespace maker
