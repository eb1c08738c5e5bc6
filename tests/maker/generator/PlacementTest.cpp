// Placing words: at a chosen cell, the typed word's first-word positions and the crossing
// search, with the editor view's lists and captions.

#include "GeneratorFixture.h"

#include <functional>
#include <vector>

using maker::Globals;
using namespace generatortest;

namespace {

const QString kWordEntryError = QStringLiteral("Word Entry Error");

QString letters(int x, int y, int length, int dir)
{
    QString out;
    for (int k = 0; k < length; ++k)
        out += Globals.letter(dir == 1 ? x : x + k, dir == 1 ? y + k : y);
    return out;
}

// Fills cells (x0..x1, y0..y1) as the applied shape and cuts out every other cell.
void applyShape(int x0, int y0, int x1, int y1)
{
    Globals.applyshape = 1;
    for (int x = 1; x <= 25; ++x) {
        for (int y = 1; y <= 20; ++y) {
            const bool inside = x >= x0 && x <= x1 && y >= y0 && y <= y1;
            Globals.grid(x, y) = inside ? 2 : 1;
            Globals.letter(x, y) = inside ? QString() : QStringLiteral("~");
        }
    }
}

// Types word as the word-entry field does: entered, then placed.
void type(const QString &word, const QString &clue = QString())
{
    enterWord(word, clue);
    Globals.currentclue = clue;
    Globals.usearch = 0;
    Globals.Setwords();
}

struct StartCase
{
    int startpos;
    int xzone;
    int yzone;
    QString word;
    int dir;
    int x;
    int y;
};

class FirstWordPosition : public GeneratorTest, public ::testing::WithParamInterface<StartCase>
{
};

TEST_P(FirstWordPosition, FixedStartCells)
{
    const StartCase &c = GetParam();
    Globals.startpos = c.startpos;
    Globals.xzone = c.xzone;
    Globals.yzone = c.yzone;

    type(c.word);

    ASSERT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(Globals.listd(1), c.dir);
    EXPECT_EQ(Globals.listx(1), c.x);
    EXPECT_EQ(Globals.listy(1), c.y);
    EXPECT_EQ(letters(c.x, c.y, c.word.length(), c.dir), c.word);
    EXPECT_TRUE(dialogs.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, FirstWordPosition,
                         ::testing::Values(StartCase{1, 25, 20, "HELLO", 1, 13, 8},  // rows 8..12
                                           StartCase{1, 20, 20, "HELLO", 1, 10, 8},
                                           StartCase{1, 25, 15, "HELLO", 1, 13, 6},
                                           StartCase{2, 25, 20, "HELLO", 2, 11, 10},
                                           StartCase{2, 25, 15, "HELLO", 2, 11, 8},
                                           StartCase{2, 10, 5, "ABCDEFGHIJ", 2, 1, 3}));

TEST_F(GeneratorTest, RandomFirstWordFollowsTheDrawsDirectionColumnRow)
{
    Globals.startpos = 0;
    // Down (0.0 -> 1), column int(0.5 * 25) + 1 = 13, row: a 20-letter word on 20 rows has
    // the range 1..0, which gives row 1 whatever the draw.
    platform::ScriptedRandom random({0.0, 0.5, 0.9});
    type(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    ASSERT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(Globals.listd(1), 1);
    EXPECT_EQ(Globals.listx(1), 13);
    EXPECT_EQ(Globals.listy(1), 1);
    EXPECT_EQ(Globals.letter(13, 20), QStringLiteral("T"));
}

TEST_F(GeneratorTest, RandomShortDownWordNeverReachesTheLastRow)
{
    Globals.startpos = 0;
    platform::ScriptedRandom random({0.0, 0.0, 0.999});
    type(QStringLiteral("HELLO"));
    ASSERT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(Globals.listy(1), 15); // rows 15..19
    EXPECT_TRUE(Globals.letter(1, 20).isEmpty());
}

// In shape mode each random try that lands beside a cut-out cell is refused with the
// placement message, and the next try goes on.
TEST_F(GeneratorTest, ShapeFirstWordRetriesAfterTriesBesideCutOuts)
{
    applyShape(5, 5, 20, 10);
    // Try 1: down (0.0), column 5 (0.17 * 25), row 5 (0.25 * 17): under a cut-out cell.
    // Try 2: across (0.6), column 6 (0.24 * 22), row 6 (0.27 * 20): inside, clear of the edge.
    platform::ScriptedRandom random({0.0, 0.17, 0.25, 0.6, 0.24, 0.27});
    type(QStringLiteral("CAT"));

    ASSERT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(Globals.listd(1), 2);
    EXPECT_EQ(Globals.listx(1), 6);
    EXPECT_EQ(Globals.listy(1), 6);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].message, kWordEntryError);
    EXPECT_EQ(dialogs.beeps(), 1);
    expectGridConsistent();
}

// The first-word tries end: with no room anywhere, or a fixed start that is refused, the word
// is left out and the user is told once.
TEST_F(GeneratorTest, FirstWordWithNoPlaceEndsAndIsLeftOut)
{
    struct Case
    {
        const char *name;
        std::function<void()> setup;
    };
    const std::vector<Case> cases = {
        {"shape too small for the word", [] { applyShape(5, 5, 6, 6); }},
        {"shape cells outside the drawn ranges", [] { applyShape(25, 20, 25, 20); }},
        {"fixed start blocked", [] {
             Globals.startpos = 1;
             Globals.letter(13, 8) = QStringLiteral("X"); // above the start (13, 9)
         }},
        {"random starts all blocked", [] {
             Globals.startpos = 0;
             Globals.xzone = 5;
             Globals.yzone = 5;
             for (int x = 1; x <= 5; ++x)
                 Globals.letter(x, 3) = QStringLiteral("X");
             for (int y = 1; y <= 5; ++y)
                 Globals.letter(3, y) = QStringLiteral("X");
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        resetGenerator();
        dialogs.clear();
        c.setup();
        type(QStringLiteral("CAT"));
        EXPECT_EQ(Globals.totalwords, 0);
        EXPECT_EQ(Globals.check, 0);
        EXPECT_EQ(Globals.ucnt, 0);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].message, kWordEntryError);
        EXPECT_EQ(view.placedRows, QStringList());
    }
}

// With nothing placed and several words entered, the newest word becomes the first word.
TEST_F(GeneratorTest, NewestWordBecomesFirstWordWhenNothingIsPlaced)
{
    enterWord(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")); // a first word that never fit
    type(QStringLiteral("HELLO"), QStringLiteral("greeting"));
    ASSERT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(Globals.list(1), QStringLiteral("HELLO"));
    EXPECT_EQ(Globals.clist(1), QStringLiteral("greeting"));
}

TEST_F(GeneratorTest, TrywordPlacesAndShowsTheWord)
{
    Globals.currword = QStringLiteral("HELLO");
    Globals.currentclue = QStringLiteral("greeting");
    Globals.pdir = 2;
    Globals.manualmode = 1;
    Globals.lettercase = 0;

    Globals.Tryword(3, 4);

    EXPECT_EQ(Globals.check, 1);
    EXPECT_EQ(Globals.manualmode, 0);
    ASSERT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(Globals.list(1), QStringLiteral("hello"));
    EXPECT_EQ(Globals.clist(1), QStringLiteral("greeting"));
    EXPECT_EQ(letters(3, 4, 5, 2), QStringLiteral("HELLO")); // the grid keeps the word's case
    EXPECT_EQ(view.placedRows, QStringList{"hello"});
    EXPECT_EQ(view.placedCaption, QStringLiteral("Current (1)"));
}

TEST_F(GeneratorTest, TrywordRefusals)
{
    Globals.currword = QStringLiteral("HELLO");

    // Past the bottom edge, or from row 0: silent.
    Globals.pdir = 1;
    Globals.Tryword(3, 17);
    EXPECT_EQ(Globals.check, 0);
    Globals.Tryword(3, 0);
    EXPECT_EQ(Globals.check, 0);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.beeps(), 0);

    // A word one letter longer than the grid is refused like a too-long word, never written
    // from row 0.
    Globals.currword = QStringLiteral("ABCDEFGHIJKLMNOPQRSTU");
    Globals.Tryword(5, 0);
    EXPECT_EQ(Globals.check, 0);
    EXPECT_TRUE(Globals.letter(5, 0).isEmpty());

    // Breaking a fit rule: beep and message.
    Globals.currword = QStringLiteral("HELLO");
    Globals.letter(3, 2) = QStringLiteral("X");
    Globals.Tryword(3, 3);
    EXPECT_EQ(Globals.check, 0);
    EXPECT_EQ(dialogs.beeps(), 1);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].message, kWordEntryError);
    EXPECT_EQ(dialogs.messages()[0].explanation,
              QStringLiteral("The Word will not fit in the chosen location! Try again."));

    // In shape mode a cell past the grid arrays counts as outside the shape.
    applyShape(1, 1, 25, 20);
    Globals.pdir = 2;
    Globals.Tryword(23, 5);
    EXPECT_EQ(Globals.check, 0);
    EXPECT_EQ(Globals.totalwords, 0);
}

