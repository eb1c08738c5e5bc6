// makepreviews: draws the chooser's previews of the printed sheets, "QZPreview<kind>.png", into
// the folder named on the command line. Each is a miniature of its kind's puzzle sheet, the size
// of the chooser's preview canvas, drawn from one small fixed puzzle so that every run gives the
// same pictures. Run by hand when a preview should change, and commit what it writes to
// resources/pictures (the maker's built-in pictures).
//
//     QT_QPA_PLATFORM=offscreen makepreviews resources/pictures

#include "maker/model/PuzzleKinds.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

using formats::PuzzleKind;

// The chooser's preview canvas is 267 x 377: an upright sheet of paper in miniature.
constexpr int kWidth = 267;
constexpr int kHeight = 377;
constexpr int kMargin = 16; // left and right edge of the sheet's body

const QColor kInk(0, 0, 0);
const QColor kGrey(150, 150, 150);      // text too small to read: clue lines and instructions
const QColor kLightGrey(215, 215, 215); // shadows, the page's border, spokes
const QColor kHeading(40, 40, 40);

// The words of the fixed puzzle every sheet is drawn from.
const QStringList kWords = {"COMET", "ORBIT", "PLANET", "SATURN", "ROCKET", "TELESCOPE", "MOON", "SUN", "EARTH",
                            "GALAXY"};

// The same order of "random" choices on every run (filler letters, jumbled forms, codes).
class FixedRandom
{
public:
    int below(int n)
    {
        state = state * 1103515245u + 12345u;
        return int((state >> 16) % unsigned(n));
    }

private:
    unsigned state = 2024;
};

// A crossword as the generator leaves it: letters where words lie, blanks elsewhere.
const QStringList kCrossword = {
    ".....COMET....", //
    "......R..E....", //
    "......B..L....", //
    "...S..I..E....", //
    ".PLANET..S....", //
    "...T...ROCKET.", //
    "..SUN....O....", //
    "...R.....P....", //
    "MOON.....EARTH",
};

bool isLetterCell(int col, int row)
{
    return row >= 0 && row < kCrossword.size() && col >= 0 && col < kCrossword[row].size() &&
           kCrossword[row][col] != QLatin1Char('.');
}

// Clue numbers, read row by row: a cell that starts an across or a down word takes the next.
std::map<std::pair<int, int>, int> clueNumbers()
{
    std::map<std::pair<int, int>, int> numbers;
    int next = 1;
    for (int row = 0; row < kCrossword.size(); ++row) {
        for (int col = 0; col < kCrossword[row].size(); ++col) {
            if (!isLetterCell(col, row))
                continue;
            const bool across = !isLetterCell(col - 1, row) && isLetterCell(col + 1, row);
            const bool down = !isLetterCell(col, row - 1) && isLetterCell(col, row + 1);
            if (across || down)
                numbers[{col, row}] = next++;
        }
    }
    return numbers;
}

bool inAcrossWord(int col, int row)
{
    return isLetterCell(col, row) && (isLetterCell(col - 1, row) || isLetterCell(col + 1, row));
}

QFont font(int pixelSize, bool bold = false, const char *family = "Arial")
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// One sheet being drawn: the painter, and the running line as the print engine keeps it.
struct Sheet
{
    QPainter &p;
    int y = 0;
    FixedRandom random;

