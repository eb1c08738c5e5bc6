// The code words: every printing draws a fresh one-to-one code of the letters A to Z on the
// numbers 1 to 26. The carrier words of the jumble word are printed as rows of blanks with each
// letter's number under its blank, then their clues, the secret clue and the jumble word's boxes
// with its numbers. The answer sheet writes the letters in, shows the jumble word and the whole
// code as a table; it reads the code the puzzle sheet of the same job drew. Both sheets go on
// on a fresh sheet rather than run into the footer band.
//
// Here g.solet(a) is the number of letter a (A = 1); the code cracker reads the same array the
// other way round, so nothing of this file is shared with it.
#include "maker/model/Globals.h"
#include "maker/wordgames/JumbleRows.h"
#include "maker/wordgames/TextSheets.h"
#include "maker/wordgames/WordGamePage.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/BusyCursor.h"
#include "platform/CheckedArray.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

#include <array>
#include <optional>
#include <vector>

namespace maker {

namespace {

const platform::Colour kBlack{0, 0, 0};

constexpr int kLetters = 26;

constexpr int kHeadingSize = 14;
constexpr int kBodySize = 12;
constexpr int kCodeSize = 10;

constexpr int kHeadingLeft = 60;
constexpr int kNumberLeft = 50;
// Blank j of a row runs 20 units from 80 + 25 (j - 1), its letter's number below it; a long
// word goes on a line lower, clear of the letters written above the blanks.
constexpr int kBlankLength = 20;
constexpr BoxRun kBlanks{80, 25, kBlankLength, 32};
constexpr int kCodeBelow = 10;
constexpr int kLetterAbove = 3;
// Rows and headings are measured at this width, whatever they are drawn at.
constexpr int kMeasure = 200;
constexpr int kRowGap = 15;
constexpr int kLineGap = 5;

constexpr int kClueLeft = 75;
constexpr int kClueWrap = 450;
constexpr int kClueMeasure = 375;
constexpr int kSecretClueMeasure = 400;
// A repeated heading stands one line above where a sheet runs on.
constexpr int kRepeatedHeadingAbove = 20;

// The jumble word's boxes, each 20 square, from 120 at the same pitch as the blanks, with a
// further line of them clear of the numbers under the first.
constexpr int kBoxSize = 20;
constexpr BoxRun kBoxes{120, 25, kBoxSize, 40};
constexpr int kBoxCodeBelow = 30;
constexpr int kBoxLetterBelow = 14;
// The numbers under a line of boxes end this far below its top.
constexpr int kBoxesDepth = kBoxCodeBelow + 5;

// The code table: a column of 21 for each letter at a pitch of 20, so neighbours share a border.
constexpr int kTableWidth = 520;
constexpr int kTablePitch = 20;
constexpr int kTableCell = 21;

const QString kHeading = QStringLiteral("Code Words");
const QString kClueHeading = QStringLiteral("Code Word Clues");
const QString kSecretHeading = QStringLiteral("Secret Code Clue");
const QString kSolution = QStringLiteral("Solution:");
const QString kTableHeading = QStringLiteral("Code Table");

// A fresh code: letter j gets the j-th distinct number drawn.
void drawCode(GlobalsModule &g)
{
    std::array<bool, kLetters + 1> used{};
    for (int j = 1; j <= kLetters;) {
        const int number = platform::Random::pick(kLetters);
        if (used[number])
            continue;
        used[number] = true;
        g.solet(j++) = number;
    }
}

// Only the letters A to Z, in either case, have a number; a blank, a hyphen, a digit or an
// accented letter has none.
std::optional<int> codeOf(const GlobalsModule &g, QChar c)
{
    char16_t letter = c.unicode();
    if (letter >= u'a' && letter <= u'z')
        letter -= u'a' - u'A';
    if (letter < u'A' || letter > u'Z')
        return std::nullopt;
    return g.solet(letter - u'A' + 1);
}

// The number of character j (from 1) of the word, as text; none for a character without one.
std::optional<QString> codeText(const GlobalsModule &g, const QString &word, int j)
{
    const std::optional<int> code = j <= word.size() ? codeOf(g, word.at(j - 1)) : std::nullopt;
    if (code)
        return QString::number(*code);
    return std::nullopt;
}

void drawCentred(platform::Graphics &surface, const QString &text, int left, int span, int baseline)
{
    surface.DrawString(text, left + static_cast<int>((span - surface.StringWidth(text)) / 2), baseline);
}

void headingStyle(platform::Graphics &surface)
{
    surface.TextSize(kHeadingSize);
    surface.Bold(true);
    surface.Underline(true);
}

void bodyStyle(platform::Graphics &surface)
{
    surface.TextSize(kBodySize);
    surface.Bold(false);
    surface.Underline(false);
}

// The height of one line in the style in force.
int oneLine(const platform::Graphics &surface)
{
    return surface.StringHeight(QString(), 0);
}

struct RowColours
{
    platform::Colour numbers;
    platform::Colour blanks;
};

// The carrier words' rows from y, each word once however many letters it carries, each kept
// whole above the footer band. A character without a number (a hyphen, a blank, a digit, an
// accented letter) is written on its blank, as the answer sheet writes every letter. Gives the
// line below the last row and the clue of each row in row order.
std::pair<int, QStringList> drawRows(const GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int y,
                                     const RowColours &colours, bool withLetters)
{
    const int entries = static_cast<int>(g.Jumbleword.size());
    const int right = page.PrintAreaRight();
    std::vector<bool> drawn(entries + 1, false);
    QStringList rowClues;
    for (int i = 1; i <= entries; ++i) {
        if (drawn[i])
            continue;
        const QString &word = g.Jword(i);
        const int blanks = static_cast<int>(g.anagram(i).size());
        const int advance = surface.StringHeight(g.anagram(i), kMeasure) + kRowGap + boxRunDrop(kBlanks, right, blanks);
        y = lineWithRoom(g, page, surface, y, advance, runOnLine(page));
        surface.ForeColor(colours.numbers);
        surface.DrawString(QString::number(rowClues.size() + 1) + QLatin1Char('.'), kNumberLeft, y);
        rowClues << g.jclues(i);
        surface.ForeColor(colours.blanks);
        for (int j = 1; j <= blanks; ++j) {
            const BoxPlace at = boxPlace(kBlanks, right, j, y);
            surface.DrawLine(at.x, at.y, at.x + kBlankLength, at.y);
            surface.TextSize(kCodeSize);
            const std::optional<QString> code = codeText(g, word, j);
            if (code)
                drawCentred(surface, *code, at.x, kBlankLength, at.y + kCodeBelow);
            surface.TextSize(kBodySize);
            if (withLetters || !code)
                drawCentred(surface, word.mid(j - 1, 1), at.x, kBlankLength, at.y - kLetterAbove);
        }
        for (int k = 1; k <= entries; ++k)
            if (g.Jword(k).compare(word, Qt::CaseInsensitive) == 0)
                drawn[k] = true;
        y += advance;
    }
    return {y, rowClues};
}

// How far below their first line the jumble word's boxes and the numbers under them reach.
int answerBoxesDepth(const GlobalsModule &g, const WordGamePage &page)
{
    return boxRunDrop(kBoxes, page.PrintAreaRight(), static_cast<int>(g.Jumbleword.size())) + kBoxesDepth;
}

// The jumble word's boxes from the line y with each letter's number under its box; the answer
// sheet writes the letters inside, the puzzle sheet a character without a number.
void drawAnswerBoxes(const GlobalsModule &g, const WordGamePage &page, platform::Graphics &surface, int y,
                     bool withLetters)
{
    const int right = page.PrintAreaRight();
    surface.TextSize(kCodeSize);
    for (int j = 1; j <= g.Jumbleword.size(); ++j) {
        const BoxPlace at = boxPlace(kBoxes, right, j, y);
        surface.DrawRect(at.x, at.y, kBoxSize, kBoxSize);
        const std::optional<QString> code = codeText(g, g.Jumbleword, j);
        if (code)
            drawCentred(surface, *code, at.x, kBoxSize, at.y + kBoxCodeBelow);
        if (withLetters || !code)
            drawCentred(surface, g.Jumbleword.mid(j - 1, 1), at.x, kBoxSize, at.y + kBoxLetterBelow);
    }
}

// The puzzle sheet's run down the page: where the next block would cross the footer band, it
// goes on on a fresh, framed sheet.
class PuzzleSheet
{
public:
    PuzzleSheet(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface)
        : g_(g), page_(page), surface_(surface), colours_(textSheetColours(g))
    {
    }