// A 201st placed word is never written: the placement reports it and leaves everything as it
// was.
TEST_F(GeneratorTest, FullPlacedListIsReportedNotOverrun)
{
    Globals.totalwords = 200;
    Globals.currword = QStringLiteral("HELLO");
    Globals.pdir = 2;
    Globals.Tryword(3, 4);
    EXPECT_EQ(Globals.check, 0);
    EXPECT_EQ(Globals.totalwords, 200);
    EXPECT_TRUE(Globals.letter(3, 4).isEmpty());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("Puzzle Error"));
    EXPECT_EQ(dialogs.messages()[0].explanation,
              QStringLiteral("There has been a problem trying to place the words in the puzzle. Try clicking the "
                             "REGENERATE button.(6)"));
}

TEST_F(GeneratorTest, FullUnusedListIsReportedByTheSearch)
{
    placeWord(QStringLiteral("CAT"), 5, 5, 2);
    Globals.ucnt = 200;
    Globals.currword = QStringLiteral("DOG");
    Globals.Searchwords(1);
    EXPECT_EQ(Globals.check, 0);
    EXPECT_EQ(Globals.ucnt, 200);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].explanation,
              QStringLiteral("There has been a problem trying to place the words in the puzzle. Try clicking the "
                             "REGENERATE button.(QZ Code 3)"));
}

