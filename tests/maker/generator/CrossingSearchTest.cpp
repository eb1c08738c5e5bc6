// The crossing search finds every candidate in its order, also where the placed words' list
// entries are long or their recorded starts lie far off the grid (a damaged document), where
// the new word is longer than any grid, and where two different letters look alike to a quick
// pre-test.

#include "GeneratorFixture.h"

#include "maker/model/Globals.h"

#include <gtest/gtest.h>

using maker::Globals;
using namespace generatortest;

namespace {

// A placed-word entry as a document may leave it: only the list, not the grid.
void recordPlaced(const QString &entry, int dir, int x, int y)
{
    auto &g = Globals;
    ++g.totalwords;
    g.list(g.totalwords) = entry;
    g.listd(g.totalwords) = dir;
    g.listx(g.totalwords) = x;
    g.listy(g.totalwords) = y;
}

TEST_F(GeneratorTest, SearchReachesLateLettersOfALongPlacedEntry)
{
    // The A is letter 46 of the entry; the entry's recorded start puts it at column 5.
    recordPlaced(QString(45, u'B') + QStringLiteral("ABB"), 2, -40, 5);
    Globals.currword = QStringLiteral("CAT");
    Globals.Searchwords(1);

    ASSERT_EQ(Globals.totalwords, 2);
    EXPECT_EQ(Globals.listd(2), 1);
    EXPECT_EQ(Globals.listx(2), 5);
    EXPECT_EQ(Globals.listy(2), 4);
    EXPECT_EQ(Globals.relnum, 1);
    EXPECT_EQ(Globals.reolet, 47);
    EXPECT_EQ(Globals.renlet, 2);
}

TEST_F(GeneratorTest, SearchTriesLateLettersOfALongNewWord)
{
    // Only letter 70 of the new word, the Q, crosses; both of its candidates lie in the grid and
    // are refused by the edge rule, the second one last.
    recordPlaced(QStringLiteral("QQ"), 1, 80, 3);
    Globals.currword = QString(69, u'Z') + QStringLiteral("Q");
    Globals.pdir = 1;
    Globals.section = 0;
    Globals.Searchwords(1);

    EXPECT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(Globals.ucnt, 1);
    EXPECT_EQ(Globals.check, 0);
    EXPECT_EQ(Globals.pdir, 2);
    EXPECT_EQ(Globals.section, 2);
}

TEST_F(GeneratorTest, LettersThatOnlyLookAlikeDoNotCross)
{
    // Á and A are different letters; Á and á are the same.
    placeWord(QStringLiteral("BAN"), 5, 5, 2);
    Globals.currword = QStringLiteral("CÁT");
    Globals.Searchwords(1);
    EXPECT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(Globals.ucnt, 1);

    placeWord(QStringLiteral("bán"), 5, 10, 2);
    Globals.currword = QStringLiteral("CÁT");
    Globals.Searchwords(2);
    ASSERT_EQ(Globals.totalwords, 3);
    EXPECT_EQ(Globals.listx(3), 6);
    EXPECT_EQ(Globals.listy(3), 9);
}

} // namespace
