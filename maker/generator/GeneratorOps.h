#pragma once
// The editor window's operations that belong to the generator. MainWindow1 inherits them, so
// that MainWindow1::instance()->wordrandom() reads as ever; they keep no state of their own
// (what they show goes through editorView()), so the generator and its tests call them without
// a window.

namespace maker {

class GeneratorOps
{
public:
    // Takes the last placed word a off the grid for relocation, keeping the letters it shares
    // with crossing words.
    static void removeold(int a);
    // Options > Clear Unused Words.
    static void deleteunused();
    // Rebuild with the entered words in random order, by length (1 longest first, 2 shortest
    // first) or alphabetically (1 A-Z, 2 Z-A).
    static void wordrandom();
    static void wordlength(int order);
    static void wordalpha(int order);
};

} // namespace maker
