// The word, clue and cartoon jumbles: each carrier word of the jumble word jumbled, with a blank
// per letter and a box at each blank whose letter goes into the jumble word; the clue jumble
// lists the words' clues, the cartoon jumble frames a picture and a caption beside the rows.
// Below come the secret clue, when asked for, and the jumble word's empty boxes.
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
// Where the cartoon jumble goes on on a new sheet: its rows and clue below the body's top,
// its answer line at a fixed line.
constexpr int kCartoonRestart = 50;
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

    // The cartoon jumble's page-bottom test: past the footer the sheet goes on on the next
    // sheet of paper, framed, at the line given.
    int onNextSheetIfFull(int y, int restart)
    {
        if (page.FooterTop() >= y)
            return y;
        nextTextSheet(g, page, SheetBreak::Framed);
        return restart;
    }
    void restoreBodyStyle()
    {
        surface.TextFont(g.puzzlefont);
        jumbleBodyStyle(surface);
        surface.ForeColor(colours.text);
    }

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

    int drawRows(int y)
    {
        int number = 0;
        for (const JumbleRow &row : jumbleRows(g)) {
            const QString &form = g.anagram(row.entry);
            surface.ForeColor(colours.text);
            if (isCartoon()) {
                const int frameWidth = static_cast<int>(surface.StringWidth(form) + 50);
                surface.DrawRect(60, y - 16, frameWidth, 20);
                surface.DrawString(form, kFormLeft, y, kFormWrap);
                y += surface.StringHeight(form, kRowMeasure) + 15;
            } else {
                ++number;
                surface.DrawString(QString::number(number) + QLatin1Char('.'), kNumberLeft, y);
                surface.DrawString(form, kFormLeft, y, kFormWrap);
                rowClues.push_back(g.jclues(row.entry));
            }
            surface.ForeColor(colours.grid);
            drawJumbleBlanks(surface, layout.blanks, row, static_cast<int>(form.size()), y, [](int, int) {});
            y += surface.StringHeight(form, kRowMeasure) + layout.rowAdvance;
            if (isCartoon()) {
                const int before = y;
                y = onNextSheetIfFull(y, page.BodyTop() + kCartoonRestart);
                if (y != before)
                    restoreBodyStyle();
            }
        }
        return y;
    }

    int drawClueList(int y)
    {
        jumbleHeadingStyle(surface, colours.heading);
        surface.DrawString(kClueListHeading, 60, y);
        jumbleBodyStyle(surface);
        surface.ForeColor(colours.text);
        y += surface.StringHeight(kClueListHeading, kRowMeasure) + 5;
        for (size_t m = 0; m < rowClues.size(); ++m) {
            surface.DrawString(QString::number(m + 1) + QLatin1Char('.'), kNumberLeft, y);
            surface.DrawString(rowClues[m], kFormLeft, y, kClueWrap);
            y += surface.StringHeight(rowClues[m], kClueWrap) + 5;
            if (page.FooterTop() < y) {
                nextTextSheet(g, page, SheetBreak::Framed);
                surface.TextFont(g.puzzlefont);
                jumbleHeadingStyle(surface, colours.heading);
                surface.DrawString(kClueListHeading, 60, kClueRestartLine - kClueHeadingAbove);
                jumbleBodyStyle(surface);
                y = kClueRestartLine;
                surface.ForeColor(colours.text);
            }
        }
        return y;
    }

    int drawSecretClue(int y)
    {
        if (layout.sheet == JumbleSheet::Clue) {
            jumbleHeadingStyle(surface, colours.heading);
            y += surface.StringHeight(kSecretClueHeading, kRowMeasure) + 5;
        } else {
            y += jumbleClueGap(surface);
            if (isCartoon())
                y = onNextSheetIfFull(y, page.BodyTop() + kCartoonRestart);
            surface.TextFont(g.puzzlefont);
            jumbleHeadingStyle(surface, colours.heading);
        }
        surface.DrawString(kSecretClueHeading, 60, y);
        jumbleBodyStyle(surface);
        surface.ForeColor(colours.text);
        y += surface.StringHeight(kSecretClueHeading, kRowMeasure) + 5;
        if (isCartoon()) {
            const int before = y;
            y = onNextSheetIfFull(y, page.BodyTop() + kCartoonRestart);
            if (y != before)
                restoreBodyStyle();
        }
        // Only the word jumble says so when there is no clue.
        QString clue = g.JumbleClue;
        if (clue.isEmpty() && layout.sheet == JumbleSheet::Word)
            clue = QStringLiteral("No Clue available.");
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
        if (isCartoon())
            y = onNextSheetIfFull(y, kCartoonAnswerRestartLine);
        // The word jumble's label keeps the colour of what it follows.
        if (layout.sheet != JumbleSheet::Word)
            surface.ForeColor(colours.heading);
        surface.DrawString(kSolutionLabel, 60, y + 10);
        surface.Bold(false);
        surface.ForeColor(colours.grid);
        const int letters = static_cast<int>(g.Jumbleword.size());
        for (int j = 1; j <= letters; ++j)
            surface.DrawRect(kSolutionLeft + kSolutionPitch * (j - 1), y, kSolutionBox, kSolutionBox);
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