// TEA after CAT across from (5, 5): the T of TEA (its first letter) on the T of CAT.
TEST_F(GeneratorTest, CrossingSearchTakesTheFirstCandidateInOrder)
{
    placeWord(QStringLiteral("CAT"), 5, 5, 2);
    enterWord(QStringLiteral("CAT"));
    type(QStringLiteral("TEA"), QStringLiteral("drink"));

    ASSERT_EQ(Globals.totalwords, 2);
    EXPECT_EQ(Globals.listd(2), 1);
    EXPECT_EQ(Globals.listx(2), 7);
    EXPECT_EQ(Globals.listy(2), 5);
    EXPECT_EQ(Globals.clist(2), QStringLiteral("drink"));
    EXPECT_EQ(Globals.relnum, 1);
    EXPECT_EQ(Globals.reolet, 4);
    EXPECT_EQ(Globals.renlet, 1);
    EXPECT_EQ(Globals.check, 1);
    expectGridConsistent();
}

// The newest placed word is tried first; within it the word's letters from first to last, and
// each letter at its first occurrence first.
TEST_F(GeneratorTest, CrossingSearchOrder)
{
    // Older word HOOP down from (3, 3), newest word SOON across from (10, 10). MOON's first
    // letter is in neither; its O (letter 2) is found in SOON at position 2 first.
    placeWord(QStringLiteral("HOOP"), 3, 3, 1);
    placeWord(QStringLiteral("SOON"), 10, 10, 2);
    Globals.currword = QStringLiteral("MOON");
    Globals.Searchwords(3);

    ASSERT_EQ(Globals.totalwords, 3);
    EXPECT_EQ(Globals.listd(3), 1);
    EXPECT_EQ(Globals.listx(3), 11);
    EXPECT_EQ(Globals.listy(3), 9);
    EXPECT_EQ(Globals.relnum, 2);
    EXPECT_EQ(Globals.reolet, 3);
    EXPECT_EQ(Globals.renlet, 2);
    expectGridConsistent();
}