    void draw()
    {
        drawCode(g_);
        g_.wordlisttype = 5;
        recaseWordListAndJumbleWord(g_);
        WordGameSheets::Jumble(g_);
        WordGameSheets::Scramble(g_);
        surface_.TextFont(g_.puzzlefont);

        const int top = page_.CurrentLine;
        heading(kHeading, top);
        bodyStyle(surface_);
        // The blanks and numbers take the colour of the words on the other word-game sheets.
        const auto [below, rowClues] = drawRows(g_, page_, surface_, top + 22, {colours_.clues, colours_.words}, false);
        const int afterClues = drawClueList(rowClues, below + jumbleClueGap(surface_));
        drawSolution(drawSecretClue(afterClues));
    }

private:
    void heading(const QString &text, int y)
    {
        headingStyle(surface_);
        surface_.ForeColor(colours_.heading);
        surface_.DrawString(text, kHeadingLeft, y);
    }

    void textStyle()
    {
        bodyStyle(surface_);
        surface_.ForeColor(colours_.clues);
    }

    int room(int y, int height, int restart) { return lineWithRoom(g_, page_, surface_, y, height, restart); }

    // Gives the line below the last clue.
    int drawClueList(const QStringList &rowClues, int y)
    {
        const auto clueRoom = [&](int m) {
            return surface_.StringHeight(rowClues.at(m - 1), kClueMeasure) + kLineGap;
        };
        const int restart = runOnLine(page_);
        // The heading goes on to the next sheet with the first clue rather than stand alone.
        const int headingRoom = surface_.StringHeight(kClueHeading, kMeasure) + kLineGap;
        const int headingLine = room(y, headingRoom + (rowClues.isEmpty() ? 0 : clueRoom(1)),
                                     restart - kRepeatedHeadingAbove);
        heading(kClueHeading, headingLine);
        textStyle();
        y = headingLine == y ? y + headingRoom : restart;
        for (int m = 1; m <= rowClues.size(); ++m) {
            const int line = room(y, clueRoom(m), restart);
            if (line != y) {
                // The list's heading again on the new sheet, one line above where the list goes on.
                heading(kClueHeading, restart - kRepeatedHeadingAbove);
                textStyle();
                y = line;
            }
            const QString &clue = rowClues.at(m - 1);
            surface_.DrawString(QString::number(m) + QLatin1Char('.'), kNumberLeft, y);
            surface_.DrawString(clue, kClueLeft, y, kClueWrap);
            y += clueRoom(m);
        }
        return y;
    }

