// The clue scramble: every listed word scrambled, with a blank per letter to write it on (some
// letters given as hints), then the words' clues numbered under "Scramble Clues". The answer
// sheet scrambles the words anew and writes every letter on its blank.
#include "maker/model/Globals.h"
#include "maker/wordgames/JumbleRows.h"
#include "maker/wordgames/TextSheets.h"
#include "maker/wordgames/WordGamePage.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/Graphics.h"

namespace maker {

namespace {

const platform::Colour kBlack{0, 0, 0};

constexpr int kNumberLeft = 50;
constexpr int kFormLeft = 75;
constexpr int kFormWrap = 275;
constexpr int kRowGap = 5;
// Blank j of a row runs 13 units from 280 + 16 (j - 1), on the baseline; a long word's blanks
// wrap as the jumbles' do, on a further line clear of the letters written on the one above.
constexpr BoxRun kBlanks{280, 16, 13, 24};
// Where a sheet runs on after a page break.
constexpr int kRestartLine = 50;

constexpr int kClueLeft = 60;
constexpr int kClueWrap = 470;
// A clue row measured lower than this is given the height of one line of the clue font.
constexpr int kLeastClueRow = 20;

const QString kHeading = QStringLiteral("Scrambled Words");
const QString kClueHeading = QStringLiteral("Scramble Clues");

bool isVowel(const QString &letter)
{
    return letter.size() == 1 && QStringLiteral("AEIOU").contains(letter.toUpper());
}

// The letter given on blank j (from 1) of the word, as the hint setting chooses: the first
// letter, the vowels or the consonants; empty for none.
QString hintLetter(int hints, const QString &word, int j)
{
    const QString letter = word.mid(j - 1, 1);
    switch (hints) {
    case 1:
        return j == 1 ? letter : QString();
    case 2:
        return isVowel(letter) ? letter : QString();
    case 3:
        return !letter.isEmpty() && !isVowel(letter) ? letter : QString();
    default:
        return QString();
    }
}

// The blanks of a row at y, wrapping short of right, and on each the letter letterOf(j) gives,
// centred across the blank by its width in the puzzle font at the row's size.
template <typename LetterOf>
void drawBlanks(const GlobalsModule &g, platform::Graphics &surface, int right, int letters, int y, LetterOf letterOf)
{
    for (int j = 1; j <= letters; ++j) {
        const BoxPlace at = boxPlace(kBlanks, right, j, y);
        surface.DrawLine(at.x, at.y, at.x + kBlanks.width, at.y);
        surface.TextFont(g.puzzlefont);
        const QString letter = letterOf(j);
        if (letter.isEmpty())
            continue;
        const int offset = static_cast<int>((kBlanks.width - surface.StringWidth(letter)) / 2);
        surface.DrawString(letter, at.x + offset, at.y - 3);
    }
}

// How much lower than the row's line its last line of blanks stands.
int blanksDrop(const GlobalsModule &g, int right, int i)
{
    return boxRunDrop(kBlanks, right, static_cast<int>(g.anagram(i).size()));
}

// The heading, and the words listed, re-cased and scrambled anew.
void startSheet(GlobalsModule &g, platform::Graphics &surface, const platform::Colour &colour, int headingLine)
{
    g.wordlisttype = 2;
    recaseWordList(g);
    WordGameSheets::Scramble(g);
    surface.TextSize(14);
    surface.TextFont(g.puzzlefont);
    surface.ForeColor(colour);
    surface.Underline(true);
    surface.DrawString(kHeading, 60, headingLine);
    surface.TextSize(12);
    surface.Underline(false);
}

// Word i's number and scrambled form at y; the row's height, its blanks' further lines included.
int drawForm(const GlobalsModule &g, platform::Graphics &surface, int right, int i, int y)
{
    surface.DrawString(QString::number(i) + QLatin1Char('.'), kNumberLeft, y);
    surface.DrawString(g.anagram(i), kFormLeft, y, kFormWrap);
    return surface.StringHeight(g.anagram(i), kRowMeasure) + kRowGap + blanksDrop(g, right, i);
}

void drawClueHeadingStyle(const GlobalsModule &g, platform::Graphics &surface, const platform::Colour &colour)
{
    surface.TextFont(g.cluefont);
    surface.TextSize(g.cluesize + 2);
    surface.ForeColor(colour);
}

} // namespace

void WordGameSheets::DrawWordScramble(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface, int x)
{
    Q_UNUSED(x);
    const TextSheetColours colours = textSheetColours(g);
    startSheet(g, surface, colours.heading, page.CurrentLine - 10);

    int y = page.PrintAreaTop() + 120;
    const int right = page.PrintAreaRight();
    for (int i = 1; i <= g.ftotalwords; ++i) {
        // A row whose blanks wrap past the footer goes whole to the next sheet.
        if (page.FooterTop() < y + blanksDrop(g, right, i)) {
            nextTextSheet(g, page, SheetBreak::FramedNoPreview);
            y = kRestartLine;
        }
        surface.ForeColor(colours.words);
        const int height = drawForm(g, surface, right, i, y);
        // The hints come from the word itself, never from its scrambled form.
        const QString word = g.flist(i);
        drawBlanks(g, surface, right, static_cast<int>(g.anagram(i).size()), y,
                   [&](int j) { return hintLetter(g.hints, word, j); });
        y += height;
        if (page.FooterTop() < y) {
            nextTextSheet(g, page, SheetBreak::FramedNoPreview);
            y = kRestartLine;
        }
    }
    y += 10;
    if (page.FooterTop() < y) {
        nextTextSheet(g, page, SheetBreak::FramedNoPreview);
        y = kRestartLine;
    }

    int clues = 0;
    for (int i = 1; i <= g.ftotalwords; ++i)
        clues += g.fclues(i).isEmpty() ? 0 : 1;
    if (clues == 0)
        return;

    drawClueHeadingStyle(g, surface, colours.heading);
    const int headingHeight = surface.StringHeight(kClueHeading, kRowMeasure);
    if (page.FooterTop() < y + headingHeight + 40) {
        nextTextSheet(g, page, SheetBreak::FramedNoPreview);
        // A heading moved to the next sheet keeps its look.
        drawClueHeadingStyle(g, surface, colours.heading);
        y = kRestartLine;
    }
    surface.Underline(true);
    surface.DrawString(kClueHeading, kClueLeft, y, 140);
    surface.Underline(false);
    y += headingHeight + kRowGap;

    // Every word gets its numbered row once any clue is filled, so the numbers match the words'.
    for (int j = 1; j <= g.ftotalwords; ++j) {
        surface.TextFont(g.cluefont);
        surface.TextSize(g.cluesize);
        surface.ForeColor(colours.clues);
        surface.DrawString(QString::number(j) + QStringLiteral(". "), g.cluesize <= 14 ? 40 : 30, y);
        const QString &clue = g.fclues(j);
        surface.DrawString(clue, kClueLeft, y, kClueWrap);
        int height = surface.StringHeight(clue, kClueWrap) + 2;
        if (height < kLeastClueRow)
            height = surface.StringHeight(QStringLiteral("dummy"), kClueWrap) + 2;
        y += height;
        if (page.FooterTop() < y && j < g.ftotalwords) {
            nextTextSheet(g, page, SheetBreak::FramedNoPreview);
            y = kRestartLine;
        }
    }
}

void WordGameSheets::DrawWordScrambleSol(GlobalsModule &g, WordGamePage &page, platform::Graphics &surface)
{
    startSheet(g, surface, kBlack, 98);
    int y = 120;
    const int right = page.PrintAreaRight();
    // The answer sheet runs to the foot of the paper, its later sheets unframed; a row whose
    // blanks wrap past the foot goes whole to the next sheet.
    const int foot = surface.Height() - 20;
    for (int i = 1; i <= g.ftotalwords; ++i) {
        if (foot < y + blanksDrop(g, right, i)) {
            nextTextSheet(g, page, SheetBreak::Plain);
            y = kRestartLine;
        }
        surface.ForeColor(kBlack);
        const int height = drawForm(g, surface, right, i, y);
        const QString word = g.flist(i);
        drawBlanks(g, surface, right, static_cast<int>(g.anagram(i).size()), y,
                   [&](int j) { return word.mid(j - 1, 1); });
        y += height;
        if (foot < y) {
            nextTextSheet(g, page, SheetBreak::Plain);
            y = kRestartLine;
        }
    }
}

} // namespace maker