    void text(int x, int baseline, const QString &s, const QFont &f, const QColor &colour = kInk)
    {
        p.setFont(f);
        p.setPen(colour);
        p.drawText(x, baseline, s);
    }
    int textWidth(const QString &s, const QFont &f) const { return QFontMetrics(f).horizontalAdvance(s); }
    void centred(int baseline, const QString &s, const QFont &f, const QColor &colour = kInk)
    {
        text((kWidth - textWidth(s, f)) / 2, baseline, s, f, colour);
    }
    // A line of text too small to read: a short grey bar.
    void bar(int x, int top, int width, const QColor &colour = kGrey) { p.fillRect(x, top, width, 2, colour); }
    // The bars of one clue of one to maxLines lines, wrapped at width; returns their height.
    int clueBars(int x, int top, int width, int maxLines = 2)
    {
        const int lines = 1 + random.below(maxLines) * random.below(2);
        for (int i = 0; i < lines; ++i) {
            const int w = (i + 1 < lines) ? width : width / 3 + random.below(width * 2 / 3);
            bar(x, top + 5 * i, w);
        }
        return lines * 5;
    }
    void box(int x, int top, int w, int h, const QColor &colour = kInk)
    {
        p.setPen(colour);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(x + 0.5, top + 0.5, w, h));
    }
    void heading(int x, int baseline, const QString &s, int size = 9)
    {
        QFont f = font(size, true);
        f.setUnderline(true);
        text(x, baseline, s, f, kHeading);
    }
};

// The title block every report draws: the kind's title, centred, and the instructions below it.
void titleBlock(Sheet &sheet, PuzzleKind kind)
{
    const maker::PuzzleKindRow *row = maker::kindRow(kind);
    sheet.centred(26, QString::fromLatin1(row ? row->title : ""), font(12, true));
    sheet.bar(40, 35, kWidth - 80);
    sheet.bar(70, 40, kWidth - 140);
    sheet.y = 52;
}

// --- the crossword sheets ---------------------------------------------------------------------

constexpr int kCell = 15;

enum class GridStyle { Boxes, AllCells, AcrossWritten, Coded };

// The crossword grid at the running line, centred; a coded grid shows each letter's number.
void crosswordGrid(Sheet &sheet, GridStyle style, const std::array<int, 26> &code = {})
{
    const int cols = int(kCrossword[0].size());
    const int left = (kWidth - cols * kCell) / 2;
    const int top = sheet.y;
    const auto numbers = clueNumbers();
    const QFont numberFont = font(5);
    const QFont letterFont = font(9);
    for (int row = 0; row < kCrossword.size(); ++row) {
        for (int col = 0; col < cols; ++col) {
            const bool letter = isLetterCell(col, row);
            if (!letter && style != GridStyle::AllCells)
                continue;
            const int x = left + col * kCell;
            const int y = top + row * kCell;
            if (style == GridStyle::Boxes)
                sheet.p.fillRect(x + 3, y + 3, kCell, kCell, kGrey); // the drop shadow
            sheet.p.fillRect(x, y, kCell, kCell, Qt::white);
            sheet.box(x, y, kCell, kCell);
            const QChar ch = letter ? kCrossword[row][col] : QChar();
            if (style == GridStyle::Coded) {
                const QString n = QString::number(code[ch.unicode() - 'A']);
                sheet.text(x + (kCell - sheet.textWidth(n, numberFont)) / 2 + 1, y + 11, n, numberFont);
                continue;
            }
            if (auto it = numbers.find({col, row}); it != numbers.end())
                sheet.text(x + 2, y + 6, QString::number(it->second), numberFont);
            if (style == GridStyle::AcrossWritten && inAcrossWord(col, row))
                sheet.text(x + (kCell - sheet.textWidth(ch, letterFont)) / 2 + 2, y + 13, ch, letterFont);
        }
    }
    sheet.y = top + int(kCrossword.size()) * kCell + 16;
}

// The clue columns under a crossword: "Across" on the left, "Down" on the right.
void clueColumns(Sheet &sheet)
{
    const auto numbers = clueNumbers();
    std::vector<int> across, down;
    for (const auto &[cell, number] : numbers) {
        const auto [col, row] = cell;
        if (!isLetterCell(col - 1, row) && isLetterCell(col + 1, row))
            across.push_back(number);
        if (!isLetterCell(col, row - 1) && isLetterCell(col, row + 1))
            down.push_back(number);
    }
    std::sort(across.begin(), across.end());
    std::sort(down.begin(), down.end());
    const int columnWidth = (kWidth - 2 * kMargin - 14) / 2;
    const auto column = [&](int x, const QString &heading, const std::vector<int> &clues) {
        sheet.heading(x, sheet.y, heading);
        int y = sheet.y + 10;
        for (int number : clues) {
            sheet.text(x, y + 4, QString::number(number) + QLatin1Char('.'), font(6, true));
            y += sheet.clueBars(x + 12, y, columnWidth - 12, 3) + 9;
        }
    };
    column(kMargin, QStringLiteral("Across"), across);
    column(kMargin + columnWidth + 14, QStringLiteral("Down"), down);
}

