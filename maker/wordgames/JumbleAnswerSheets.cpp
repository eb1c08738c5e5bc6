// The jumbles' answer sheets: the rows of the puzzle sheet of the same job with every blank
// filled in, the secret clue, and the jumble word in its boxes. They choose, jumble and re-case
// nothing: they read what the puzzle sheet left. Like the puzzle sheets they go on on a fresh
// sheet rather than run into the footer band.
#include "maker/model/Globals.h"
#include "maker/wordgames/JumbleRows.h"
#include "maker/wordgames/WordGameColours.h"
#include "maker/wordgames/WordGamePage.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/Graphics.h"

namespace maker {

namespace {

const platform::Colour kBlack{0, 0, 0};

// What differs between the three answer sheets.
struct JumbleAnswerLayout
{
    bool fromBodyTop;  // the heading and rows stand below the page's body top, not at fixed lines
    bool jumbledForms; // the rows print the jumbled forms, not the words
    bool clueSpacing;  // the clue jumble's spacing above and below the secret clue
};

constexpr JumbleAnswerLayout kWordAnswer{true, false, false};
constexpr JumbleAnswerLayout kClueAnswer{false, true, true};
constexpr JumbleAnswerLayout kCartoonAnswer{false, false, false};

// Every answer sheet's blanks stand as the word jumble's do.
constexpr JumbleBlanks kAnswerBlanks{280, 16, 13, 16};

// A letter centred across a space that wide.
int centred(const platform::Graphics &surface, const QString &letter, int width)
{
    return static_cast<int>((width - surface.StringWidth(letter)) / 2);
}

void drawJumbleAnswer(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, const JumbleAnswerLayout &layout)
{
    surface.TextFont(g.puzzlefont);
    jumbleHeadingStyle(surface, kBlack);
    surface.DrawString(kJumbleHeading, 60, layout.fromBodyTop ? page.BodyTop() + 70 : 98);
    jumbleBodyStyle(surface);

    int y = layout.fromBodyTop ? page.BodyTop() + 100 : 120;
    const int right = page.PrintAreaRight();
    const int restart = runOnLine(page);
    int number = 0;
    for (const JumbleRow &row : jumbleRows(g)) {
        const QString &form = g.anagram(row.entry);
        const QString &word = g.Jword(row.entry);
        const int letters = static_cast<int>(form.size());
        const int advance = surface.StringHeight(form, kRowMeasure) + 15 + boxRunDrop(kAnswerBlanks.run(), right, letters);
        y = lineWithRoom(g, page, surface, y, advance, restart);
        ++number;
        surface.DrawString(QString::number(number) + QLatin1Char('.'), 50, y);
        surface.DrawString(layout.jumbledForms ? form : word, 75, y, 275);
        drawJumbleBlanks(surface, kAnswerBlanks, right, row, letters, y, [&](int j, int x, int line) {
            const QString letter = word.mid(j - 1, 1);
            surface.DrawString(letter, x + centred(surface, letter, kAnswerBlanks.width), line - 5);
        });
        y += advance;
    }

    // The answer sheet always gives the secret clue, its heading and the clue kept together.
    const int headingRoom = surface.StringHeight(kSecretClueHeading, kRowMeasure) + 5;
    const int clueHeight = g.JumbleClue.isEmpty() ? 0 : surface.StringHeight(g.JumbleClue, surface.Width() - 120);
    if (layout.clueSpacing) {
        jumbleHeadingStyle(surface, kBlack);
        y += surface.StringHeight(kSecretClueHeading, kRowMeasure) + 5;
    } else {
        y += jumbleClueGap(surface);
        jumbleHeadingStyle(surface, kBlack);
    }
    y = lineWithRoom(g, page, surface, y, headingRoom + clueHeight, restart);
    surface.DrawString(kSecretClueHeading, 60, y);
    jumbleBodyStyle(surface);
    y += headingRoom;
    if (!g.JumbleClue.isEmpty())
        surface.DrawString(g.JumbleClue, 60, y, surface.Width() - 120);
    surface.Bold(true);
    y += surface.StringHeight(g.JumbleClue, layout.clueSpacing ? kRowMeasure : surface.Width() - 180) + 5;

    const int letters = static_cast<int>(g.Jumbleword.size());
    y = lineWithRoom(g, page, surface, y, boxRunDrop(kSolutionBoxes, right, letters) + kSolutionBox, restart);
    surface.DrawString(kSolutionLabel, 60, y + 10);
    surface.Bold(false);
    if (layout.clueSpacing)
        surface.ForeColor(printedColour(g, g.PuzzleColour));
    for (int j = 1; j <= letters; ++j) {
        const BoxPlace at = boxPlace(kSolutionBoxes, right, j, y);
        const QString letter = g.Jumbleword.mid(j - 1, 1);
        surface.DrawString(letter, at.x + centred(surface, letter, kSolutionBox), at.y + 14);
        surface.DrawRect(at.x, at.y, kSolutionBox, kSolutionBox);
    }
}

} // namespace

void WordGameSheets::DrawJumbleWordSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface)
{
    drawJumbleAnswer(g, page, surface, kWordAnswer);
}

void WordGameSheets::DrawJumbleClueSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface)
{
    drawJumbleAnswer(g, page, surface, kClueAnswer);
}

void WordGameSheets::DrawJumbleCartoonSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface)
{
    drawJumbleAnswer(g, page, surface, kCartoonAnswer);
}

} // namespace maker
