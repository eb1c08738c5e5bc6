// Rebuilding the crossword from the entered words: the general rebuild (resetwords), the rebuild
// after an import (resetwords2), the snapshot that gives the puzzle back after a fault, the
// clearing they start with, and the cell positions of the editing canvas (resetgrid).

#include "GeneratorFixture.h"

#include "maker/model/Globals.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <functional>

using formats::PuzzleKind;
using maker::Globals;
using namespace generatortest;

namespace {

struct Rebuild
{
    const char *name;
    void (maker::GlobalsModule::*run)();
};

const Rebuild kRebuilds[] = {{"resetwords", &maker::GlobalsModule::resetwords},
                             {"resetwords2", &maker::GlobalsModule::resetwords2}};

void runRebuild(const Rebuild &rebuild)
{
    (Globals.*rebuild.run)();
}

// Marks every cell of columns 1..xzone and rows 1..yzone inside the rectangle as shape cells
// (state 2) and every other cell as cut out ("~", state 1), as applying a shape does.
void applyRectangleShape(int left, int top, int right, int bottom)
{
    for (int x = 1; x <= 25; ++x) {
        for (int y = 1; y <= 20; ++y) {
            const bool inside = x >= left && x <= right && y >= top && y <= bottom;
            Globals.grid(x, y) = inside ? 2 : 1;
            Globals.letter(x, y) = inside ? QString() : QStringLiteral("~");
        }
    }
    Globals.applyshape = 1;
}

std::vector<QString> messageExplanations(const platform::DialogScript &dialogs)
{
    std::vector<QString> out;
    for (const auto &m : dialogs.messages())
        out.push_back(m.message + QStringLiteral(" / ") + m.explanation);
    return out;
}

class Regenerate : public GeneratorTest
{
};

} // namespace

TEST_F(Regenerate, EmptyWordListGivesAnEmptyPuzzle)
{
    for (const Rebuild &rebuild : kRebuilds) {
        SCOPED_TRACE(rebuild.name);
        resetGenerator();
        view.placedCaption = QStringLiteral("stale");
        view.unusedCaption = QStringLiteral("stale");
        view.unusedRows << QStringLiteral("STALE");
        runRebuild(rebuild);
        EXPECT_EQ(Globals.totalwords, 0);
        EXPECT_EQ(Globals.ucnt, 0);
        EXPECT_EQ(view.placedRows.size(), 0);
        EXPECT_EQ(view.unusedRows.size(), 0);
        EXPECT_EQ(view.placedCaption, QStringLiteral("Current (0)"));
        EXPECT_EQ(view.unusedCaption, QStringLiteral("Unused (0)"));
        EXPECT_TRUE(Globals.cansave);
        EXPECT_TRUE(Globals.cansaveas);
    }
}

// HOUSE across the middle row, SHOE down through its S, TOE across through the O of SHOE:
// each crossing is the first candidate in search order, newest placed word first.
TEST_F(Regenerate, WorkedExamplePlacesEachWordAtItsFirstFittingCrossing)
{
    for (const Rebuild &rebuild : kRebuilds) {
        SCOPED_TRACE(rebuild.name);
        resetGenerator();
        Globals.startpos = 2;
        enterWord(QStringLiteral("HOUSE"), QStringLiteral("a home"));
        enterWord(QStringLiteral("SHOE"), QStringLiteral("worn on a foot"));
        enterWord(QStringLiteral("TOE"), QStringLiteral("on a foot"));
        runRebuild(rebuild);

        ASSERT_EQ(Globals.totalwords, 3);
        const struct
        {
            const char *word;
            int dir, x, y;
            const char *clue;
        } expected[] = {{"HOUSE", 2, 11, 10, "a home"}, {"SHOE", 1, 14, 10, "worn on a foot"}, {"TOE", 2, 13, 12, "on a foot"}};
        for (int i = 1; i <= 3; ++i) {
            const auto &e = expected[i - 1];
            EXPECT_EQ(Globals.list(i), QString::fromLatin1(e.word));
            EXPECT_EQ(Globals.listd(i), e.dir);
            EXPECT_EQ(Globals.listx(i), e.x);
            EXPECT_EQ(Globals.listy(i), e.y);
            EXPECT_EQ(Globals.clist(i), QString::fromLatin1(e.clue));
        }
        EXPECT_EQ(Globals.relnum, 2);
        EXPECT_EQ(Globals.reolet, 4);
        EXPECT_EQ(Globals.renlet, 2);
        EXPECT_EQ(view.placedRows, (QStringList{"HOUSE", "SHOE", "TOE"}));
        EXPECT_EQ(view.placedCaption, QStringLiteral("Current (3)"));
        EXPECT_EQ(view.unusedCaption, QStringLiteral("Unused (0)"));
        EXPECT_EQ(Globals.usearch, 0);
        expectGridConsistent();
        EXPECT_TRUE(dialogs.messages().empty());

        // The same list with a fixed start gives the same grid again.
        runRebuild(rebuild);
        EXPECT_EQ(Globals.totalwords, 3);
        EXPECT_EQ(Globals.listx(3), 13);
        EXPECT_EQ(Globals.listy(3), 12);
        EXPECT_EQ(view.placedRows.size(), 3);
    }
}

