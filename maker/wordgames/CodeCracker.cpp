// The code cracker's letter code, given letters, code table and secret message.
#include "maker/wordgames/CodeCracker.h"

#include "maker/model/Globals.h"
#include "maker/render/GridLetters.h"
#include "maker/wordgames/WordGameColours.h"
#include "platform/CheckedArray.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

#include <algorithm>

namespace maker::codecracker {

namespace {

const platform::Colour kBlack{0, 0, 0};

constexpr int kPitch = 19;
constexpr int kBoxWidth = 20;
constexpr int kTableBoxHeight = 21;
constexpr int kMessageBoxHeight = 23;
constexpr int kMessageRows = 3;

// The letter number (A = 1) of a letter A to Z in either case; 0 for any other character.
int letterNumber(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
        return u - u'A' + 1;
    if (u >= u'a' && u <= u'z')
        return u - u'a' + 1;
    return 0;
}

int picksOfLevel(int level)
{
    switch (level) {
    case 1:
        return 13;
    case 2:
        return 10;
    case 3:
        return 7;
    case 4:
        return 4;
    default:
        return 0;
    }
}

} // namespace

QChar letterOfCode(const GlobalsModule &g, int k)
{
    return QChar(u'A' + g.solet(k) - 1);
}

std::optional<int> codeOf(const GlobalsModule &g, QChar c)
{
    const int letter = letterNumber(c);
    if (letter == 0)
        return std::nullopt;
    for (int k = 1; k <= kLetters; ++k)
        if (g.solet(k) == letter)
            return k;
    return std::nullopt;
}

void drawLetterCode(GlobalsModule &g)
{
    std::array<bool, kLetters + 1> taken{};
    int n = 0;
    while (n < kLetters) {
        const int r = platform::Random::pick(kLetters);
        if (taken[r])
            continue;
        taken[r] = true;
        g.solet(++n) = r;
    }
}

std::array<int, kLetters + 1> givenLetters(const GlobalsModule &g, const platform::Array<QString> &list, int count)
{
    std::array<int, kLetters + 1> given{};
    std::array<bool, kLetters + 1> present{};
    bool any = false;
    for (int i = 1; i <= count; ++i) {
        for (const QChar c : list(i)) {
            if (const int letter = letterNumber(c)) {
                present[letter] = true;
                any = true;
            }
        }
    }
    const int picks = any ? picksOfLevel(g.level) : 0;
    for (int counted = 0; counted < picks;) {
        const int r = platform::Random::pick(kLetters);
        if (!present[r])
            continue;
        ++counted;
        if (const std::optional<int> code = codeOf(g, QChar(u'A' + r - 1)))
            given[*code] = r;
    }
    return given;
}

void drawCentred(platform::Graphics &surface, const QString &text, int left, int span, int baseline)
{
    surface.DrawString(text, left + static_cast<int>((span - surface.StringWidth(text)) / 2), baseline);
}

void drawCodeTable(platform::Graphics &surface, const GlobalsModule &g, int x0, int top,
                   const std::array<int, kLetters + 1> *given, const QString &letterFont)
{
    const QString numberFont = QStringLiteral("Times");
    surface.ForeColor(kBlack);
    surface.TextSize(12);
    for (int j = 1; j <= kLetters; ++j) {
        const int x = x0 + kPitch * (j - 1);
        surface.TextFont(numberFont);
        surface.DrawRect(x, top, kBoxWidth, kTableBoxHeight);
        drawCentred(surface, QString::number(j), x, kBoxWidth, top + 13);
        surface.DrawRect(x, top + 20, kBoxWidth, kTableBoxHeight);
        if (given == nullptr || (*given)[j] != 0) {
            surface.TextFont(letterFont);
            drawCentred(surface, QString(letterOfCode(g, j)), x, kBoxWidth, top + 33);
        }
    }
}

namespace {

// A letter or digit the code has no number for (an accented letter, a digit) is written as
// itself on both sheets, as the code words write theirs: a blank in its place could not be
// solved. Blanks and punctuation stay empty.
bool writtenAsItself(QStringView text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.isLetterOrNumber(); });
}

} // namespace

void drawMessage(platform::Graphics &surface, const GlobalsModule &g, int x0, int top, int rowPitch,
                 bool withLetters)
{
    surface.TextFont(QStringLiteral("Arial"));
    surface.TextSize(6);
    if (g.cmess.isEmpty())
        return;
    surface.ForeColor(kBlack);
    for (int r = 1; r <= kMessageRows; ++r) {
        const int y = top + rowPitch * (r - 1);
        for (int c = 1; c <= kLetters; ++c) {
            const int x = x0 + kPitch * (c - 1);
            surface.DrawRect(x, y, kBoxWidth, kMessageBoxHeight);
            const int n = kLetters * (r - 1) + c;
            if (n > g.cmess.size())
                continue;
            const QChar character = g.cmess.at(n - 1);
            const auto capital = [&](const QString &letter) {
                surface.TextSize(12);
                surface.DrawString(letter, x + 6, y + 19);
                surface.TextSize(6);
            };
            if (const std::optional<int> code = codeOf(g, character)) {
                surface.TextSize(6);
                surface.DrawString(QString::number(*code), x + 2, y + 7);
                if (withLetters)
                    capital(QString(letterOfCode(g, *code)));
            } else if (writtenAsItself(QStringView(&character, 1))) {
                capital(QString(character).toUpper());
            }
        }
    }
}

