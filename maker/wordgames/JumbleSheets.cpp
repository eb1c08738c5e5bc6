// The word, clue and cartoon jumbles: each carrier word of the jumble word jumbled, with a blank
// per letter and a box at each blank whose letter goes into the jumble word; the clue jumble
// lists the words' clues, the cartoon jumble frames a picture and a caption beside the rows.
// Below come the secret clue, when asked for, and the jumble word's empty boxes. A row or block
// that would cross the footer band goes on a fresh sheet, and long words' blanks and boxes wrap
// onto a further line, so everything stays inside the print area.
#include "maker/model/Globals.h"
#include "maker/wordgames/JumbleRows.h"
#include "maker/wordgames/TextSheets.h"
#include "maker/wordgames/WordGameColours.h"
#include "maker/wordgames/WordGamePage.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/Graphics.h"

namespace maker {

namespace {

enum class JumbleSheet { Word, Clue, Cartoon };

// What differs between the three sheets' layouts.
struct JumbleLayout
{
    JumbleSheet sheet;
    int headingOffset; // of "Jumble Words" below the current line
    int firstRowOffset;
    JumbleBlanks blanks;
    int rowAdvance; // below the blanks
};

constexpr JumbleLayout kWordLayout{JumbleSheet::Word, 10, 32, {280, 16, 13, 16}, 15};
constexpr JumbleLayout kClueLayout{JumbleSheet::Clue, 20, 42, {280, 18, 15, 18}, 10};
constexpr JumbleLayout kCartoonLayout{JumbleSheet::Cartoon, 0, 30, {75, 16, 13, 16}, 15};

const QString kClueListHeading = QStringLiteral("Jumble Clues");
constexpr int kNumberLeft = 50;
constexpr int kFormLeft = 75;
constexpr int kFormWrap = 275;
constexpr int kClueWrap = 375;
// Where the clue list goes on on a new sheet, its heading one line above.
constexpr int kClueRestartLine = 120;
constexpr int kClueHeadingAbove = 20;
// The rows and the secret clue go on on a new sheet below the body's top; the cartoon jumble's
// answer line at a fixed line.
constexpr int kCartoonAnswerRestartLine = 120;

struct JumbleColours
{
    platform::Colour heading;
    platform::Colour text;
    platform::Colour grid;
};

JumbleColours jumbleColours(const GlobalsModule &g)
{
    return {printedColour(g, g.WordlistHeadingColour), printedColour(g, g.WordlistColour),
            printedColour(g, g.PuzzleColour)};
}

// Re-cases the list and the jumble word for good, chooses the carrier words and jumbles them
// anew; the answer sheet of the same job reads what this leaves.
void prepareJumble(GlobalsModule &g)
{
    g.wordlisttype = 5;
    recaseWordListAndJumbleWord(g);
    WordGameSheets::Jumble(g);
    WordGameSheets::Scramble(g);
}

class JumbleSheetDrawer
{
public:
    JumbleSheetDrawer(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, const JumbleLayout &layout)
        : g(g), page(page), surface(surface), layout(layout), colours(jumbleColours(g))
    {
    }

    void draw()
    {
        prepareJumble(g);
        surface.TextFont(g.puzzlefont);
        const int top = page.CurrentLine;
        jumbleHeadingStyle(surface, colours.heading);
        surface.DrawString(kJumbleHeading, 60, top + layout.headingOffset);
        jumbleBodyStyle(surface);
        if (layout.sheet == JumbleSheet::Cartoon)
            drawCartoon(top);

        int y = top + layout.firstRowOffset;
        y = drawRows(y);
        if (layout.sheet == JumbleSheet::Clue)
            y = drawClueList(y);
        if (g.printjumblesolclue)
            y = drawSecretClue(y);
        drawAnswerLine(y);
    }

private:
    bool isCartoon() const { return layout.sheet == JumbleSheet::Cartoon; }

    void drawCartoon(int top)
    {
        surface.ForeColor(colours.grid);
        surface.PenWidth(2);
        surface.PenHeight(2);
        if (!g.Jumbleart.isNull()) {
            surface.DrawRoundRect(300, top, 220, 220, 20, 20);
            surface.DrawPicture(g.Jumbleart, 310, top + 10, 200, 200);
        }
        if (!g.Caption.isEmpty()) {
            const int height = surface.StringHeight(g.Caption, 190);
            surface.DrawRoundRect(300, top + 240, 220, height + 20, 20, 20);
            surface.ForeColor(colours.text);
            surface.DrawString(g.Caption, 310, top + 260, 200);
        }
        surface.PenWidth(1);
        surface.PenHeight(1);
    }

    // Each row is kept whole above the footer band: one that would cross it goes on a fresh sheet.
    int drawRows(int y)
    {
        int number = 0;
        const int right = page.PrintAreaRight();
        for (const JumbleRow &row : jumbleRows(g)) {
            const QString &form = g.anagram(row.entry);
            const int letters = static_cast<int>(form.size());
            const int formHeight = surface.StringHeight(form, kRowMeasure);
            // The cartoon writes the blanks on a line of their own below the framed form.
            const int blanksBelow = isCartoon() ? formHeight + 15 : 0;
            const int advance = formHeight + layout.rowAdvance + boxRunDrop(layout.blanks.run(), right, letters);
            y = lineWithRoom(g, page, surface, y, blanksBelow + advance, runOnLine(page));
            surface.ForeColor(colours.text);
            if (isCartoon()) {
                const int frameWidth = static_cast<int>(surface.StringWidth(form) + 50);
                surface.DrawRect(60, y - 16, frameWidth, 20);
                surface.DrawString(form, kFormLeft, y, kFormWrap);
                y += blanksBelow;
            } else {
                ++number;
                surface.DrawString(QString::number(number) + QLatin1Char('.'), kNumberLeft, y);
                surface.DrawString(form, kFormLeft, y, kFormWrap);
                rowClues.push_back(g.jclues(row.entry));
            }
            surface.ForeColor(colours.grid);
            drawJumbleBlanks(surface, layout.blanks, right, row, letters, y, [](int, int, int) {});
            y += advance;
        }
        return y;
    }