void drawCrossword(Sheet &sheet)
{
    titleBlock(sheet, PuzzleKind::Crossword);
    crosswordGrid(sheet, GridStyle::Boxes);
    clueColumns(sheet);
}

void drawNoPeeky(Sheet &sheet)
{
    titleBlock(sheet, PuzzleKind::NoPeeky);
    crosswordGrid(sheet, GridStyle::AllCells);
    clueColumns(sheet);
}

void drawCommunicative(Sheet &sheet)
{
    titleBlock(sheet, PuzzleKind::Communicative);
    crosswordGrid(sheet, GridStyle::AcrossWritten);
    // The partners' writing lines.
    for (int y = sheet.y; y < kHeight - 22; y += 12)
        sheet.p.fillRect(kMargin, y, kWidth - 2 * kMargin, 1, kGrey);
}

// A letter code: each letter's number, 1 to 26 once each.
std::array<int, 26> letterCode(FixedRandom &random)
{
    std::array<int, 26> code{};
    for (int i = 0; i < 26; ++i)
        code[i] = i + 1;
    for (int i = 25; i > 0; --i)
        std::swap(code[i], code[random.below(i + 1)]);
    return code;
}

void drawClueless(Sheet &sheet)
{
    titleBlock(sheet, PuzzleKind::Clueless);
    const std::array<int, 26> code = letterCode(sheet.random);
    crosswordGrid(sheet, GridStyle::Coded, code);

    // The code cracker table: the numbers 1 to 26 with a few letters given.
    const QFont serif = font(10, false, "Times");
    sheet.text(kMargin, sheet.y + 4, QStringLiteral("Code Cracker Table"), serif);
    const QString given = QStringLiteral("AEMNRT");
    const int boxW = 17;
    const int tableLeft = (kWidth - 13 * boxW) / 2;
    for (int n = 1; n <= 26; ++n) {
        const int x = tableLeft + ((n - 1) % 13) * boxW;
        const int top = sheet.y + 12 + ((n - 1) / 13) * 30;
        sheet.box(x, top, boxW, boxW);
        const QString label = QString::number(n);
        sheet.text(x + (boxW - sheet.textWidth(label, font(6))) / 2 + 1, top + boxW + 8, label, font(6));
        for (QChar letter : given) {
            if (code[letter.unicode() - 'A'] == n)
                sheet.text(x + 5, top + 13, letter, font(10, true));
        }
    }
    sheet.y += 80;

    // The secret message: boxes in the same code.
    sheet.text(kMargin, sheet.y, QStringLiteral("Solve the Secret Message"), serif);
    const QString message = QStringLiteral("LOOK UP AT THE STARS");
    const int cell = 11;
    int x = kMargin;
    for (QChar ch : message) {
        if (ch != QLatin1Char(' ')) {
            sheet.box(x, sheet.y + 8, cell, cell);
            const QString n = QString::number(code[ch.unicode() - 'A']);
            sheet.text(x + (cell - sheet.textWidth(n, font(5))) / 2 + 1, sheet.y + 8 + cell + 7, n, font(5));
        }
        x += cell + 1;
    }
}

// --- the find-a-word sheets -------------------------------------------------------------------

struct Placement
{
    const char *word;
    int col, row, dcol, drow;
};

