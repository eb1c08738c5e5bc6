// The code words: every printing draws a fresh one-to-one code of the letters A to Z on the
// numbers 1 to 26. The carrier words of the jumble word are printed as rows of blanks with each
// letter's number under its blank, then their clues, the secret clue and the jumble word's boxes
// with its numbers. The answer sheet writes the letters in, shows the jumble word and the whole
// code as a table; it reads the code the puzzle sheet of the same job drew.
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
// Blank j of a row runs 20 units from 80 + 25 (j - 1), its letter's number below it.
constexpr int kBlanksLeft = 80;
constexpr int kBoxPitch = 25;
constexpr int kBlankLength = 20;
constexpr int kCodeBelow = 10;
// Rows and headings are measured at this width, whatever they are drawn at.
constexpr int kMeasure = 200;
constexpr int kRowGap = 15;
constexpr int kLineGap = 5;

constexpr int kClueLeft = 75;
constexpr int kClueWrap = 450;
constexpr int kClueMeasure = 375;
constexpr int kSecretClueMeasure = 400;
// A sheet that runs on starts this far below the new sheet's body top; a repeated heading
// stands one line above that.
constexpr int kRestartBelowBodyTop = 50;
constexpr int kRepeatedHeadingAbove = 20;

// The jumble word's boxes, each 20 square, from 120 at the same pitch as the blanks.
constexpr int kBoxesLeft = 120;
constexpr int kBoxSize = 20;
constexpr int kBoxCodeBelow = 30;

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

// How a sheet meets a character without a number: the puzzle sheet cannot be solved and stops
// with its error; the answer sheet writes the character on its blank all the same.
enum class MissingCode { Fails, LeftOut };