TEST_F(Regenerate, FixedStartPositionsOfTheFirstWord)
{
    const struct
    {
        int startpos, xzone, yzone, length, dir, x, y;
    } cases[] = {
        {1, 25, 20, 5, 1, 13, 8},  {1, 20, 20, 5, 1, 10, 8}, {1, 25, 20, 7, 1, 13, 7},
        {2, 25, 20, 5, 2, 11, 10}, {2, 25, 15, 5, 2, 11, 8}, {2, 25, 20, 7, 2, 10, 10},
    };
    for (const Rebuild &rebuild : kRebuilds) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << rebuild.name << " startpos " << c.startpos << " " << c.xzone << "x"
                                            << c.yzone << " length " << c.length);
            resetGenerator();
            Globals.startpos = c.startpos;
            Globals.xzone = c.xzone;
            Globals.yzone = c.yzone;
            enterWord(QStringLiteral("ABCDEFG").left(c.length), QStringLiteral("clue"));
            runRebuild(rebuild);
            ASSERT_EQ(Globals.totalwords, 1);
            EXPECT_EQ(Globals.listd(1), c.dir);
            EXPECT_EQ(Globals.listx(1), c.x);
            EXPECT_EQ(Globals.listy(1), c.y);
            EXPECT_EQ(Globals.clist(1), QStringLiteral("clue"));
        }
    }
}

// A first word with no room is neither placed nor listed, silently, and never starts in row
// or column 0 (a word one letter longer than the grid gets such a start from the formulas);
// every later word then has nothing to cross.
TEST_F(Regenerate, FirstWordTooLongIsLeftOutAndTheRestGoUnused)
{
    const struct
    {
        int startpos;
        int length;
    } cases[] = {{1, 21}, {1, 22}, {2, 26}, {2, 27}, {0, 26}};
    for (const Rebuild &rebuild : kRebuilds) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << rebuild.name << " startpos " << c.startpos << " length " << c.length);
            resetGenerator();
            dialogs.clear();
            platform::Random::seed(7);
            Globals.startpos = c.startpos;
            enterWord(QString(c.length, QLatin1Char('A')));
            enterWord(QStringLiteral("CAT"));
            enterWord(QStringLiteral("DOG"));
            runRebuild(rebuild);
            EXPECT_EQ(Globals.totalwords, 0);
            EXPECT_EQ(Globals.ucnt, 2);
            EXPECT_EQ(view.placedCaption, QStringLiteral("Current (0)"));
            EXPECT_EQ(view.unusedCaption, QStringLiteral("Unused (2)"));
            EXPECT_EQ(view.placedRows.size(), 0);
            EXPECT_EQ(Globals.wcnt, 3);
            EXPECT_TRUE(messageExplanations(dialogs).empty());
            for (int x = 0; x <= 25; ++x)
                for (int y = 0; y <= 20; ++y)
                    ASSERT_TRUE(Globals.letter(x, y).isEmpty()) << x << "," << y;
        }
    }
}