// Letters of the fixed find-a-word: the words in eight directions, random letters around them.
QStringList findAWordGrid(int cols, int rows, const std::vector<Placement> &placements, FixedRandom &random)
{
    QStringList grid(rows, QString(cols, QLatin1Char('.')));
    for (const Placement &placement : placements) {
        const QString word = QString::fromLatin1(placement.word);
        for (int i = 0; i < word.size(); ++i) {
            QChar &cell = grid[placement.row + i * placement.drow][placement.col + i * placement.dcol];
            if (cell != QLatin1Char('.') && cell != word[i])
                qFatal("makepreviews: %s crosses another word", placement.word);
            cell = word[i];
        }
    }
    for (QString &line : grid) {
        for (QChar &cell : line) {
            if (cell == QLatin1Char('.'))
                cell = QChar('A' + random.below(26));
        }
    }
    return grid;
}

void letterGrid(Sheet &sheet, const QStringList &grid, int cell)
{
    const int left = (kWidth - int(grid[0].size()) * cell) / 2;
    const QFont f = font(cell - 4);
    for (int row = 0; row < grid.size(); ++row) {
        for (int col = 0; col < grid[row].size(); ++col) {
            const int x = left + col * cell;
            const int y = sheet.y + row * cell;
            sheet.box(x, y, cell, cell);
            const QChar ch = grid[row][col];
            sheet.text(x + (cell - sheet.textWidth(ch, f)) / 2 + 1, y + cell - 3, ch, f);
        }
    }
    sheet.y += int(grid.size()) * cell + 18;
}

// The word list in rows of three, under a centred "WORDLIST".
void wordList(Sheet &sheet, const QStringList &words)
{
    QFont headingFont = font(9, true);
    headingFont.setUnderline(true);
    sheet.centred(sheet.y, QStringLiteral("WORDLIST"), headingFont, kHeading);
    const int columnWidth = (kWidth - 2 * kMargin) / 3;
    for (int i = 0; i < words.size(); ++i) {
        const int x = kMargin + 10 + (i % 3) * columnWidth;
        sheet.text(x, sheet.y + 14 + (i / 3) * 11, words[i], font(8));
    }
    sheet.y += 14 + int((words.size() + 2) / 3) * 11;
}

const std::vector<Placement> kFindAWord = {
    {"COMET", 2, 1, 1, 0},    {"PLANET", 8, 3, 1, 0},    {"ORBIT", 0, 5, 0, 1},     {"SATURN", 4, 12, 1, 0},
    {"ROCKET", 14, 6, 0, 1},  {"TELESCOPE", 2, 4, 1, 1}, {"MOON", 12, 14, -1, 0},   {"EARTH", 12, 9, 0, -1},
    {"SUN", 10, 0, 1, 0},     {"GALAXY", 0, 14, 1, -1},
};

void drawFindAWord(Sheet &sheet)
{
    titleBlock(sheet, PuzzleKind::FindAWord);
    letterGrid(sheet, findAWordGrid(15, 15, kFindAWord, sheet.random), 14);
    QStringList sorted = kWords;
    sorted.sort();
    wordList(sheet, sorted);
}

void drawClueFindAWord(Sheet &sheet)
{
    titleBlock(sheet, PuzzleKind::ClueFindAWord);
    const std::vector<Placement> placements = {
        {"COMET", 1, 0, 1, 0},  {"PLANET", 6, 2, 1, 0}, {"ORBIT", 0, 3, 0, 1}, {"SATURN", 3, 9, 1, 0},
        {"ROCKET", 11, 3, 0, 1}, {"MOON", 9, 8, -1, 0}, {"EARTH", 2, 2, 1, 1},
    };
    letterGrid(sheet, findAWordGrid(12, 10, placements, sheet.random), 15);
    sheet.heading(kMargin, sheet.y, QStringLiteral("Puzzle Clues"));
    int y = sheet.y + 10;
    for (int i = 1; i <= int(placements.size()); ++i) {
        sheet.text(kMargin, y + 4, QString::number(i) + QLatin1Char('.'), font(6, true));
        y += sheet.clueBars(kMargin + 12, y, kWidth - 2 * kMargin - 12) + 5;
    }
}

