#pragma once
// The editor window's operations that draw the printed crossword sheets and build the hint
// forms of the crossword clue lists. MainWindow1 inherits them, so that
// MainWindow1::instance()->ScrambleCross(state) reads as ever; they keep no state of their own,
// so the print engine, the web pages and the tests run them without a window. Each sheet takes
// the state it draws (the numbering it makes there is what the clue lists of the same job read)
// and the surface it draws on.

#include <QString>

namespace platform {
class Graphics;
} // namespace platform

namespace maker {

struct GlobalsModule;
struct PageArea;

class CrosswordSheets
{
public:
    // Rebuilds the hint of every placed word, G.anagram(1..totalwords), in the form
    // G.wordlisttype selects: 2 the anagram form, 3 the missing-letters form, 4 a blank of
    // sixteen underscores. Other types leave the hints as they are. Anagrams are drawn anew at
    // every call.
    static void ScrambleCross(GlobalsModule &G);
    // The word's characters in a random order: each step takes one of the positions not yet
    // taken, drawn from the program's random source, so every order is equally likely.
    static QString anagramForm(const QString &word);
    // The word with each character at an even position (counting from 1) shown as "__".
    static QString missingLettersForm(const QString &word);

    // The printed crossword grid on the page's surface: its used rows and columns only,
    // centred across the print area with the top 15 units above the page's current line, which
    // it leaves where it is. x, the left of the 500-unit band some sheets centre in, is not
    // used.
    static void DrawCrossword(GlobalsModule &G, const PageArea &page, platform::Graphics &surface, int x);

    // The no-peeky grid: every cell of the grid a white framed box alike, showing only the clue
    // numbers, the hint letters and the hyphens, centred in the 500-unit band from x with its
    // top 15 units above the page's current line. It sets G.blackouts to 1 and leaves it so:
    // the sheet's look becomes the shared grid style.
    static void DrawCrosswordNoPeeky(GlobalsModule &G, const PageArea &page, platform::Graphics &surface, int x);
    // A communicative sheet: the trimmed grid in the chosen box style, centred across the print
    // area with its top on the page's current line, with the answers of one direction written
    // in. Sheet types 1 and 3 write the across answers, 2 and 4 the down answers, any other
    // none. x is not used.
    static void DrawCrosswordCom(GlobalsModule &G, const PageArea &page, platform::Graphics &surface, int x,
                                 int sheetType);

    // The answer page's three styles, drawn at fixed places from the top of the surface. The
    // full answer grid: every cell of the grid with its letter and clue number, centred in the
    // 500-unit band from x.
    static void DrawCrosswordSol(GlobalsModule &G, platform::Graphics &surface, int x);
    // The small answer grid centred on the surface (x is not used), the answers boxed below it.
    static void DrawCrosswordSolSmall(GlobalsModule &G, platform::Graphics &surface, int x);
    // The answers as text in a box: below the full answer grid when G.solutiontype is 0, near
    // the top of the sheet otherwise.
    static void DrawCrosswordSolText(GlobalsModule &G, platform::Graphics &surface);
};

} // namespace maker
