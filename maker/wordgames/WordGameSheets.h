#pragma once
// The word-game renderers: the puzzle and answer sheets of the find-a-word, clue find-a-word,
// circle find-a-word, clue scramble, word match, word definitions, jumble, code-word and code
// cracker puzzles, their word lists and the hint forms the lists print. The editor window
// inherits the facet, so MainWindow1::instance()->DrawStandard(...) reads as ever; the print
// engine's table of sheets calls them. Each takes the state it draws (the hint forms and the circle's ring texts it
// leaves there are what the answer sheet of the same job reads), the page and the page's
// surface; x is the left of the 500-unit band centred on the surface.

namespace platform {
class Graphics;
} // namespace platform

namespace maker {

struct GlobalsModule;
class WordGamePage;

class WordGameSheets
{
public:
    // ---- Hint forms ----
    // Rebuilds g.anagram for the listed words in the form g.wordlisttype selects.
    static void Scramble(GlobalsModule &g);

    // ---- Find-a-word ----
    static void DrawStandard(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int x);
    static void DrawStandardSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int x);
    // The word list under the puzzle, from the page's current line down.
    static void WordlistF(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface);
    // The word list of an answer sheet, at its fixed height; x is not used.
    static void WordlistFSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int x);

    // ---- Clue find-a-word ----
    static void DrawClueFword(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int x);
    static void DrawClueFwordSol(GlobalsModule &g, platform::Graphics &surface, int x);
    static void WordlistCF(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface);
    static void PrintFclueClues(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface);

    // ---- Circle find-a-word ----
    static void Setcircle(GlobalsModule &g);
    static void DrawPCircle(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int x);
    static void DrawPCircleSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int x);

    // ---- Clue scramble, word match, word definitions ----
    // Each re-cases the listed words in g.flist for good (TextSheets.h) and runs on over
    // further sheets of paper as its rows need. The scramble sheets scramble the words anew.
    static void DrawWordScramble(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int x);
    static void DrawWordScrambleSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface);
    // Draws a new order of the clues in Column B into g.t (the word of each row) and g.ran (the
    // row of each word), which the answer sheet of the same job reads.
    static void DrawWordmatch(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface);
    static void DrawWordmatchSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface);
    static void DrawDefinitions(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface);
    static void DrawDefinitionsSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface);

    // ---- Jumbles and code words ----
    // Chooses, for each letter of g.Jumbleword, a listed word carrying it (g.Jword, g.jpos,
    // g.jclues from entry 1); the same list and word always give the same choice. The number of
    // letters that found a word: the whole word's length when the word can be printed. The print
    // options' check of a candidate word runs the same choice.
    static int Jumble(GlobalsModule &g);
    static void DrawJumbleWord(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface);
    static void DrawJumbleWordSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface);
    static void DrawJumbleClue(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface);
    static void DrawJumbleClueSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface);
    static void DrawJumbleCartoon(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface);
    static void DrawJumbleCartoonSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface);
    static void DrawCodeWords(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface);
    static void DrawCodeWordsSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface);

    // ---- Code cracker ----
    // The clueless crossword: every letter stands as its number in a fresh letter code (left in
    // g.solet, code number k standing for letter g.solet(k)), with the code table, some letters
    // given by g.level, and the secret message in the same code. The puzzle sheets copy or take
    // the second grid and number it (cluefnum), so the shared numbering then describes the
    // second grid; the answer sheets show the code their puzzle sheet of the same job drew.
    // From the current crossword, the grid below the page's current line:
    static void DrawCurrentClueless(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int x);
    static void DrawCurrentCluelessSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int x);
    // From the generated 15 x 15 second grid, at fixed places on the surface; the page and x are
    // not read.
    static void DrawClueless(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int x);
    static void DrawCluelessSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int x);
};

} // namespace maker
