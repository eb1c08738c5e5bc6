// The code-cracker sheets of the current crossword: each letter cell shows its letter's code
// number in either case, a "-" cell none and a cut-out cell nothing; the given letters stand
// under the numbers the grid shows; hints, grid styles and the picture; the answer sheet shows
// the same code with every letter.
#include "FakePage.h"

#include "maker/model/Globals.h"
#include "maker/wordgames/CodeCracker.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/Random.h"
#include "support/MakerTest.h"

#include <gtest/gtest.h>

#include <map>

using maker::Globals;
using maker::WordGameSheets;
using platform::Colour;
using platform::GraphicsTraceItem;

namespace {

// The code that gives code number k the letter 27 - k: drawn from the fractions of 26 down to 1.
std::vector<double> reversedCodeThen(const std::vector<int> &picks)
{
    std::vector<double> fractions;
    for (int r = 26; r >= 1; --r)
        fractions.push_back((r - 0.5) / 26.0);
    for (int r : picks)
        fractions.push_back((r - 0.5) / 26.0);
    return fractions;
}

int codeOfLetter(char letter)
{
    return 27 - (letter - 'A' + 1);
}

class CodeCrackerSheetsTest : public testsupport::MakerTest
{
protected:
    // CAT across and COW down from (1, 1), W-E across from (1, 3); a cut-out cell at (5, 4).
    CodeCrackerSheetsTest()
    {
        auto &g = Globals;
        g.xzone = 5;
        g.yzone = 4;
        place("CAT", 2, 1, 1);
        place("COW", 1, 1, 1);
        place("W-E", 2, 1, 3);
        g.letter(5, 4) = QStringLiteral("~");
        g.ftotalwords = g.totalwords;
        g.lettercase = 1;
        g.level = 4;
        g.puzzlefont = QStringLiteral("Arial");
        g.cmess = QStringLiteral("Hi!");
        page.PrintAreaLeft = 18;
        page.CurrentLine = 100;
        answerPage.PrintAreaLeft = 18;
    }
    ~CodeCrackerSheetsTest() override { platform::Random::clearScript(); }

    static void place(const char *word, int dir, int column, int row)
    {
        auto &g = Globals;
        const QString w = QString::fromLatin1(word);
        const int k = ++g.totalwords;
        g.list(k) = w;
        g.listd(k) = dir;
        g.listx(k) = column;
        g.listy(k) = row;
        for (int i = 0; i < w.size(); ++i)
            g.letter(dir == 2 ? column + i : column, dir == 1 ? row + i : row) = w.mid(i, 1);
    }

    // The puzzle sheet with the reversed code and the picks given.
    void drawPuzzle(const std::vector<int> &picks = {1, 1, 20, 3})
    {
        platform::ScriptedRandom script(reversedCodeThen(picks));
        WordGameSheets::DrawCurrentClueless(Globals, page, page.surface(), 0);
    }
    void drawAnswer() { WordGameSheets::DrawCurrentCluelessSol(Globals, answerPage, answerPage.surface(), 0); }

    // Cell (column, row) of the puzzle grid: left 18 + (576 - 100) / 2, top 100 + (440 - 88) / 2.
    static int cellX(int column) { return 256 + 19 * (column - 1); }
    static int cellY(int row) { return 276 + 21 * (row - 1); }

    static int rectsAt(const wordgamestest::FakePage &p, int x, int y)
    {
        int n = 0;
        for (const GraphicsTraceItem &r : p.trace.ofKind(GraphicsTraceItem::Rect))
            n += static_cast<int>(r.x) == x && static_cast<int>(r.y) == y;
        return n;
    }
    // The given letters of the puzzle's code table, by code number.
    std::map<int, QString> givenInTable() const
    {
        std::map<int, QString> given;
        const int x0 = 18 + (576 - 494) / 2;
        for (const GraphicsTraceItem &t : page.trace.ofKind(GraphicsTraceItem::Text))
            if (t.y == 18 + 590)
                given[(static_cast<int>(t.x) - x0) / 19 + 1] = t.text;
        return given;
    }