// A word as long as the grid's height may run down the whole column; one letter more never
// starts in row 0.
TEST_F(Regenerate, RandomFirstWordStaysInsideTheGrid)
{
    for (const Rebuild &rebuild : kRebuilds) {
        for (int seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << rebuild.name << " seed " << seed);
            resetGenerator();
            platform::Random::seed(seed);
            Globals.startpos = 0;
            enterWord(QString(seed % 2 ? 20 : 21, QLatin1Char('E')));
            runRebuild(rebuild);
            if (Globals.totalwords == 1) {
                EXPECT_GE(Globals.listx(1), 1);
                EXPECT_GE(Globals.listy(1), 1);
                expectGridConsistent();
            }
            EXPECT_TRUE(Globals.letter(0, 0).isEmpty());
        }
    }
}

TEST_F(Regenerate, LaterWordLongerThanTheGridIsInNeitherList)
{
    for (const Rebuild &rebuild : kRebuilds) {
        SCOPED_TRACE(rebuild.name);
        resetGenerator();
        Globals.xzone = 12;
        Globals.yzone = 10;
        Globals.startpos = 2;
        enterWord(QStringLiteral("HOUSE"));
        enterWord(QStringLiteral("SHORTHOUSES")); // 11 letters: longer than the 10 rows
        enterWord(QStringLiteral("ZZZ"));
        runRebuild(rebuild);
        EXPECT_EQ(view.placedRows, QStringList{"HOUSE"});
        EXPECT_EQ(view.unusedRows, QStringList{"ZZZ"});
        EXPECT_EQ(Globals.totalwords + Globals.ucnt, 2);
        EXPECT_EQ(Globals.wcnt, 3);
        EXPECT_EQ(Globals.words(2), QStringLiteral("SHORTHOUSES"));
    }
}

// XYZ has nothing to cross until AMMX is placed; the retry then places it at once, with the
// clue of its own entry, and the final lists and captions count it as placed.
TEST_F(Regenerate, WordPlacedLaterLetsAnUnusedWordCrossIt)
{
    for (const Rebuild &rebuild : kRebuilds) {
        SCOPED_TRACE(rebuild.name);
        resetGenerator();
        Globals.startpos = 2;
        enterWord(QStringLiteral("ABC"), QStringLiteral("abc"));
        enterWord(QStringLiteral("XYZ"), QStringLiteral("xyz"));
        enterWord(QStringLiteral("AMMX"), QStringLiteral("ammx"));
        runRebuild(rebuild);
        EXPECT_EQ(view.placedRows, (QStringList{"ABC", "AMMX", "XYZ"}));
        EXPECT_EQ(Globals.ucnt, 0);
        EXPECT_EQ(view.unusedRows.size(), 0);
        EXPECT_EQ(Globals.clist(3), QStringLiteral("xyz"));
        EXPECT_EQ(Globals.listx(3), 12);
        EXPECT_EQ(Globals.listy(3), 13);
        EXPECT_EQ(view.placedCaption, QStringLiteral("Current (3)"));
        EXPECT_EQ(view.unusedCaption, QStringLiteral("Unused (0)"));
        expectGridConsistent();
    }
}

TEST_F(Regenerate, LowerCaseListsStillFindTheirCrossings)
{
    for (const Rebuild &rebuild : kRebuilds) {
        SCOPED_TRACE(rebuild.name);
        resetGenerator();
        Globals.lettercase = 0;
        Globals.startpos = 2;
        enterWord(QStringLiteral("HOUSE"));
        enterWord(QStringLiteral("SHOE"));
        enterWord(QStringLiteral("TOE"));
        enterWord(QStringLiteral("JAB"));
        runRebuild(rebuild);
        EXPECT_EQ(view.placedRows, (QStringList{"house", "shoe", "toe"}));
        EXPECT_EQ(view.unusedRows, QStringList{"jab"});
        EXPECT_EQ(Globals.letter(11, 10), QStringLiteral("H")); // the grid keeps the entered case
        expectGridConsistent();
    }
}