namespace {

constexpr int kCellHeight = 22;
constexpr int kRowPitch = 21;

bool showsHint(const GlobalsModule &g, const QString &e, int x, int y, const PuzzleGridStyle &style)
{
    const bool vowel = e.size() == 1 && QStringLiteral("AEIOU").contains(e.at(0));
    switch (g.hints) {
    case 1:
        return g.clnum(x, y) > 0;
    case 2:
        return vowel;
    case 3:
        return !vowel;
    case 4:
        return style.hintsFourAsFirst && g.clnum(x, y) > 0;
    default:
        return false;
    }
}

// The cell's letter at 12 points, in the sheet's letter case, centred in span by the width of
// the letter as stored.
void drawCellLetter(platform::Graphics &surface, const GlobalsModule &g, const QString &e, int x, int y, int span)
{
    const int width = static_cast<int>(surface.StringWidth(e));
    surface.DrawString(g.lettercase == 1 ? e.toUpper() : e.toLower(), x + (span - width) / 2, y + 18);
}

// The code number of a cell's letter, whichever case it stands in.
std::optional<int> codeOfCell(const GlobalsModule &g, const QString &e)
{
    return e.size() == 1 ? codeOf(g, e.at(0)) : std::nullopt;
}

} // namespace

void drawPuzzleGrid(platform::Graphics &surface, const GlobalsModule &g, int left, int top, int columns, int rows,
                    const PuzzleGridStyle &style)
{
    const platform::Colour pen = printedColour(g, g.PuzzleColour);
    const platform::Colour boxFill = g.printpuzzcolour ? g.BoxfillColour : platform::Colour{100, 100, 100};
    surface.Underline(false);
    surface.TextFont(QStringLiteral("Arial"));
    surface.TextSize(6);
    for (int j = 1; j <= rows; ++j) {
        const int y = top + kRowPitch * (j - 1);
        surface.ForeColor(pen);
        for (int k = 1; k <= columns; ++k) {
            const int x = left + kPitch * (k - 1);
            const QString &e = g.fletter(k, j);
            if (e.isEmpty()) {
                if (g.blackouts == 1) {
                    surface.ForeColor(boxFill);
                    surface.FillRect(x, y, kBoxWidth, kCellHeight);
                    surface.ForeColor(pen);
                    surface.DrawRect(x, y, kBoxWidth, kCellHeight);
                }
                continue;
            }
            gridletters::fillLetterBox(surface, g, x, y, kBoxWidth, kCellHeight, style.shadow, kBlack);
            surface.ForeColor(pen);
            surface.DrawRect(x, y, kBoxWidth, kCellHeight);
            const std::optional<int> code = codeOfCell(g, e);
            if (code)
                surface.DrawString(QString::number(*code), x + 2, y + 7);
            if ((!code && writtenAsItself(e)) || showsHint(g, e, k, j, style)) {
                surface.TextFont(g.puzzlefont);
                surface.TextSize(12);
                drawCellLetter(surface, g, e, x, y, style.hintSpan);
                surface.TextFont(QStringLiteral("Arial"));
                surface.TextSize(6);
            }
        }
        surface.ForeColor(kBlack);
    }
}

void drawAnswerGrid(platform::Graphics &surface, const GlobalsModule &g, int left, int top, int columns, int rows,
                    int rowPitch, int cellHeight, bool showsHyphen)
{
    surface.ForeColor(kBlack);
    surface.Underline(false);
    surface.TextFont(QStringLiteral("Arial"));
    for (int j = 1; j <= rows; ++j) {
        const int y = top + rowPitch * (j - 1);
        for (int k = 1; k <= columns; ++k) {
            const int x = left + kPitch * (k - 1);
            const QString &e = g.fletter(k, j);
            if (e.isEmpty())
                continue;
            surface.DrawRect(x, y, kBoxWidth, cellHeight);
            const std::optional<int> code = codeOfCell(g, e);
            if (code) {
                surface.TextSize(6);
                surface.DrawString(QString::number(*code), x + 2, y + 7);
            }
            if (code || writtenAsItself(e) || (showsHyphen && e == QStringLiteral("-"))) {
                surface.TextSize(12);
                drawCellLetter(surface, g, e, x, y, 19);
            }
        }
    }
    surface.TextSize(6);
}

} // namespace maker::codecracker
