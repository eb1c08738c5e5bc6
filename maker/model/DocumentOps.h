#pragma once
// The editor window's operations that belong to the model: the start-up defaults, the empty
// puzzle, the titles, the documents and the puzzle picture. MainWindow1 inherits them, so that
// MainWindow1::instance()->newkv() reads as ever; they keep no state of their own (what they
// show goes through editorView()), so the model and its tests call them without a window.

class QImage;

namespace maker {

struct GlobalsModule;

class DocumentOps
{
public:
    // Start-up defaults, run once while the window opens; they end by reading the preferences.
    static void Init();
    // The empty-puzzle reset that every new puzzle starts with.
    static void newkv();
    // New random capital letters for the filler grid Globals.fill (of g: the state given).
    static void fillletters();
    static void fillletters(GlobalsModule &g);
    // Reads the preference file, or sets the built-in defaults when there is none.
    static void LoadPrefs();
    // The current puzzle kind's default title and instructions.
    static void Instruct();
    // The document save: true only when the file was written.
    static bool SaveKV();
    // File > Open; the version 3/4 import; and the older reader no command reaches.
    static void LoadKV();
    static void LoadQZOld();
    static void LoadKV4();

    // The puzzle picture (Picture.cpp).
    // Marks the cells set aside for the picture and records every cell's pixel position.
    static void SetGraphicLocation();
    // Options > Add Graphic and Remove Graphic.
    static void Loadgraphic();
    static void removegraphic();
    // The puzzle without its picture, saying nothing: the grid lines show again and Remove
    // Graphic has nothing left to remove. The cells the picture set aside are the caller's.
    static void dropPicture(GlobalsModule &g);
    // Makes picture the puzzle's, stretched or in proportion, behind the whole grid: a shape
    // goes (without a word: a caller that warns does so first) and the puzzle is changed.
    static void installPicture(const QImage &picture, bool stretch);
    // Passes the puzzle picture through the BMP format and back.
    static void ReformatGraphic();
};

} // namespace maker