// Inside a shape the general rebuild lays the first word across, ending by column xzone - 3 and
// above the last row; the rebuild after an import draws either direction, wholly in the shape.
TEST_F(Regenerate, FirstWordInAShapeLiesInsideIt)
{
    for (const Rebuild &rebuild : kRebuilds) {
        for (int seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE(testing::Message() << rebuild.name << " seed " << seed);
            resetGenerator();
            platform::Random::seed(seed);
            applyRectangleShape(3, 2, 22, 17);
            enterWord(QStringLiteral("PLANETS"));
            enterWord(QStringLiteral("SATURN"));
            runRebuild(rebuild);
            ASSERT_GE(Globals.totalwords, 1);
            const int length = 7;
            const bool down = Globals.listd(1) == 1;
            if (rebuild.run == &maker::GlobalsModule::resetwords) {
                EXPECT_FALSE(down);
                EXPECT_LE(Globals.listx(1) + length - 1, Globals.xzone - 3);
                EXPECT_LT(Globals.listy(1), Globals.yzone);
            }
            for (int k = 0; k < length; ++k)
                EXPECT_EQ(Globals.grid(down ? Globals.listx(1) : Globals.listx(1) + k,
                                       down ? Globals.listy(1) + k : Globals.listy(1)),
                          2);
            // The clearing took the cut-out marks away; the cell states stay.
            EXPECT_TRUE(Globals.letter(1, 1).isEmpty());
            EXPECT_EQ(Globals.grid(1, 1), 1);
            expectGridConsistent();
        }
    }
}

// A shape with no run long enough for the first word: the start draws end at once, the word is
// left out and the other words wait as unused.
TEST_F(Regenerate, ShapeWithoutRoomForTheFirstWordLeavesItOut)
{
    for (const Rebuild &rebuild : kRebuilds) {
        SCOPED_TRACE(rebuild.name);
        resetGenerator();
        platform::Random::seed(3);
        applyRectangleShape(5, 5, 8, 8); // 4 x 4 cells
        enterWord(QStringLiteral("PLANET"));
        enterWord(QStringLiteral("SUN"));
        runRebuild(rebuild);
        EXPECT_EQ(Globals.totalwords, 0);
        EXPECT_EQ(view.unusedRows, QStringList{"SUN"});
        EXPECT_TRUE(dialogs.messages().empty());
    }
}

TEST_F(Regenerate, ClearWordsKeepsCellStatesOnlyForTheCrossword)
{
    for (PuzzleKind worksheet : {PuzzleKind::Crossword, PuzzleKind::Clueless}) {
        SCOPED_TRACE(formats::storedNumber(worksheet));
        resetGenerator();
        Globals.worksheet = worksheet;
        applyRectangleShape(2, 2, 20, 15);
        Globals.grid(0, 0) = 1;
        placeWord(QStringLiteral("HOUSE"), 3, 3, 2, QStringLiteral("home"));
        Globals.ucnt = 1;
        Globals.ulist(1) = QStringLiteral("ZZZ");
        view.unusedRows << QStringLiteral("ZZZ");

        Globals.ClearWords();

        for (int x = 0; x <= 25; ++x)
            for (int y = 0; y <= 20; ++y)
                ASSERT_TRUE(Globals.letter(x, y).isEmpty()) << x << "," << y;
        EXPECT_EQ(Globals.grid(1, 1), worksheet == PuzzleKind::Crossword ? 1 : 0);
        EXPECT_EQ(Globals.grid(5, 5), worksheet == PuzzleKind::Crossword ? 2 : 0);
        EXPECT_EQ(Globals.grid(0, 0), worksheet == PuzzleKind::Crossword ? 1 : 0);
        EXPECT_EQ(Globals.ucnt, 0);
        EXPECT_TRUE(Globals.ulist(1).isEmpty());
        EXPECT_TRUE(Globals.list(1).isEmpty());
        EXPECT_TRUE(Globals.clist(1).isEmpty());
        EXPECT_EQ(Globals.listx(1), 0);
        EXPECT_EQ(view.unusedRows.size(), 0);
        // The count and the placed list box are left to the caller.
        EXPECT_EQ(Globals.totalwords, 1);
        EXPECT_EQ(view.placedRows.size(), 1);
    }
}