// Pale ring colours, as the preference colours lightened for printing.
const std::array<QColor, 8> kRingColours = {
    QColor(255, 205, 205), QColor(255, 228, 196), QColor(255, 250, 200), QColor(214, 245, 205),
    QColor(200, 238, 240), QColor(205, 220, 255), QColor(228, 210, 250), QColor(250, 215, 238),
};

void drawCircleFindAWord(Sheet &sheet)
{
    titleBlock(sheet, PuzzleKind::CircleFindAWord);
    QPainter &p = sheet.p;
    const QPointF centre(kWidth / 2.0, sheet.y + 108);
    const double outer = 104;
    const double ringWidth = 10.5;
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int ring = 0; ring < 8; ++ring) {
        const double r = outer - ring * ringWidth;
        p.setPen(QPen(kInk, 0.6));
        p.setBrush(kRingColours[ring]);
        p.drawEllipse(centre, r, r);
    }
    const double inner = outer - 8 * ringWidth;
    p.setBrush(Qt::white);
    p.setPen(QPen(kInk, 1.2));
    p.drawEllipse(centre, inner, inner);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, outer, outer);
    // Twenty spokes cut the rings into sectors.
    p.setPen(QPen(kLightGrey.darker(120), 0.6));
    for (int i = 0; i < 20; ++i) {
        const double a = qDegreesToRadians(i * 18.0);
        p.drawLine(centre + QPointF(inner * std::sin(a), -inner * std::cos(a)),
                   centre + QPointF(outer * std::sin(a), -outer * std::cos(a)));
    }
    // Twenty letters on each ring, one in the middle of each sector.
    const QString rings = QStringLiteral("PLANETSATURNCOMETORBITROCKETMOONEARTHSUNGALAXYTELESCOPE");
    int next = 0;
    for (int ring = 0; ring < 8; ++ring) {
        const double r = outer - (ring + 0.5) * ringWidth;
        const QFont f = font(ring < 5 ? 8 : 6, true);
        p.setFont(f);
        p.setPen(kInk);
        for (int i = 0; i < 20; ++i) {
            const QChar ch = (sheet.random.below(3) == 0) ? rings[next++ % rings.size()] : QChar('A' + sheet.random.below(26));
            const double a = qDegreesToRadians(i * 18.0 + 9.0);
            const QPointF at = centre + QPointF(r * std::sin(a), -r * std::cos(a));
            p.save();
            p.translate(at);
            p.rotate(i * 18.0 + 9.0);
            const QFontMetricsF metrics(f);
            p.drawText(QPointF(-metrics.horizontalAdvance(ch) / 2, metrics.ascent() / 2 - 1), ch);
            p.restore();
        }
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    sheet.y = int(centre.y() + outer) + 22;
    QStringList sorted = kWords;
    sorted.sort();
    wordList(sheet, sorted);
}

// --- the text sheets --------------------------------------------------------------------------

void columnHeadings(Sheet &sheet, int rightColumn)
{
    sheet.heading(kMargin, sheet.y + 6, QStringLiteral("Column A"));
    sheet.heading(rightColumn, sheet.y + 6, QStringLiteral("Column B"));
    sheet.y += 22;
}

void drawWordMatch(Sheet &sheet)
{
    titleBlock(sheet, PuzzleKind::WordMatch);
    const int right = 120;
    columnHeadings(sheet, right);
    const QFont wordFont = font(8);
    for (int i = 0; i < kWords.size(); ++i) {
        const QString number = QString::number(i + 1) + QLatin1Char('.');
        sheet.text(kMargin, sheet.y + 6, QStringLiteral("___ ") + number, wordFont);
        sheet.text(kMargin + 34, sheet.y + 6, kWords[i].toLower(), wordFont);
        sheet.text(right, sheet.y + 6, number, wordFont);
        const int used = sheet.clueBars(right + 14, sheet.y + 1, kWidth - kMargin - right - 14);
        sheet.y += std::max(used, 8) + 18;
    }
}