    // The heading of the clue list, on the line y or, on a sheet the list goes on on, one line
    // above where the list goes on.
    void drawClueListHeading(int y)
    {
        jumbleHeadingStyle(surface, colours.heading);
        surface.DrawString(kClueListHeading, 60, y);
        jumbleBodyStyle(surface);
        surface.ForeColor(colours.text);
    }

    int drawClueList(int y)
    {
        jumbleBodyStyle(surface);
        const auto clueRoom = [&](size_t m) { return surface.StringHeight(rowClues[m], kClueWrap) + 5; };
        // The heading goes on to the next sheet with the first clue rather than stand alone.
        const int headingRoom = surface.StringHeight(kClueListHeading, kRowMeasure) + 5;
        const int headingLine = lineWithRoom(g, page, surface, y, headingRoom + (rowClues.empty() ? 0 : clueRoom(0)),
                                             kClueRestartLine - kClueHeadingAbove);
        drawClueListHeading(headingLine);
        y = headingLine == y ? y + headingRoom : kClueRestartLine;
        for (size_t m = 0; m < rowClues.size(); ++m) {
            const int line = lineWithRoom(g, page, surface, y, clueRoom(m), kClueRestartLine);
            if (line != y) {
                surface.TextFont(g.puzzlefont);
                drawClueListHeading(kClueRestartLine - kClueHeadingAbove);
                y = line;
            }
            surface.DrawString(QString::number(m + 1) + QLatin1Char('.'), kNumberLeft, y);
            surface.DrawString(rowClues[m], kFormLeft, y, kClueWrap);
            y += clueRoom(m);
        }
        return y;
    }

    int drawSecretClue(int y)
    {
        // Only the word jumble says so when there is no clue.
        QString clue = g.JumbleClue;
        if (clue.isEmpty() && layout.sheet == JumbleSheet::Word)
            clue = QStringLiteral("No Clue available.");
        jumbleBodyStyle(surface);
        const int headingRoom = surface.StringHeight(kSecretClueHeading, kRowMeasure) + 5;
        const int block = headingRoom + (clue.isEmpty() ? 0 : surface.StringHeight(clue, surface.Width() - 120));

        if (layout.sheet == JumbleSheet::Clue) {
            jumbleHeadingStyle(surface, colours.heading);
            y += surface.StringHeight(kSecretClueHeading, kRowMeasure) + 5;
        } else {
            y += jumbleClueGap(surface);
            jumbleHeadingStyle(surface, colours.heading);
        }
        // The heading and the clue under it go on to the next sheet together.
        y = lineWithRoom(g, page, surface, y, block, runOnLine(page));
        surface.DrawString(kSecretClueHeading, 60, y);
        jumbleBodyStyle(surface);
        surface.ForeColor(colours.text);
        y += headingRoom;
        if (!clue.isEmpty())
            surface.DrawString(clue, 60, y, surface.Width() - 120);
        return y;
    }

    void drawAnswerLine(int y)
    {
        surface.Bold(true);
        // Room for the clue is kept whether it was printed or not.
        const int measure = isCartoon() ? surface.Width() - 120 : kRowMeasure;
        y += surface.StringHeight(g.JumbleClue, measure) + 5;
        const int letters = static_cast<int>(g.Jumbleword.size());
        const int right = page.PrintAreaRight();
        y = lineWithRoom(g, page, surface, y, boxRunDrop(kSolutionBoxes, right, letters) + kSolutionBox,
                         isCartoon() ? kCartoonAnswerRestartLine : runOnLine(page));
        // The word jumble's label keeps the colour of what it follows.
        if (layout.sheet != JumbleSheet::Word)
            surface.ForeColor(colours.heading);
        surface.DrawString(kSolutionLabel, 60, y + 10);
        surface.Bold(false);
        surface.ForeColor(colours.grid);
        for (int j = 1; j <= letters; ++j) {
            const BoxPlace at = boxPlace(kSolutionBoxes, right, j, y);
            surface.DrawRect(at.x, at.y, kSolutionBox, kSolutionBox);
        }
    }

    GlobalsModule &g;
    WordGamePage &page;
    platform::Graphics &surface;
    const JumbleLayout &layout;
    const JumbleColours colours;
    std::vector<QString> rowClues; // the clue jumble's clue of each printed row
};

} // namespace

void WordGameSheets::DrawJumbleWord(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface)
{
    JumbleSheetDrawer(g, page, surface, kWordLayout).draw();
}

void WordGameSheets::DrawJumbleClue(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface)
{
    JumbleSheetDrawer(g, page, surface, kClueLayout).draw();
}

void WordGameSheets::DrawJumbleCartoon(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface)
{
    JumbleSheetDrawer(g, page, surface, kCartoonLayout).draw();
}

} // namespace maker