TEST_F(Regenerate, ResetgridLaysOutTheCells)
{
    struct Cell
    {
        int column, row, x, y;
    };
    const struct
    {
        int xzone, yzone;
        double scalex, scaley;
        std::vector<Cell> cells;
    } cases[] = {
        {15, 10, 1.0, 1.0, {{1, 1, 100, 105}, {15, 10, 380, 285}, {2, 3, 120, 145}}},
        {25, 20, 1.5, 1.5, {{1, 1, 0, 5}, {2, 2, 30, 35}, {25, 20, 720, 575}}},
        // Each step drops the fraction of the sum: a pitch of 19.9 advances 19 pixels.
        {25, 20, 0.995, 1.0, {{1, 1, 0, 5}, {2, 1, 19, 5}, {25, 20, 456, 385}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.xzone << "x" << c.yzone << " scale " << c.scalex << "/" << c.scaley);
        resetGenerator();
        Globals.xzone = c.xzone;
        Globals.yzone = c.yzone;
        Globals.scalex = c.scalex;
        Globals.scaley = c.scaley;
        Globals.resetgrid();
        for (const Cell &cell : c.cells) {
            EXPECT_EQ(Globals.gridx(cell.column, cell.row), cell.x) << cell.column << "," << cell.row;
            EXPECT_EQ(Globals.gridy(cell.column, cell.row), cell.y) << cell.column << "," << cell.row;
        }
    }
}

// The walk ends at the pixel limit or at the grid's last cell, whichever comes first: with a
// scale just below 1 the pixel limit alone would let a 26th column in.
TEST_F(Regenerate, ResetgridStopsAtThePixelLimitAndAtTheLastCell)
{
    Globals.gridx.fill(-1);
    Globals.gridy.fill(-1);
    Globals.scalex = 0.5;
    Globals.scaley = 0.5;
    Globals.resetgrid();
    EXPECT_EQ(Globals.gridy(1, 19), 5 + 18 * 10);
    EXPECT_EQ(Globals.gridy(1, 20), -1); // the limit is 192.5; row 20 would start at 195
    EXPECT_EQ(Globals.gridx(25, 1), 240);

    for (double scale : {0.99, 0.995, 0.999, 1.045}) {
        SCOPED_TRACE(scale);
        resetGenerator();
        Globals.scalex = scale;
        Globals.scaley = 1;
        EXPECT_NO_THROW(Globals.resetgrid());
        EXPECT_GT(Globals.gridx(25, 20), Globals.gridx(24, 20));
    }

    resetGenerator();
    Globals.gridx.fill(-1);
    Globals.scalex = 0;
    Globals.scaley = 0;
    Globals.resetgrid();
    EXPECT_EQ(Globals.gridx(1, 1), -1);
}

// A fault part-way through either rebuild gives back the puzzle as it stood before the
// rebuild, through the snapshot, shows that puzzle again and is reported with the rebuild's
// code.
TEST_F(Regenerate, FaultInARebuildRestoresThePuzzle)
{
    for (const Rebuild &rebuild : kRebuilds) {
        SCOPED_TRACE(rebuild.name);
        resetGenerator();
        dialogs.clear();
        Globals.startpos = 2;
        enterWord(QStringLiteral("HOUSE"), QStringLiteral("home"));
        enterWord(QStringLiteral("SHOE"), QStringLiteral("shoe"));
        enterWord(QStringLiteral("JAZZ"), QStringLiteral("music"));
        runRebuild(rebuild);
        ASSERT_EQ(Globals.totalwords, 2);
        ASSERT_EQ(Globals.ucnt, 1);
        const maker::GlobalsModule before = Globals;
        const QStringList placedRows = view.placedRows;

        // A different list that breaks off after moving the words around: TOE first, then a
        // fault.
        Globals.cansave = false;
        Globals.words(1) = QStringLiteral("TOE");
        Globals.words(2) = QStringLiteral("OPERA");
        Globals.words(3) = QStringLiteral("QUIZ");
        Globals.words.redim(3);
        Globals.wcnt = 4;
        runRebuild(rebuild);

        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("Puzzle Error"));
        EXPECT_EQ(dialogs.messages()[0].explanation,
                  QStringLiteral("There has been a problem trying to place the words in the puzzle. "
                                 "Try clicking the REGENERATE button.")
                      + (rebuild.run == &maker::GlobalsModule::resetwords ? QStringLiteral("(1)")
                                                                           : QStringLiteral("(2)")));
        EXPECT_EQ(Globals.totalwords, before.totalwords);
        EXPECT_EQ(Globals.ucnt, before.ucnt);
        for (int i = 0; i <= 200; ++i) {
            ASSERT_EQ(Globals.list(i), before.list(i)) << i;
            ASSERT_EQ(Globals.listd(i), before.listd(i)) << i;
            ASSERT_EQ(Globals.listx(i), before.listx(i)) << i;
            ASSERT_EQ(Globals.listy(i), before.listy(i)) << i;
            ASSERT_EQ(Globals.clist(i), before.clist(i)) << i;
            ASSERT_EQ(Globals.ulist(i), before.ulist(i)) << i;
        }
        for (int x = 0; x <= 25; ++x)
            for (int y = 0; y <= 20; ++y)
                ASSERT_EQ(Globals.letter(x, y), before.letter(x, y)) << x << "," << y;
        EXPECT_EQ(view.placedRows, placedRows);
        EXPECT_EQ(view.unusedRows, QStringList{"JAZZ"});
        EXPECT_EQ(view.placedCaption, QStringLiteral("Current (2)"));
        EXPECT_EQ(view.unusedCaption, QStringLiteral("Unused (1)"));
        EXPECT_FALSE(Globals.cansave);
        EXPECT_EQ(Globals.words(1), QStringLiteral("TOE")); // the entered list stays as imported
    }
}