void drawWordDefinitions(Sheet &sheet)
{
    titleBlock(sheet, PuzzleKind::WordDefinitions);
    const int right = 110;
    columnHeadings(sheet, right);
    const QFont wordFont = font(8);
    for (int i = 0; i < 9; ++i) {
        const QString number = QString::number(i + 1) + QLatin1Char('.');
        sheet.text(kMargin, sheet.y + 6, number + QLatin1Char(' ') + kWords[i].toLower(), wordFont);
        sheet.text(right, sheet.y + 6, number, wordFont);
        // Two writing lines for the definition.
        for (int line = 0; line < 2; ++line)
            sheet.p.fillRect(right + 14, sheet.y + 7 + line * 13, kWidth - kMargin - right - 14, 1, kGrey);
        sheet.y += 33;
    }
}

// --- the jumbles and code words ---------------------------------------------------------------

// Each jumble row: the carrier word and which of its letters goes into the final word.
struct JumbleRow
{
    const char *word;
    int boxed; // 0-based
};
const std::array<JumbleRow, 5> kJumble = {{{"COMET", 4}, {"ORBIT", 1}, {"PLANET", 1}, {"SATURN", 5}, {"MOON", 1}}};
// The boxed letters spell the jumble word: T, R, L, N, O.

QString jumbled(const QString &word, FixedRandom &random)
{
    QString s = word.toLower();
    for (int i = int(s.size()) - 1; i > 0; --i)
        std::swap(s[i], s[random.below(i + 1)]);
    return s == word.toLower() ? s.mid(1) + s.left(1) : s;
}

// The blanks of one word, the boxed letter's blank framed.
void blanks(Sheet &sheet, int x, int baseline, int letters, int boxed, int pitch = 10)
{
    for (int j = 0; j < letters; ++j) {
        const int bx = x + j * pitch;
        sheet.p.fillRect(bx, baseline, pitch - 2, 1, kInk);
        if (j == boxed)
            sheet.box(bx - 1, baseline - 10, pitch - 1, 10);
    }
}

void solutionBoxes(Sheet &sheet, int letters, const std::function<QString(int)> &under = {})
{
    sheet.text(kMargin, sheet.y + 12, QStringLiteral("Solution:"), font(9, true));
    for (int j = 0; j < letters; ++j) {
        const int x = 80 + j * 18;
        sheet.box(x, sheet.y, 14, 14);
        if (under)
            sheet.text(x + 3, sheet.y + 22, under(j), font(6));
    }
    sheet.y += 30;
}

void secretClue(Sheet &sheet, const QString &heading)
{
    sheet.heading(kMargin, sheet.y, heading);
    sheet.y += 8;
    sheet.y += sheet.clueBars(kMargin, sheet.y, kWidth - 2 * kMargin) + 14;
}

// The numbered rows of jumbled words with their blanks.
void jumbleRows(Sheet &sheet, int rowGap)
{
    sheet.heading(kMargin, sheet.y + 4, QStringLiteral("Jumble Words"));
    sheet.y += 24;
    for (std::size_t i = 0; i < kJumble.size(); ++i) {
        const QString word = QString::fromLatin1(kJumble[i].word);
        sheet.text(kMargin, sheet.y, QString::number(i + 1) + QLatin1Char('.'), font(8));
        sheet.text(kMargin + 14, sheet.y, jumbled(word, sheet.random), font(9));
        blanks(sheet, 130, sheet.y, int(word.size()), kJumble[i].boxed);
        sheet.y += rowGap;
    }
    sheet.y += 6;
}

void drawWordJumble(Sheet &sheet)
{
    titleBlock(sheet, PuzzleKind::WordJumble);
    jumbleRows(sheet, 34);
    secretClue(sheet, QStringLiteral("Secret Jumble Clue"));
    solutionBoxes(sheet, int(kJumble.size()));
}

