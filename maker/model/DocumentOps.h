#pragma once
// The editor window's operations that belong to the model: the start-up defaults, the empty
// puzzle, the titles and the document save. MainWindow1 inherits them, so that
// MainWindow1::instance()->newkv() reads as ever; they keep no state of their own (what they
// show goes through editorView()), so the model and its tests call them without a window.

namespace maker {

class DocumentOps
{
public:
    // Start-up defaults, run once while the window opens; they end by reading the preferences.
    static void Init();
    // The empty-puzzle reset that every new puzzle starts with.
    static void newkv();
    // New random capital letters for the filler grid Globals.fill.
    static void fillletters();
    // Reads the preference file, or sets the built-in defaults when there is none.
    static void LoadPrefs();
    // The current puzzle kind's default title and instructions.
    static void Instruct();
    // The document save: true only when the file was written.
    static bool SaveKV();
};

} // namespace maker