    wordgamestest::FakePage page;
    wordgamestest::FakePage answerPage;
};

TEST_F(CodeCrackerSheetsTest, LetterCellsShowTheirNumbersAndTheTableGivesLettersUnderThoseNumbers)
{
    drawPuzzle();

    const auto *table = page.trace.findText(QStringLiteral("Code Cracker Table"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->x, 38);
    EXPECT_EQ(table->y, 568);
    ASSERT_TRUE(page.trace.findText(QStringLiteral("Solve the Secret Message")));
    // C, A, T; O; W, -, E.
    const struct
    {
        int column, row;
        QStringList shown;
    } cells[] = {{1, 1, {"24"}}, {2, 1, {"26"}}, {3, 1, {"7"}}, {1, 2, {"12"}}, {1, 3, {"4"}}, {2, 3, {}},
                 {3, 3, {"22"}}};
    for (const auto &c : cells) {
        EXPECT_EQ(page.textsAt(cellX(c.column) + 2, cellY(c.row) + 7), c.shown) << c.column << "," << c.row;
        EXPECT_EQ(rectsAt(page, cellX(c.column), cellY(c.row)), 1);
    }
    // The cut-out cell is no cell.
    EXPECT_EQ(rectsAt(page, cellX(5), cellY(4)), 0);
    EXPECT_TRUE(Globals.fletter(5, 4).isEmpty());

    // Picks A, A, T, C: three letters, each under the number the grid shows for it.
    const std::map<int, QString> given = givenInTable();
    EXPECT_EQ(given, (std::map<int, QString>{{codeOfLetter('A'), "A"}, {codeOfLetter('T'), "T"}, {codeOfLetter('C'), "C"}}));

    // The message: H and I, then empty boxes.
    EXPECT_EQ(page.textsAt(18 + 41 + 2, 18 + 640 + 7), QStringList{QString::number(codeOfLetter('H'))});
    EXPECT_EQ(page.textsAt(18 + 41 + 19 + 2, 18 + 640 + 7), QStringList{QString::number(codeOfLetter('I'))});

    // The answer sheet of the same job: the whole code, and every cell with its number and letter.
    drawAnswer();
    QString letters;
    for (const GraphicsTraceItem &t : answerPage.trace.ofKind(GraphicsTraceItem::Text))
        if (t.y == 590)
            letters += t.text;
    EXPECT_EQ(letters, QStringLiteral("ZYXWVUTSRQPONMLKJIHGFEDCBA"));
    ASSERT_TRUE(answerPage.trace.findText(QStringLiteral("Here is the Secret Message.")));
    const int left = 256;
    const int top = 90 + (440 - 88) / 2;
    EXPECT_EQ(answerPage.textsAt(left + 2, top + 7), QStringList{"24"});
    const QStringList hyphen = answerPage.textsAt(left + 19 + 2, top + 40 + 7);
    EXPECT_TRUE(hyphen.isEmpty());
    bool hyphenShown = false;
    for (const GraphicsTraceItem &t : answerPage.trace.ofKind(GraphicsTraceItem::Text))
        hyphenShown |= t.text == "-" && t.y == top + 40 + 18;
    EXPECT_TRUE(hyphenShown);
    EXPECT_EQ(rectsAt(answerPage, left + 4 * 19, top + 60), 0);
}

// A letter or digit outside A to Z has no code number: it is written in its cell and in the
// message on both sheets, as it is, where a blank could not be solved.
TEST_F(CodeCrackerSheetsTest, LettersWithoutACodeNumberAreWrittenAsThemselves)
{
    place("\xC9T\xCF", 2, 2, 4); // ÉTÏ across the empty row, beside the cut-out cell
    Globals.letter(3, 1) = QStringLiteral("7");
    Globals.list(1) = QStringLiteral("CA7");
    Globals.ftotalwords = Globals.totalwords;
    Globals.cmess = QStringLiteral("Caf\u00E9 9!");
    drawPuzzle();
    drawAnswer();

    const int answerLeft = 256;
    const int answerTop = 90 + (440 - 88) / 2;
    const int t = codeOfLetter('T');
    const struct
    {
        int column, row;
        QString character;
        QStringList puzzle, answer; // the cell's texts on each sheet
    } cells[] = {
        {2, 4, "\u00C9", {"\u00C9"}, {"\u00C9"}},
        {3, 4, "T", {QString::number(t)}, {QString::number(t), "T"}},
        {4, 4, "\u00CF", {"\u00CF"}, {"\u00CF"}},
        {3, 1, "7", {"7"}, {"7"}},
    };
    for (const auto &c : cells) {
        SCOPED_TRACE(c.character.toStdString());
        EXPECT_EQ(page.textsInBox(cellX(c.column), cellY(c.row), 20, 22), c.puzzle);
        EXPECT_EQ(answerPage.textsInBox(answerLeft + 19 * (c.column - 1), answerTop + 20 * (c.row - 1), 20, 21),
                  c.answer);
    }
    // Each is written at the size of the letters, 12 points.
    for (const wordgamestest::FakePage *p : {&page, &answerPage}) {
        for (const GraphicsTraceItem &item : p->trace.ofKind(GraphicsTraceItem::Text)) {
            if (item.text == "\u00C9" || item.text == "\u00CF") {
                EXPECT_EQ(item.fontSize, 12);
            }
        }
    }

    // The message "Café 9!": C, A and F by number; É and 9 as themselves; the blank and "!"
    // leave their boxes empty.
    const int puzzleX0 = 18 + (576 - 494) / 2;
    const int answerX0 = (612 - 520) / 2;
    const QStringList puzzleBoxes[] = {{QString::number(codeOfLetter('C'))}, {QString::number(codeOfLetter('A'))},
                                       {QString::number(codeOfLetter('F'))}, {"\u00C9"}, {}, {"9"}, {}};
    const QStringList answerBoxes[] = {{QString::number(codeOfLetter('C')), "C"},
                                       {QString::number(codeOfLetter('A')), "A"},
                                       {QString::number(codeOfLetter('F')), "F"},
                                       {"\u00C9"}, {}, {"9"}, {}};
    for (int box = 0; box < 7; ++box) {
        SCOPED_TRACE(box + 1);
        EXPECT_EQ(page.textsInBox(puzzleX0 + 19 * box, 18 + 640, 19, 23), puzzleBoxes[box]);
        EXPECT_EQ(answerPage.textsInBox(answerX0 + 19 * box, 640, 19, 23), answerBoxes[box]);
    }
    EXPECT_EQ(page.textsAt(puzzleX0 + 5 * 19 + 6, 18 + 640 + 19), QStringList{"9"});
    EXPECT_EQ(answerPage.textsAt(answerX0 + 5 * 19 + 6, 640 + 19), QStringList{"9"});
}

TEST_F(CodeCrackerSheetsTest, SmallLettersGetTheirNumbersAndEveryLevelEnds)
{
    for (int k = 1; k <= Globals.totalwords; ++k)
        Globals.list(k) = Globals.list(k).toLower();
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 4; ++y)
            if (Globals.letter(x, y) != "~")
                Globals.letter(x, y) = Globals.letter(x, y).toLower();
    Globals.lettercase = 0;
    for (int level = 0; level <= 5; ++level) {
        SCOPED_TRACE(level);
        Globals.level = level;
        page.trace.clear();
        platform::Random::seed(static_cast<quint64>(level));
        WordGameSheets::DrawCurrentClueless(Globals, page, page.surface(), 0);
        const std::map<int, QString> given = givenInTable();
        const int picks[] = {0, 13, 10, 7, 4, 0};
        EXPECT_LE(static_cast<int>(given.size()), picks[level]);
        EXPECT_EQ(given.empty(), picks[level] == 0);
        for (const auto &[code, letter] : given) {
            EXPECT_TRUE(QStringLiteral("CATOWE").contains(letter)) << letter.toStdString();
            EXPECT_EQ(maker::codecracker::codeOf(Globals, letter.at(0)), code);
        }
        const int a = *maker::codecracker::codeOf(Globals, u'a');
        EXPECT_EQ(page.textsAt(cellX(2) + 2, cellY(1) + 7), QStringList{QString::number(a)});
    }
}

TEST_F(CodeCrackerSheetsTest, HintsShowTheLettersTheyAskFor)
{
    const struct
    {
        int hints;
        QString shown;
    } cases[] = {{0, ""}, {1, "CW"}, {2, "AOE"}, {3, "CTW-"}, {4, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hints);
        Globals.hints = c.hints;
        page.trace.clear();
        drawPuzzle();
        QString shown;
        for (const GraphicsTraceItem &t : page.trace.ofKind(GraphicsTraceItem::Text))
            if (t.fontSize == 12 && t.y > cellY(1) && t.y < cellY(5))
                shown += t.text;
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(CodeCrackerSheetsTest, GridStylesShadowFillOrLeaveCellsPlain)
{
    const QImage picture(8, 8, QImage::Format_RGB32);
    for (int blackouts : {0, 1, 2}) {
        for (bool withPicture : {false, true}) {
            SCOPED_TRACE(blackouts * 10 + withPicture);
            Globals.blackouts = blackouts;
            Globals.newbmp = 1;
            Globals.Clipart = withPicture ? picture : QImage();
            page.trace.clear();
            drawPuzzle();
            int shadows = 0;
            int greyFills = 0;
            for (const GraphicsTraceItem &f : page.trace.ofKind(GraphicsTraceItem::FillRect)) {
                shadows += f.colour == Colour{0, 0, 0} && f.x == cellX(1) + 3 && f.y == cellY(1) + 3;
                greyFills += f.colour == Colour{100, 100, 100};
            }
            EXPECT_EQ(shadows, blackouts == 0 ? 1 : 0);
            // 5 x 4 cells, 7 lettered.
            EXPECT_EQ(greyFills, blackouts == 1 ? 13 : 0);
            const bool pictured = withPicture && blackouts != 1;
            EXPECT_EQ(page.trace.ofKind(GraphicsTraceItem::Picture).size(), pictured ? 1u : 0u);
            int frames = 0;
            for (const GraphicsTraceItem &r : page.trace.ofKind(GraphicsTraceItem::Rect))
                if (r.penWidth == 2) {
                    ++frames;
                    EXPECT_EQ(r.y, blackouts == 0 ? cellY(1) - 5 : cellY(1));
                }
            EXPECT_EQ(frames, pictured ? 1 : 0);
        }
    }
}

TEST_F(CodeCrackerSheetsTest, AfterTheSheetTheNumberingDescribesTheSecondGrid)
{
    drawPuzzle();
    // CAT and COW from (1, 1), W-E from (1, 3).
    EXPECT_EQ(Globals.clnum(1, 1), 1);
    EXPECT_EQ(Globals.clnum(1, 3), 2);
    EXPECT_EQ(Globals.ac, 2);
    EXPECT_EQ(Globals.dc, 1);
    EXPECT_EQ(Globals.scalecrossx, 1.0);
}

} // namespace
