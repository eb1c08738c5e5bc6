#pragma once
// What the code-cracker sheets share: the letter code, the given letters, the code table and
// the secret message. Here g.solet(k) is the letter (A = 1) of code number k; the code-word
// sheets read the same array the other way round, so nothing here serves them.

#include "platform/CheckedArray.h"

#include <QChar>
#include <QString>

#include <array>
#include <optional>

namespace platform {
class Graphics;
} // namespace platform

namespace maker {

struct GlobalsModule;

namespace codecracker {

constexpr int kLetters = 26;

// The letter of code number k in g.solet, as a capital.
QChar letterOfCode(const GlobalsModule &g, int k);

// The code number of a letter A to Z in either case; nothing for any other character (a
// blank, a hyphen, a digit, an accented letter).
std::optional<int> codeOf(const GlobalsModule &g, QChar c);

// Draws a fresh letter code into g.solet: each number 1 to 26 drawn at random until unused.
void drawLetterCode(GlobalsModule &g);

// The given letters for g.level (1 to 4: 13, 10, 7 or 4 picks; any other level none), picked
// at random among the letters that occur in words 1 to count of list, in either case; a letter
// picked twice counts twice. Entry k is the letter number given under code number k, or 0.
// When no word holds a letter, none is given.
std::array<int, kLetters + 1> givenLetters(const GlobalsModule &g, const platform::Array<QString> &list, int count);

// Boxes of the code table, a column of 20 for each code number at a pitch of 19, from x0: the
// numbers in "Times" 12 in boxes from top, the letters in letterFont 12 in boxes below them.
// given null: every letter (an answer sheet), else only the letters it gives.
void drawCodeTable(platform::Graphics &surface, const GlobalsModule &g, int x0, int top,
                   const std::array<int, kLetters + 1> *given, const QString &letterFont);

// The secret message g.cmess, nothing when it is empty: three rows of 26 boxes from x0 and
// top, rowPitch apart, each letter's box showing its code number, and its capital too on an
// answer sheet. All 78 boxes are drawn; characters past the 78th are not shown.
void drawMessage(platform::Graphics &surface, const GlobalsModule &g, int x0, int top, int rowPitch,
                 bool withLetters);

// How a puzzle grid differs between the sheets: the offset of the letter boxes' shadow, the
// span its hint letters are centred in, and whether hints 4 shows the numbered cells' letters.
struct PuzzleGridStyle
{
    int shadow;
    int hintSpan;
    bool hintsFourAsFirst;
};

// The puzzle grid of cells (1..columns, 1..rows) of g.fletter from (left, top): boxes of 20 by 22
// at a pitch of 19 across and 21 down, each letter box with its letter's code number and, as
// g.hints asks, its letter; empty cells filled in the blackouts style, else left to the picture.
void drawPuzzleGrid(platform::Graphics &surface, const GlobalsModule &g, int left, int top, int columns, int rows,
                    const PuzzleGridStyle &style);

// The answer grid from (left, top): every letter cell a box of 20 by cellHeight at a pitch of 19
// across and rowPitch down, with its code number and its letter; a "-" cell shows its "-"
// without a number when showsHyphen, else only its box.
void drawAnswerGrid(platform::Graphics &surface, const GlobalsModule &g, int left, int top, int columns, int rows,
                    int rowPitch, int cellHeight, bool showsHyphen);

// Centred in span from left at baseline y, by the surface's width of text.
void drawCentred(platform::Graphics &surface, const QString &text, int left, int span, int baseline);

} // namespace codecracker
} // namespace maker