// A fault inside one word's crossing search is reported with its own code and the rebuild goes
// on with the next word; a word beyond the unused list's last entry is never written.
TEST_F(Regenerate, FaultInOneWordsSearchIsReportedAndTheRebuildGoesOn)
{
    Globals.startpos = 2;
    Globals.ulist.redim(2);
    for (const char *word : {"HOUSE", "ZZZ", "QQQ", "JJJ", "KKK"})
        enterWord(QString::fromLatin1(word));
    Globals.resetwords2();
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_TRUE(dialogs.messages()[0].explanation.endsWith(QStringLiteral("REGENERATE button.(4)")));
    EXPECT_EQ(Globals.ucnt, 2);
    EXPECT_EQ(view.placedRows, QStringList{"HOUSE"});
    EXPECT_EQ(view.unusedRows, (QStringList{"ZZZ", "QQQ"}));
    EXPECT_EQ(view.unusedCaption, QStringLiteral("Unused (2)"));
    EXPECT_TRUE(Globals.cansave);
}

// A word whose capitals the documents cannot hold, or that grow into two letters (the fi
// ligature's FI), keeps one letter per letter: the placed word fits the grid its letters fill.
TEST_F(Regenerate, PlacedWordsKeepOneLetterPerLetterInBothCases)
{
    const QString ligatures = QString(3, QChar(0xFB01));
    const QString piWord = QStringLiteral("ab") + QChar(0x03C0);
    for (const int lettercase : {1, 0}) {
        for (const Rebuild &rebuild : kRebuilds) {
            SCOPED_TRACE(testing::Message() << rebuild.name << " lettercase " << lettercase);
            resetGenerator();
            Globals.lettercase = lettercase;
            Globals.xzone = 5;
            Globals.yzone = 5;
            for (const QString &word : {ligatures, piWord}) {
                ++Globals.wcnt;
                Globals.words(Globals.wcnt) = word;
            }
            runRebuild(rebuild);
            ASSERT_GE(Globals.totalwords, 1);
            for (int i = 1; i <= Globals.totalwords; ++i)
                EXPECT_EQ(Globals.list(i).size(), 3);
            EXPECT_EQ(Globals.list(1), ligatures);
            expectGridConsistent();
        }
    }
}