void drawClueJumble(Sheet &sheet)
{
    titleBlock(sheet, PuzzleKind::ClueJumble);
    jumbleRows(sheet, 24);
    sheet.heading(kMargin, sheet.y, QStringLiteral("Jumble Clues"));
    sheet.y += 10;
    for (std::size_t i = 0; i < kJumble.size(); ++i) {
        sheet.text(kMargin, sheet.y + 4, QString::number(i + 1) + QLatin1Char('.'), font(6, true));
        sheet.y += sheet.clueBars(kMargin + 12, sheet.y, kWidth - 2 * kMargin - 12) + 5;
    }
    sheet.y += 10;
    secretClue(sheet, QStringLiteral("Secret Jumble Clue"));
    solutionBoxes(sheet, int(kJumble.size()));
}

// A small cartoon for the cartoon jumble's picture frame: a rocket among stars.
void cartoon(QPainter &p, const QRectF &frame)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(frame.center());
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::white);
    QPainterPath body;
    body.moveTo(0, -34);
    body.cubicTo(14, -22, 12, 6, 9, 20);
    body.lineTo(-9, 20);
    body.cubicTo(-12, 6, -14, -22, 0, -34);
    p.drawPath(body);
    p.setBrush(QColor(205, 220, 255));
    p.drawEllipse(QPointF(0, -8), 5, 5);
    p.setBrush(QColor(255, 205, 205));
    p.drawPolygon(QPolygonF({QPointF(-9, 8), QPointF(-18, 24), QPointF(-8, 20)}));
    p.drawPolygon(QPolygonF({QPointF(9, 8), QPointF(18, 24), QPointF(8, 20)}));
    p.setBrush(QColor(255, 228, 196));
    p.drawPolygon(QPolygonF({QPointF(-6, 21), QPointF(0, 36), QPointF(6, 21)}));
    p.setPen(QPen(kInk, 1));
    for (const QPointF &star : {QPointF(-32, -28), QPointF(30, -16), QPointF(-26, 18), QPointF(28, 30)}) {
        p.drawLine(star + QPointF(-3, 0), star + QPointF(3, 0));
        p.drawLine(star + QPointF(0, -3), star + QPointF(0, 3));
    }
    p.restore();
}

void drawCartoonJumble(Sheet &sheet)
{
    titleBlock(sheet, PuzzleKind::CartoonJumble);
    const int top = sheet.y;
    sheet.heading(kMargin, sheet.y + 4, QStringLiteral("Jumble Words"));
    // The picture and its caption, framed, to the right of the rows.
    QPainter &p = sheet.p;
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF frame(150, top + 10, 100, 100);
    p.drawRoundedRect(frame, 9, 9);
    const QRectF captionFrame(150, top + 118, 100, 30);
    p.drawRoundedRect(captionFrame, 9, 9);
    p.setRenderHint(QPainter::Antialiasing, false);
    cartoon(p, frame);
    sheet.bar(158, top + 127, 84);
    sheet.bar(158, top + 133, 56);

    sheet.y += 26;
    const QFont wordFont = font(9);
    for (const JumbleRow &row : kJumble) {
        const QString word = QString::fromLatin1(row.word);
        const QString shown = jumbled(word, sheet.random);
        sheet.box(kMargin + 4, sheet.y - 10, sheet.textWidth(shown, wordFont) + 18, 13);
        sheet.text(kMargin + 12, sheet.y, shown, wordFont);
        blanks(sheet, kMargin + 12, sheet.y + 20, int(word.size()), row.boxed);
        sheet.y += 40;
    }
    secretClue(sheet, QStringLiteral("Secret Jumble Clue"));
    solutionBoxes(sheet, int(kJumble.size()));
}

