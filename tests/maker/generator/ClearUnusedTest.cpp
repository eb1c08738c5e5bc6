// Options > Clear Unused Words: the unused words leave the entered list with their clues.

#include "GeneratorFixture.h"

#include "maker/generator/GeneratorOps.h"
#include "maker/model/Globals.h"

#include <gtest/gtest.h>

using maker::GeneratorOps;
using maker::Globals;
using namespace generatortest;

namespace {

QStringList entered()
{
    QStringList out;
    for (int i = 1; i <= Globals.wcnt; ++i)
        out << Globals.words(i);
    return out;
}

class ClearUnused : public GeneratorTest
{
protected:
    // Entered words with the clue "<word> clue"; the unused words as the generator left them,
    // the first one selected.
    void setUp(const QStringList &entered, const QStringList &unused)
    {
        for (const QString &w : entered)
            enterWord(w, w + QStringLiteral(" clue"));
        for (const QString &u : unused) {
            ++Globals.ucnt;
            Globals.ulist(Globals.ucnt) = u;
            view.unusedRows << u;
        }
        view.unusedSelection = 0;
        Globals.upick = 1;
    }
};

} // namespace

TEST_F(ClearUnused, UnusedWordsLeaveTheListWithTheirClues)
{
    const struct
    {
        const char *name;
        QStringList entered;
        QStringList unused;
        QStringList remaining;
    } cases[] = {
        {"middle word", {"A", "B", "C"}, {"B"}, {"A", "C"}},
        {"last word", {"A", "B", "C"}, {"C"}, {"A", "B"}},
        {"lower-case unused word", {"HOUSE", "SHOE"}, {"house"}, {"SHOE"}},
        // The scan goes on after the word that moved into the freed place: of two equal
        // neighbours only the first goes, while two equal words apart both go.
        {"equal words apart", {"X", "A", "X", "B"}, {"X"}, {"A", "B"}},
        {"equal neighbours", {"A", "X", "X", "B"}, {"X"}, {"A", "X", "B"}},
        {"neighbours listed twice", {"A", "X", "X", "B"}, {"X", "X"}, {"A", "B"}},
        {"several unused", {"A", "B", "C", "D"}, {"D", "A"}, {"B", "C"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        resetGenerator();
        setUp(c.entered, c.unused);
        const int before = Globals.wcnt;
        GeneratorOps::deleteunused();
        EXPECT_EQ(entered(), c.remaining);
        EXPECT_EQ(Globals.wcnt, c.remaining.size());
        for (int i = 1; i <= Globals.wcnt; ++i)
            EXPECT_EQ(Globals.clues(i), Globals.words(i) + QStringLiteral(" clue")) << i;
        for (int i = Globals.wcnt + 1; i <= before; ++i) {
            EXPECT_TRUE(Globals.words(i).isEmpty()) << i;
            EXPECT_TRUE(Globals.clues(i).isEmpty()) << i;
        }
        EXPECT_EQ(Globals.ucnt, 0);
        EXPECT_EQ(Globals.upick, 0);
        EXPECT_TRUE(Globals.ulist(1).isEmpty());
        EXPECT_TRUE(view.unusedRows.isEmpty());
        EXPECT_EQ(view.unusedCaption, QStringLiteral("Unused (0)"));
    }
}

// An unused word that no longer stands in the entered list removes nothing and counts nothing.
TEST_F(ClearUnused, WordNotEnteredLeavesTheCountAlone)
{
    setUp({"A", "B"}, {"GONE"});
    GeneratorOps::deleteunused();
    EXPECT_EQ(entered(), (QStringList{"A", "B"}));
    EXPECT_EQ(Globals.wcnt, 2);
    EXPECT_EQ(Globals.ucnt, 0);
}

// The grid, the placed words and their tab stay as they are, placed copies of a removed word
// included, and the puzzle is not marked as changed.
TEST_F(ClearUnused, GridAndPlacedWordsAreUntouched)
{
    placeWord(QStringLiteral("HOUSE"), 3, 4, 2, QStringLiteral("home"));
    view.placedCaption = QStringLiteral("Current (1)");
    setUp({"HOUSE", "HOUSE", "JAZZ"}, {"HOUSE", "JAZZ"});
    GeneratorOps::deleteunused();
    EXPECT_EQ(entered(), (QStringList{"HOUSE"}));
    EXPECT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(Globals.list(1), QStringLiteral("HOUSE"));
    EXPECT_EQ(Globals.clist(1), QStringLiteral("home"));
    EXPECT_EQ(Globals.letter(3, 4), QStringLiteral("H"));
    EXPECT_EQ(view.placedRows, QStringList{"HOUSE"});
    EXPECT_EQ(view.placedCaption, QStringLiteral("Current (1)"));
    EXPECT_FALSE(Globals.gsavecrossword);
}

TEST_F(ClearUnused, NothingUnusedChangesNothing)
{
    setUp({"A", "B"}, {});
    view.unusedRows << QStringLiteral("shown");
    view.unusedCaption = QStringLiteral("Unused (7)");
    GeneratorOps::deleteunused();
    EXPECT_EQ(entered(), (QStringList{"A", "B"}));
    EXPECT_EQ(view.unusedRows, QStringList{"shown"});
    EXPECT_EQ(view.unusedCaption, QStringLiteral("Unused (7)"));
    EXPECT_EQ(Globals.upick, 1);
    EXPECT_EQ(view.entryFocused, 1);
}
