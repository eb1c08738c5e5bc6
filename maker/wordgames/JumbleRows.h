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

// The blanks of a row on the line y, blank j running width from left + pitch (j - 1), with
// its box boxTop above the line where the row carries a letter from it; letterAt(j, x) draws
// whatever a blank holds.
struct JumbleBlanks
{
    int left;
    int pitch;
    int width;
    int boxTop;
};
template <typename LetterAt>
void drawJumbleBlanks(platform::Graphics &surface, const JumbleBlanks &blanks, const JumbleRow &row, int letters,
                      int y, LetterAt letterAt);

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
// The boxes of the jumble word's letters: 20 square, 25 apart from x 180.
constexpr int kSolutionLeft = 180;
constexpr int kSolutionPitch = 25;
constexpr int kSolutionBox = 20;
// Rows are measured narrower than they are written, as the sheet was laid out.
constexpr int kRowMeasure = 200;

} // namespace maker

#include "platform/Graphics.h"

namespace maker {

template <typename LetterAt>
void drawJumbleBlanks(platform::Graphics &surface, const JumbleBlanks &blanks, const JumbleRow &row, int letters,
                      int y, LetterAt letterAt)
{
    for (int j = 1; j <= letters; ++j) {
        const int x = blanks.left + blanks.pitch * (j - 1);
        surface.DrawLine(x, y, x + blanks.width, y);
        for (const int position : row.boxed)
            if (position == j)
                surface.DrawRect(x, y - blanks.boxTop, blanks.width, blanks.boxTop - 1);
        letterAt(j, x);
    }
}

} // namespace maker
