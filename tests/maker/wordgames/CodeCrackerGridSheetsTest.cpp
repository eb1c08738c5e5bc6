// The code-cracker sheets of the generated 15 x 15 grid: numbered cells at their fixed places,
// hints 4 as hints 1, the 4-unit shadow, the word-list block only when asked for, the picture
// and its frame; the answer sheet's code, lettered grid and word list two to a row.
#include "FakePage.h"

#include "maker/model/Globals.h"
#include "maker/wordgames/CodeCracker.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/Random.h"
#include "support/MakerTest.h"

#include <gtest/gtest.h>

using maker::Globals;
using maker::WordGameSheets;
using platform::Colour;
using platform::GraphicsTraceItem;

namespace {

class CodeCrackerGridSheetsTest : public testsupport::MakerTest
{
protected:
    // DOG across and DUCK down from (1, 1), EMU across from (3, 5), as the generator leaves them.
    CodeCrackerGridSheetsTest()
    {
        auto &g = Globals;
        g.fxzone = 15;
        g.fyzone = 15;
        hide("DOG", 2, 1, 1);
        hide("DUCK", 1, 1, 1);
        hide("EMU", 2, 3, 5);
        g.lettercase = 1;
        g.level = 2;
        g.puzzlefont = QStringLiteral("Arial");
        g.cmess = QStringLiteral("Go");
        platform::Random::seed(11);
    }

    static void hide(const char *word, int dir, int column, int row)
    {
        auto &g = Globals;
        const QString w = QString::fromLatin1(word);
        const int k = ++g.ftotalwords;
        g.flist(k) = w;
        g.flistd(k) = dir;
        g.flistx(k) = column;
        g.flisty(k) = row;
        for (int i = 0; i < w.size(); ++i)
            g.fletter(dir == 2 ? column + i : column, dir == 1 ? row + i : row) = w.mid(i, 1);
    }

    void drawPuzzle() { WordGameSheets::DrawClueless(Globals, page, page.surface(), 0); }
    void drawAnswer() { WordGameSheets::DrawCluelessSol(Globals, answerPage, answerPage.surface(), 0); }

    // Cell (column, row) of the puzzle grid: (612 - 285) / 2 across, 135 down.
    static int cellX(int column) { return 163 + 19 * (column - 1); }
    static int cellY(int row) { return 135 + 21 * (row - 1); }

    static QString code(const QString &letter)
    {
        return QString::number(*maker::codecracker::codeOf(Globals, letter.at(0)));
    }