void drawCodeWords(Sheet &sheet)
{
    titleBlock(sheet, PuzzleKind::CodeWords);
    const std::array<int, 26> code = letterCode(sheet.random);
    const auto codeOf = [&](QChar ch) { return QString::number(code[ch.unicode() - 'A']); };
    sheet.heading(kMargin, sheet.y + 4, QStringLiteral("Code Words"));
    sheet.y += 22;
    const QFont numberFont = font(6);
    for (std::size_t i = 0; i < kJumble.size(); ++i) {
        const QString word = QString::fromLatin1(kJumble[i].word);
        sheet.text(kMargin, sheet.y, QString::number(i + 1) + QLatin1Char('.'), font(8));
        for (int j = 0; j < word.size(); ++j) {
            const int x = kMargin + 20 + j * 16;
            sheet.p.fillRect(x, sheet.y, 13, 1, kInk);
            const QString n = codeOf(word[j]);
            sheet.text(x + (13 - sheet.textWidth(n, numberFont)) / 2 + 1, sheet.y + 8, n, numberFont);
        }
        sheet.y += 28;
    }
    sheet.heading(kMargin, sheet.y, QStringLiteral("Clues"));
    sheet.y += 10;
    for (std::size_t i = 0; i < kJumble.size(); ++i) {
        sheet.text(kMargin, sheet.y + 4, QString::number(i + 1) + QLatin1Char('.'), font(6, true));
        sheet.y += sheet.clueBars(kMargin + 12, sheet.y, kWidth - 2 * kMargin - 12) + 5;
    }
    sheet.y += 10;
    secretClue(sheet, QStringLiteral("Secret Code Clue"));
    solutionBoxes(sheet, int(kJumble.size()), [&](int j) {
        const JumbleRow &row = kJumble[std::size_t(j)];
        return codeOf(QChar::fromLatin1(row.word[row.boxed]));
    });
}

// Every kind the chooser shows, with its sheet. The word scramble has no preview.
const std::map<PuzzleKind, std::function<void(Sheet &)>> kSheets = {
    {PuzzleKind::Crossword, drawCrossword},
    {PuzzleKind::FindAWord, drawFindAWord},
    {PuzzleKind::ClueFindAWord, drawClueFindAWord},
    {PuzzleKind::Clueless, drawClueless},
    {PuzzleKind::WordMatch, drawWordMatch},
    {PuzzleKind::CodeWords, drawCodeWords},
    {PuzzleKind::WordDefinitions, drawWordDefinitions},
    {PuzzleKind::WordJumble, drawWordJumble},
    {PuzzleKind::ClueJumble, drawClueJumble},
    {PuzzleKind::CartoonJumble, drawCartoonJumble},
    {PuzzleKind::NoPeeky, drawNoPeeky},
    {PuzzleKind::CircleFindAWord, drawCircleFindAWord},
    {PuzzleKind::Communicative, drawCommunicative},
};

// The few colours a preview is stored with, so each file stays a few kilobytes: a ramp of greys
// for the text's smoothing and the ring colours of the circle.
QList<QRgb> previewPalette()
{
    QList<QRgb> palette;
    for (int level = 0; level <= 255; level += 17)
        palette << qRgb(level, level, level);
    for (const QColor &colour : kRingColours)
        palette << colour.rgb();
    return palette;
}

QImage drawPreview(const std::function<void(Sheet &)> &draw)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        // The page's edge, so the sheet reads as paper in the white frame of the chooser.
        painter.setPen(kLightGrey);
        painter.drawRect(0, 0, kWidth - 1, kHeight - 1);
        Sheet sheet{painter, 0, FixedRandom{}};
        draw(sheet);
    }
    return image.convertToFormat(QImage::Format_Indexed8, previewPalette(), Qt::ThresholdDither);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makepreviews <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const auto &[kind, draw] : kSheets) {
        const QString path = folder.filePath(QStringLiteral("QZPreview%1.png").arg(formats::storedNumber(kind)));
        if (!drawPreview(draw).save(path, "PNG", 0)) {
            std::fprintf(stderr, "makepreviews: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