// The number of character j (from 1) of the word, as text.
std::optional<QString> codeText(const GlobalsModule &g, const QString &word, int j, MissingCode missing)
{
    const std::optional<int> code = j <= word.size() ? codeOf(g, word.at(j - 1)) : std::nullopt;
    if (code)
        return QString::number(*code);
    if (missing == MissingCode::Fails)
        throw platform::IndexError(QStringLiteral("no code for character %1 of \"%2\"").arg(j).arg(word));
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

// The carrier words' rows from y, each word once however many letters it carries; the answer
// sheet writes each letter above its blank. Gives the line below the last row and the clue of
// each row in row order.
std::pair<int, QStringList> drawRows(const GlobalsModule &g, platform::Graphics &surface, int y,
                                     const RowColours &colours, MissingCode missing, bool withLetters)
{
    const int entries = static_cast<int>(g.Jumbleword.size());
    std::vector<bool> drawn(entries + 1, false);
    QStringList rowClues;
    for (int i = 1; i <= entries; ++i) {
        if (drawn[i])
            continue;
        const QString &word = g.Jword(i);
        surface.ForeColor(colours.numbers);
        surface.DrawString(QString::number(rowClues.size() + 1) + QLatin1Char('.'), kNumberLeft, y);
        rowClues << g.jclues(i);
        surface.ForeColor(colours.blanks);
        const int blanks = static_cast<int>(g.anagram(i).size());
        for (int j = 1; j <= blanks; ++j) {
            const int x = kBlanksLeft + kBoxPitch * (j - 1);
            surface.DrawLine(x, y, x + kBlankLength, y);
            surface.TextSize(kCodeSize);
            if (const std::optional<QString> code = codeText(g, word, j, missing))
                drawCentred(surface, *code, x, kBlankLength, y + kCodeBelow);
            surface.TextSize(kBodySize);
            if (withLetters)
                drawCentred(surface, word.mid(j - 1, 1), x, kBlankLength, y - 3);
        }
        for (int k = 1; k <= entries; ++k)
            if (g.Jword(k).compare(word, Qt::CaseInsensitive) == 0)
                drawn[k] = true;
        y += surface.StringHeight(g.anagram(i), kMeasure) + kRowGap;
    }
    return {y, rowClues};
}

// The jumble word's boxes on the line y with each letter's number under its box; the answer
// sheet writes the letters inside.
void drawAnswerBoxes(const GlobalsModule &g, platform::Graphics &surface, int y, MissingCode missing, bool withLetters)
{
    surface.TextSize(kCodeSize);
    for (int j = 1; j <= g.Jumbleword.size(); ++j) {
        const int x = kBoxesLeft + kBoxPitch * (j - 1);
        surface.DrawRect(x, y, kBoxSize, kBoxSize);
        if (const std::optional<QString> code = codeText(g, g.Jumbleword, j, missing))
            drawCentred(surface, *code, x, kBoxSize, y + kBoxCodeBelow);
        if (withLetters)
            drawCentred(surface, g.Jumbleword.mid(j - 1, 1), x, kBoxSize, y + 14);
    }
}

// The puzzle sheet's run down the page: past the footer it goes on on a fresh, framed sheet.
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
        const auto [below, rowClues] =
            drawRows(g_, surface_, top + 22, {colours_.clues, colours_.words}, MissingCode::Fails, false);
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

    // Past the footer, the sheet goes on at the restart line of a fresh sheet.
    int runOn(int y)
    {
        if (page_.FooterTop() >= y)
            return y;
        nextTextSheet(g_, page_, SheetBreak::Framed);
        surface_.TextFont(g_.puzzlefont);
        return page_.BodyTop() + kRestartBelowBodyTop;
    }

    // Gives the line below the last clue.
    int drawClueList(const QStringList &rowClues, int y)
    {
        heading(kClueHeading, y);
        textStyle();
        y += surface_.StringHeight(kClueHeading, kMeasure) + kLineGap;
        for (int m = 1; m <= rowClues.size(); ++m) {
            const QString &clue = rowClues.at(m - 1);
            surface_.DrawString(QString::number(m) + QLatin1Char('.'), kNumberLeft, y);
            surface_.DrawString(clue, kClueLeft, y, kClueWrap);
            y += surface_.StringHeight(clue, kClueMeasure) + kLineGap;
            const int next = runOn(y);
            if (next != y) {
                // The list's heading again on the new sheet, one line above where the list goes on.
                heading(kClueHeading, next - kRepeatedHeadingAbove);
                textStyle();
                y = next;
            }
        }
        return y;
    }

    int drawSecretClue(int y)
    {
        y = runOn(y + oneLine(surface_) + kLineGap);
        heading(kSecretHeading, y);
        textStyle();
        if (g_.printjumblesolclue) {
            y = runOn(y + surface_.StringHeight(kSecretHeading, kMeasure) + kLineGap);
            if (!g_.JumbleClue.isEmpty())
                surface_.DrawString(g_.JumbleClue, kHeadingLeft, y, surface_.Width() - 120);
        }
        // The clue's room is kept whether or not it was printed.
        return runOn(y + surface_.StringHeight(g_.JumbleClue, kSecretClueMeasure) + kLineGap);
    }

    void drawSolution(int y)
    {
        surface_.ForeColor(colours_.heading);
        surface_.Bold(true);
        surface_.TextSize(kBodySize);
        surface_.DrawString(kSolution, kHeadingLeft, y + 10);
        surface_.Bold(false);
        surface_.ForeColor(colours_.words);
        drawAnswerBoxes(g_, surface_, y, MissingCode::Fails, false);
    }

    GlobalsModule &g_;
    WordGamePage &page_;
    platform::Graphics &surface_;
    const TextSheetColours colours_;
};

void drawCodeTable(const GlobalsModule &g, const WordGamePage &page, platform::Graphics &surface, int y)
{
    headingStyle(surface);
    surface.DrawString(kTableHeading, 20, y);
    surface.Bold(false);
    surface.Underline(false);
    y += surface.StringHeight(kTableHeading, kMeasure) + kRowGap;
    const int left = (page.PrintAreaWidth() - kTableWidth) / 2;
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
    int y = drawRows(g, surface, 120, {kBlack, kBlack}, MissingCode::LeftOut, true).first;

    y += jumbleClueGap(surface);
    headingStyle(surface);
    y += surface.StringHeight(kSecretHeading, kMeasure) + kLineGap;
    surface.DrawString(kSecretHeading, 20, y);
    bodyStyle(surface);
    y += surface.StringHeight(kSecretHeading, kMeasure) + kLineGap;
    // The answer sheet gives the clue whether or not the puzzle sheet printed it.
    surface.DrawString(g.JumbleClue, kHeadingLeft, y, surface.Width() - 120);

    surface.Bold(true);
    y += surface.StringHeight(g.JumbleClue, kSecretClueMeasure) + kLineGap;
    surface.DrawString(kSolution, kHeadingLeft, y + 10);
    surface.Bold(false);
    drawAnswerBoxes(g, surface, y, MissingCode::LeftOut, true);

    drawCodeTable(g, page, surface, y + 60);
}

} // namespace maker