    wordgamestest::FakePage page;
    wordgamestest::FakePage answerPage;
};

TEST_F(CodeCrackerGridSheetsTest, CellsTableAndMessageStandAtTheirPlacesAndTheAnswerSheetAgrees)
{
    drawPuzzle();
    const auto *table = page.trace.findText(QStringLiteral("Code Cracker Table"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->x, 20);
    EXPECT_EQ(table->y, 530);
    EXPECT_TRUE(page.trace.findText(QStringLiteral("Solve the Secret Message")));
    EXPECT_FALSE(page.trace.findText(QStringLiteral("WORDLIST")));
    EXPECT_EQ(page.textsAt(cellX(1) + 2, cellY(1) + 7), QStringList{code("D")});
    EXPECT_EQ(page.textsAt(cellX(1) + 2, cellY(4) + 7), QStringList{code("K")});
    EXPECT_EQ(page.textsAt(cellX(5) + 2, cellY(5) + 7), QStringList{code("U")});
    // The message rows start at (612 - 501) / 2 across, 620 down.
    const int x0 = (612 - 501) / 2;
    EXPECT_EQ(page.textsAt(x0 + 2, 627), QStringList{code("G")});
    EXPECT_EQ(page.textsAt(x0 + 21, 627), QStringList{code("O")});
    // Every given letter stands under the number the grid shows for it, and is in the words.
    int givenCount = 0;
    for (const GraphicsTraceItem &t : page.trace.ofKind(GraphicsTraceItem::Text)) {
        if (t.y != 570)
            continue;
        ++givenCount;
        EXPECT_TRUE(QStringLiteral("DOGUCKEM").contains(t.text));
        EXPECT_EQ(QString::number((static_cast<int>(t.x) - x0) / 19 + 1), code(t.text));
    }
    EXPECT_GE(givenCount, 1);
    EXPECT_LE(givenCount, 10);

    drawAnswer();
    QString letters;
    for (const GraphicsTraceItem &t : answerPage.trace.ofKind(GraphicsTraceItem::Text))
        if (t.y == 570)
            letters += t.text;
    QString expected;
    for (int k = 1; k <= 26; ++k)
        expected += maker::codecracker::letterOfCode(Globals, k);
    EXPECT_EQ(letters, expected);
    EXPECT_TRUE(answerPage.trace.findText(QStringLiteral("Here is the Secret Message.")));
    // The answer grid from 155 down at a pitch of 22: K in row 4.
    EXPECT_EQ(answerPage.textsAt(163 + 2, 155 + 66 + 7), QStringList{code("K")});
    EXPECT_EQ(answerPage.textsAt(15, 177), QStringList{"DOG"});
    EXPECT_EQ(answerPage.textsAt(612 - 115, 177), QStringList{"DUCK"});
    EXPECT_EQ(answerPage.textsAt(15, 199), QStringList{"EMU"});
    EXPECT_TRUE(answerPage.textsAt(612 - 115, 199).isEmpty());
}

// A letter outside A to Z has no code number: both sheets write it in its cell and in the
// message as it is.
TEST_F(CodeCrackerGridSheetsTest, LettersWithoutACodeNumberAreWrittenAsThemselves)
{
    hide("NA\xCFVE", 2, 5, 8);
    Globals.cmess = QStringLiteral("na\u00EFve");
    drawPuzzle();
    drawAnswer();

    // NAÏVE from column 5 of row 8; the puzzle grid's rows 21 apart from 135, the answer
    // grid's 22 apart from 155.
    const QStringList puzzleCells[] = {{code("N")}, {code("A")}, {"\u00CF"}, {code("V")}, {code("E")}};
    const QStringList answerCells[] = {{code("N"), "N"}, {code("A"), "A"}, {"\u00CF"}, {code("V"), "V"},
                                       {code("E"), "E"}};
    const int puzzleX0 = (612 - 501) / 2;
    const int answerX0 = (612 - 520) / 2;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(page.textsInBox(cellX(5 + i), cellY(8), 20, 22), puzzleCells[i]);
        EXPECT_EQ(answerPage.textsInBox(cellX(5 + i), 155 + 22 * 7, 20, 23), answerCells[i]);
        // The message boxes: the puzzle's numbers alone, the answer's with their capitals.
        EXPECT_EQ(page.textsInBox(puzzleX0 + 19 * i, 620, 19, 23), puzzleCells[i]);
        EXPECT_EQ(answerPage.textsInBox(answerX0 + 19 * i, 620, 19, 23), answerCells[i]);
    }
    EXPECT_EQ(page.textsAt(puzzleX0 + 2 * 19 + 6, 620 + 19), QStringList{"\u00CF"});
    EXPECT_EQ(answerPage.textsAt(answerX0 + 2 * 19 + 6, 620 + 19), QStringList{"\u00CF"});
}

TEST_F(CodeCrackerGridSheetsTest, HintsFourShowsTheNumberedCellsAsHintsOne)
{
    QString shown[2];
    for (int hints : {1, 4}) {
        Globals.hints = hints;
        page.trace.clear();
        drawPuzzle();
        for (const GraphicsTraceItem &t : page.trace.ofKind(GraphicsTraceItem::Text))
            if (t.fontSize == 12 && t.y < 500)
                shown[hints == 4] += t.text;
    }
    EXPECT_EQ(shown[0], QStringLiteral("DE"));
    EXPECT_EQ(shown[1], shown[0]);
}

TEST_F(CodeCrackerGridSheetsTest, TheWordListBlockAndThePictureOnlyWhenAskedFor)
{
    Globals.Wordlistlines = true;
    Globals.newbmp = 1;
    Globals.Clipart = QImage(4, 4, QImage::Format_RGB32);
    drawPuzzle();
    EXPECT_EQ(page.trace.findText(QStringLiteral("WORDLIST"))->y, 120);
    const auto lines = page.trace.ofKind(GraphicsTraceItem::Line);
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines.front().y, 156);
    EXPECT_EQ(lines.back().y, 450);
    const auto pictures = page.trace.ofKind(GraphicsTraceItem::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].width, 300);
    EXPECT_EQ(pictures[0].y, 140);
    int shadows = 0;
    for (const GraphicsTraceItem &f : page.trace.ofKind(GraphicsTraceItem::FillRect))
        shadows += f.colour == Colour{0, 0, 0} && f.x == cellX(1) + 4 && f.y == cellY(1) + 4;
    EXPECT_EQ(shadows, 1);

    // A picture flag without a picture draws as no picture.
    Globals.Clipart = QImage();
    page.trace.clear();
    drawPuzzle();
    EXPECT_TRUE(page.trace.ofKind(GraphicsTraceItem::Picture).empty());
    for (const GraphicsTraceItem &r : page.trace.ofKind(GraphicsTraceItem::Rect))
        EXPECT_EQ(r.penWidth, 1);
}

TEST_F(CodeCrackerGridSheetsTest, SmallLetterWordsEndEveryLevelAndTheirCellsAreNumbered)
{
    for (int k = 1; k <= Globals.ftotalwords; ++k)
        Globals.flist(k) = Globals.flist(k).toLower();
    Globals.fletter(5, 5) = QStringLiteral("u"); // a word of the retry pass in small letters
    Globals.lettercase = 0;
    for (int level = 1; level <= 4; ++level) {
        Globals.level = level;
        page.trace.clear();
        drawPuzzle();
        EXPECT_EQ(page.textsAt(cellX(5) + 2, cellY(5) + 7), QStringList{code("U")});
    }
    drawAnswer();
    // The grid letters in small letters, the words as stored.
    EXPECT_TRUE(answerPage.trace.findText(QStringLiteral("u")));
    EXPECT_TRUE(answerPage.trace.findText(QStringLiteral("dog")));
}

} // namespace
