// The word, clue and cartoon jumbles: each carrier word of the jumble word jumbled, with a blank
// per letter and a box at each blank whose letter goes into the jumble word; the clue jumble
// lists the words' clues, the cartoon jumble frames a picture and a caption beside the rows.
// Below come the secret clue, when asked for, and the jumble word's empty boxes. A row or block
// that would cross the footer band goes on a fresh sheet, and long words' blanks and boxes wrap
// onto a further line, so everything stays inside the print area and clear of the cartoon.
#include "maker/model/Globals.h"
#include "maker/wordgames/JumbleRows.h"
#include "maker/wordgames/TextSheets.h"
#include "maker/wordgames/WordGameColours.h"
#include "maker/wordgames/WordGamePage.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/Graphics.h"

#include <algorithm>
#include <optional>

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
// The cartoon's frame around a jumbled form: from x 60, 16 above the line to 4 below it (one
// line of the form), 50 wider than the form.
constexpr int kFormFrameLeft = 60;
constexpr int kFormFrameAbove = 16;
constexpr int kFormFrameHeight = 20;
constexpr int kFormFramePadding = 50;
// The cartoon's picture and caption frames stand from x 300; what stands beside them keeps
// this far to their left.
constexpr int kCartoonLeft = 300;
constexpr int kCartoonGap = 10;
// A block reaches this far above its line: a row's frame and boxes, a heading's capitals.
constexpr int kBlockAbove = 16;
constexpr int kSecretClueLeft = 60;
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
    // A block placed on the sheet: its line, and the right edge it keeps to there.
    struct Placed
    {
        int y;
        int right;
    };
    // The lines the cartoon's frames stand on, on the sheet they were drawn on.
    struct Lines
    {
        int top;
        int bottom;
    };

    bool isCartoon() const { return layout.sheet == JumbleSheet::Cartoon; }

    void drawCartoon(int top)
    {
        surface.ForeColor(colours.grid);
        surface.PenWidth(2);
        surface.PenHeight(2);
        if (!g.Jumbleart.isNull()) {
            surface.DrawRoundRect(kCartoonLeft, top, 220, 220, 20, 20);
            surface.DrawPicture(g.Jumbleart, kCartoonLeft + 10, top + 10, 200, 200);
            cartoonLines = Lines{top, top + 220};
        }
        if (!g.Caption.isEmpty()) {
            const int height = surface.StringHeight(g.Caption, 190);
            surface.DrawRoundRect(kCartoonLeft, top + 240, 220, height + 20, 20, 20);
            surface.ForeColor(colours.text);
            surface.DrawString(g.Caption, kCartoonLeft + 10, top + 260, 200);
            cartoonLines = Lines{cartoonLines ? cartoonLines->top : top + 240, top + 260 + height};
        }
        surface.PenWidth(1);
        surface.PenHeight(1);
    }

    // The right edge of what stands on the lines top to bottom: a gap short of the cartoon's
    // frames where it stands beside them, else the print area's.
    int rightEdge(int top, int bottom) const
    {
        if (cartoonLines && top <= cartoonLines->bottom && bottom >= cartoonLines->top)
            return kCartoonLeft - kCartoonGap;
        return page.PrintAreaRight();
    }

    // Where a block goes: on the line y, or on a fresh sheet when it would cross the footer band,
    // and the right edge it keeps to there. depth(right) is how far below its line the block
    // reaches, laid out to that edge; it is laid out short of the cartoon when, laid out to the
    // print area, it would stand beside it.
    template <typename Depth>
    Placed place(int y, int restart, Depth depth)
    {
        int right = rightEdge(y - kBlockAbove, y + depth(page.PrintAreaRight()));
        const int line = lineWithRoom(g, page, surface, y, depth(right), restart);
        if (line != y) {
            // The cartoon stays on the sheet before.
            cartoonLines.reset();
            right = page.PrintAreaRight();
        }
        return {line, right};
    }

    // A jumbled form, and the cartoon's frame around it, keep short of right.
    static int formWrap(int right) { return std::min(kFormWrap, right - kFormFrameLeft - kFormFramePadding); }
    // A row's form is measured narrower than it is written, as the sheet was laid out, and never
    // wider, so that what is below it clears it.
    int formHeight(const QString &form, int right) const
    {
        return surface.StringHeight(form, std::min(kRowMeasure, formWrap(right)));
    }

    // The cartoon's frame around the form written on the line y at that wrap: its lines, each
    // no wider than the wrap.
    void drawFormFrame(const QString &form, int wrap, int y)
    {
        const int width = static_cast<int>(std::min<double>(surface.StringWidth(form), wrap) + kFormFramePadding);
        const int moreLines = surface.StringHeight(form, wrap) - surface.StringHeight(QString(), wrap);
        surface.DrawRect(kFormFrameLeft, y - kFormFrameAbove, width, kFormFrameHeight + moreLines);
    }

    // Each row is kept whole above the footer band: one that would cross it goes on a fresh sheet.
    int drawRows(int y)
    {
        int number = 0;
        for (const JumbleRow &row : jumbleRows(g)) {
            const QString &form = g.anagram(row.entry);
            const int letters = static_cast<int>(form.size());
            // The cartoon writes the blanks on a line of their own below the framed form.
            const auto blanksBelow = [&](int right) { return isCartoon() ? formHeight(form, right) + 15 : 0; };
            const auto advance = [&](int right) {
                return formHeight(form, right) + layout.rowAdvance + boxRunDrop(layout.blanks.run(), right, letters);
            };
            const Placed at =
                place(y, runOnLine(page), [&](int right) { return blanksBelow(right) + advance(right); });
            y = at.y;
            const int wrap = formWrap(at.right);
            surface.ForeColor(colours.text);
            if (isCartoon()) {
                drawFormFrame(form, wrap, y);
                surface.DrawString(form, kFormLeft, y, wrap);
                y += blanksBelow(at.right);
            } else {
                ++number;
                surface.DrawString(QString::number(number) + QLatin1Char('.'), kNumberLeft, y);
                surface.DrawString(form, kFormLeft, y, wrap);
                rowClues.push_back(g.jclues(row.entry));
            }
            surface.ForeColor(colours.grid);
            drawJumbleBlanks(surface, layout.blanks, at.right, row, letters, y, [](int, int, int) {});
            y += advance(at.right);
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

    // The secret clue keeps short of right, and within the sheet's margins.
    int secretClueWrap(int right) const { return std::min(surface.Width() - 120, right - kSecretClueLeft); }

    int drawSecretClue(int y)
    {
        // Only the word jumble says so when there is no clue.
        QString clue = g.JumbleClue;
        if (clue.isEmpty() && layout.sheet == JumbleSheet::Word)
            clue = QStringLiteral("No Clue available.");
        jumbleBodyStyle(surface);
        const int headingRoom = surface.StringHeight(kSecretClueHeading, kRowMeasure) + 5;
        if (layout.sheet == JumbleSheet::Clue) {
            jumbleHeadingStyle(surface, colours.heading);
            y += surface.StringHeight(kSecretClueHeading, kRowMeasure) + 5;
            jumbleBodyStyle(surface);
        } else {
            y += jumbleClueGap(surface);
        }
        // The heading and the clue under it go on to the next sheet together.
        const Placed at = place(y, runOnLine(page), [&](int right) {
            return headingRoom + (clue.isEmpty() ? 0 : surface.StringHeight(clue, secretClueWrap(right)));
        });
        y = at.y;
        clueWrap = secretClueWrap(at.right);
        jumbleHeadingStyle(surface, colours.heading);
        surface.DrawString(kSecretClueHeading, kSecretClueLeft, y);
        jumbleBodyStyle(surface);
        surface.ForeColor(colours.text);
        y += headingRoom;
        if (!clue.isEmpty())
            surface.DrawString(clue, kSecretClueLeft, y, clueWrap);
        return y;
    }

    void drawAnswerLine(int y)
    {
        surface.Bold(true);
        // Room for the clue is kept whether it was printed or not.
        const int measure = isCartoon() ? clueWrap : kRowMeasure;
        y += surface.StringHeight(g.JumbleClue, measure) + 5;
        const int letters = static_cast<int>(g.Jumbleword.size());
        const Placed at = place(y, isCartoon() ? kCartoonAnswerRestartLine : runOnLine(page), [&](int right) {
            return boxRunDrop(kSolutionBoxes, right, letters) + kSolutionBox;
        });
        y = at.y;
        // The word jumble's label keeps the colour of what it follows.
        if (layout.sheet != JumbleSheet::Word)
            surface.ForeColor(colours.heading);
        surface.DrawString(kSolutionLabel, 60, y + 10);
        surface.Bold(false);
        surface.ForeColor(colours.grid);
        for (int j = 1; j <= letters; ++j) {
            const BoxPlace box = boxPlace(kSolutionBoxes, at.right, j, y);
            surface.DrawRect(box.x, box.y, kSolutionBox, kSolutionBox);
        }
    }

    GlobalsModule &g;
    WordGamePage &page;
    platform::Graphics &surface;
    const JumbleLayout &layout;
    const JumbleColours colours;
    std::vector<QString> rowClues; // the clue jumble's clue of each printed row
    std::optional<Lines> cartoonLines; // none once the sheet has gone on past them
    int clueWrap = surface.Width() - 120; // where the secret clue was written, or would have been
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