TEST_F(GeneratorTest, CandidatesOffTheGridOrRefusedAreSkipped)
{
    // ASH across in row 1: the A of BAT would start BAT down in row 0, off the grid; its T
    // has no partner in ASH, so BAT goes unused.
    placeWord(QStringLiteral("ASH"), 5, 1, 2);
    Globals.currword = QStringLiteral("BAT");
    Globals.Searchwords(2);
    EXPECT_EQ(Globals.check, 0);
    EXPECT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(Globals.ucnt, 1);
    EXPECT_TRUE(Globals.letter(5, 0).isEmpty());
}

// The search alone shows the word at the unused list's selection and counts the rows the list
// shows, not the unused words; its callers fill the list from the unused words afterwards.
TEST_F(GeneratorTest, SearchShowsAnUnusedWordAtTheSelectionCountingTheRowsShown)
{
    placeWord(QStringLiteral("CAT"), 5, 5, 2);
    view.unusedRows = QStringList{"ELK", "MUD"};
    view.unusedSelection = 1;
    Globals.currword = QStringLiteral("DOG");
    Globals.Searchwords(2);
    EXPECT_EQ(Globals.ucnt, 1);
    EXPECT_EQ(view.unusedRows, (QStringList{"ELK", "DOG", "MUD"}));
    EXPECT_EQ(view.unusedCaption, QStringLiteral("Unused (3)"));

    view.unusedSelection = -1;
    Globals.currword = QStringLiteral("OWL");
    Globals.Searchwords(3);
    EXPECT_EQ(view.unusedRows, (QStringList{"ELK", "DOG", "MUD", "OWL"}));
    EXPECT_EQ(view.unusedCaption, QStringLiteral("Unused (4)"));
}

TEST_F(GeneratorTest, WordWithNoCrossingGoesToTheUnusedList)
{
    type(QStringLiteral("CAT"));
    Globals.search = 1;
    type(QStringLiteral("DOG"));

    EXPECT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(Globals.check, 0);
    EXPECT_EQ(Globals.search, 0);
    ASSERT_EQ(Globals.ucnt, 1);
    EXPECT_EQ(Globals.ulist(1), QStringLiteral("DOG"));
    EXPECT_EQ(view.unusedRows, QStringList{"DOG"});
    EXPECT_EQ(view.unusedCaption, QStringLiteral("Unused (1)"));
    EXPECT_EQ(view.placedCaption, QStringLiteral("Used (1)"));
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(GeneratorTest, TypedWordsUpdateTheView)
{
    Globals.lettercase = 0;
    type(QStringLiteral("CAT"));
    EXPECT_EQ(view.entryCleared, 0) << "the first word leaves the entry as it is";
    type(QStringLiteral("TEA"));

    EXPECT_EQ(view.placedRows, (QStringList{"cat", "tea"}));
    EXPECT_EQ(view.placedCaption, QStringLiteral("Used (2)"));
    EXPECT_EQ(view.entryCleared, 1);
    EXPECT_EQ(view.entryFocused, 2);
    // The grid keeps the typed upper-case letters.
    EXPECT_EQ(Globals.letter(Globals.listx(2), Globals.listy(2)), QStringLiteral("T"));
    expectGridConsistent();
}

TEST_F(GeneratorTest, BlankWordIsNeitherPlacedNorListed)
{
    placeWord(QStringLiteral("CAT"), 5, 5, 2);
    Globals.currword = QStringLiteral("   ");
    Globals.Searchwords(2);
    EXPECT_EQ(Globals.check, 0);
    EXPECT_EQ(Globals.ucnt, 0);
    EXPECT_TRUE(view.unusedRows.isEmpty());
}

} // namespace
