#pragma once
// What the jumble puzzle and answer sheets share: the rows they print from the jumble entries,
// the two text styles, and the space above the secret clue.

#include "platform/Colour.h"

#include <QString>

#include <vector>

namespace platform {
class Graphics;
} // namespace platform

namespace maker {

struct GlobalsModule;
class WordGamePage;

// One printed row: a carrier word printed once, with a box at each position it carries a
// letter of the jumble word from (one position per entry of that word, in entry order).
struct JumbleRow
{
    int entry = 0; // the first jumble entry of the word
    std::vector<int> boxed;
};

// The rows of the jumble entries 1 to the jumble word's length, in entry order; a later entry
// of a word already printed (compared ignoring letter case) gives no row of its own.
std::vector<JumbleRow> jumbleRows(const GlobalsModule &g);

// A run of blanks or boxes, each width wide, from left at pitch; where the next would pass the
// print area's right edge the run goes on linePitch lower, from left again, so that a long word
// stays on the paper. Each line holds at least one.
struct BoxRun
{
    int left;
    int pitch;
    int width;
    int linePitch;
};
struct BoxPlace
{
    int x;
    int y;
};
// Where box j (from 1) of a run begun on the line y stands.
BoxPlace boxPlace(const BoxRun &run, int right, int j, int y);
// How much lower than its first line a run of that many ends.
int boxRunDrop(const BoxRun &run, int right, int count);

// The blanks of a row on the line y, blank j running width from left + pitch (j - 1) and
// wrapping as a BoxRun, with its box boxTop above its line where the row carries a letter from
// it; letterAt(j, x, line) draws whatever a blank holds.
struct JumbleBlanks
{
    int left;
    int pitch;
    int width;
    int boxTop;

    // Lines of blanks stand this far apart, clear of the boxes above the next.
    BoxRun run() const { return {left, pitch, width, boxTop + 8}; }
};
template <typename LetterAt>
void drawJumbleBlanks(platform::Graphics &surface, const JumbleBlanks &blanks, int right, const JumbleRow &row,
                      int letters, int y, LetterAt letterAt);

// The sheet goes on on a fresh, framed sheet of paper; the surface keeps its text style and
// colour, which the frame may have changed.
void nextJumbleSheet(const GlobalsModule &g, WordGamePage &page, platform::Graphics &surface);
// The line to draw a block that high on from y: y itself when the block ends above the footer
// band or starts no lower than restart, otherwise restart on a fresh sheet. A block taller than
// a sheet is drawn all the same, so a sheet always goes on.
int lineWithRoom(const GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int y, int height,
                 int restart);
// Where a sheet goes on on a fresh sheet: below the body's top, clear of the frame.
int runOnLine(const WordGamePage &page);

// 14 point, bold and underlined, in the colour given.
void jumbleHeadingStyle(platform::Graphics &surface, const platform::Colour &colour);
// 12 point, neither bold nor underlined.
void jumbleBodyStyle(platform::Graphics &surface);

// The space above "Secret Jumble Clue" on the word and cartoon jumbles, and above the code
// words' clue list and their answer sheet's secret clue: two body lines and their gaps,
// measured in the style in force.
int jumbleClueGap(const platform::Graphics &surface);

inline const QString kJumbleHeading = QStringLiteral("Jumble Words");
inline const QString kSecretClueHeading = QStringLiteral("Secret Jumble Clue");
inline const QString kSolutionLabel = QStringLiteral("Solution:");
// The boxes of the jumble word's letters: 20 square, 25 apart from x 180, a further line of
// them 30 lower.
constexpr int kSolutionBox = 20;
constexpr BoxRun kSolutionBoxes{180, 25, kSolutionBox, 30};
// Rows are measured narrower than they are written, as the sheet was laid out.
constexpr int kRowMeasure = 200;

} // namespace maker

#include "platform/Graphics.h"

namespace maker {

template <typename LetterAt>
void drawJumbleBlanks(platform::Graphics &surface, const JumbleBlanks &blanks, int right, const JumbleRow &row,
                      int letters, int y, LetterAt letterAt)
{
    for (int j = 1; j <= letters; ++j) {
        const BoxPlace at = boxPlace(blanks.run(), right, j, y);
        surface.DrawLine(at.x, at.y, at.x + blanks.width, at.y);
        for (const int position : row.boxed)
            if (position == j)
                surface.DrawRect(at.x, at.y - blanks.boxTop, blanks.width, blanks.boxTop - 1);
        letterAt(j, at.x, at.y);
    }
}

} // namespace maker