    int drawSecretClue(int y)
    {
        const bool printed = g_.printjumblesolclue && !g_.JumbleClue.isEmpty();
        const int headingRoom = surface_.StringHeight(kSecretHeading, kMeasure) + kLineGap;
        const int block = headingRoom + (printed ? surface_.StringHeight(g_.JumbleClue, surface_.Width() - 120) : 0);
        // The heading and the clue under it go on to the next sheet together.
        y = room(y + oneLine(surface_) + kLineGap, block, runOnLine(page_));
        heading(kSecretHeading, y);
        textStyle();
        if (g_.printjumblesolclue) {
            y += headingRoom;
            if (printed)
                surface_.DrawString(g_.JumbleClue, kHeadingLeft, y, surface_.Width() - 120);
        }
        // The clue's room is kept whether or not it was printed.
        return y + surface_.StringHeight(g_.JumbleClue, kSecretClueMeasure) + kLineGap;
    }

    void drawSolution(int y)
    {
        y = room(y, answerBoxesDepth(g_, page_), runOnLine(page_));
        surface_.ForeColor(colours_.heading);
        surface_.Bold(true);
        surface_.TextSize(kBodySize);
        surface_.DrawString(kSolution, kHeadingLeft, y + 10);
        surface_.Bold(false);
        surface_.ForeColor(colours_.words);
        drawAnswerBoxes(g_, page_, surface_, y, false);
    }

    GlobalsModule &g_;
    WordGamePage &page_;
    platform::Graphics &surface_;
    const TextSheetColours colours_;
};

void drawCodeTable(const GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int y)
{
    headingStyle(surface);
    surface.Bold(false);
    surface.Underline(false);
    const int headingRoom = surface.StringHeight(kTableHeading, kMeasure) + kRowGap;
    // The heading, the letters and the numbers below them stay together.
    y = lineWithRoom(g, page, surface, y, headingRoom + 7 + kTableCell, runOnLine(page));
    headingStyle(surface);
    surface.DrawString(kTableHeading, 20, y);
    surface.Bold(false);
    surface.Underline(false);
    y += headingRoom;
    // Centred on the print area, wherever that stands on the paper.
    const int left = page.PrintAreaRight() - page.PrintAreaWidth() + (page.PrintAreaWidth() - kTableWidth) / 2;
    surface.TextSize(kBodySize);
    for (int j = 1; j <= kLetters; ++j) {
        const int x = left + kTablePitch * (j - 1);
        surface.DrawRect(x, y - 13, kTableCell, kTableCell);
        drawCentred(surface, QString(QChar(u'A' + j - 1)), x, kTableCell, y);
        surface.DrawRect(x, y + 7, kTableCell, kTableCell);
        drawCentred(surface, QString::number(g.solet(j)), x, kTableCell, y + 20);
    }
}

} // namespace

void WordGameSheets::DrawCodeWords(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface)
{
    try {
        PuzzleSheet(g, page, surface).draw();
    } catch (const platform::IndexError &) {
        // What was drawn stays on the page and the print job goes on.
        platform::showArrowCursor();
        g.MessageOkCancel(QStringLiteral("Puzzle Error"),
                          QStringLiteral("There has been a problem creating the puzzle. (Code Words Out Of Bounds)"),
                          QString());
    }
}

void WordGameSheets::DrawCodeWordsSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface)
{
    g.wordlisttype = 5;
    recaseWordListAndJumbleWord(g);
    surface.ForeColor(kBlack);
    surface.TextFont(g.puzzlefont);
    headingStyle(surface);
    surface.DrawString(kHeading, 20, 98);
    bodyStyle(surface);
    int y = drawRows(g, page, surface, 120, {kBlack, kBlack}, true).first;

    y += jumbleClueGap(surface);
    const int headingRoom = surface.StringHeight(kSecretHeading, kMeasure) + kLineGap;
    const int clueHeight = g.JumbleClue.isEmpty() ? 0 : surface.StringHeight(g.JumbleClue, surface.Width() - 120);
    headingStyle(surface);
    y += surface.StringHeight(kSecretHeading, kMeasure) + kLineGap;
    // The heading and the clue under it go on to the next sheet together.
    y = lineWithRoom(g, page, surface, y, headingRoom + clueHeight, runOnLine(page));
    surface.DrawString(kSecretHeading, 20, y);
    bodyStyle(surface);
    y += headingRoom;
    // The answer sheet gives the clue whether or not the puzzle sheet printed it.
    surface.DrawString(g.JumbleClue, kHeadingLeft, y, surface.Width() - 120);

    surface.Bold(true);
    y += surface.StringHeight(g.JumbleClue, kSecretClueMeasure) + kLineGap;
    y = lineWithRoom(g, page, surface, y, answerBoxesDepth(g, page), runOnLine(page));
    surface.DrawString(kSolution, kHeadingLeft, y + 10);
    surface.Bold(false);
    drawAnswerBoxes(g, page, surface, y, true);

    // Below the last line of boxes.
    drawCodeTable(g, page, surface,
                  y + boxRunDrop(kBoxes, page.PrintAreaRight(), static_cast<int>(g.Jumbleword.size())) + 60);
}

} // namespace maker
