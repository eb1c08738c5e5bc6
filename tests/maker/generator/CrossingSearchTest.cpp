// The crossing search finds every candidate in its order, also where the placed words' list
// entries are long or their recorded starts lie far off the grid (a damaged document), where
// the new word is longer than any grid, and where two different letters look alike to a quick
// pre-test.

#include "GeneratorFixture.h"

#include "maker/generator/PlacementSupport.h"
#include "maker/model/Globals.h"

#include <QRect>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <random>
#include <tuple>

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

namespace {

// The search as its order says, testing every candidate with the public fit test: placed words
// from the newest back, the new word's letters from first to last, each letter's occurrences in
// the placed word in order.
std::optional<maker::placement::Crossing> searchEveryCandidate()
{
    auto &g = Globals;
    const QString word = g.currword;
    for (int placed = g.totalwords; placed >= 1; --placed) {
        const QString crossed = g.list(placed);
        for (int n = 1; n <= word.size(); ++n) {
            for (int p = 1; p <= crossed.size(); ++p) {
                if (maker::letterCode(word.at(n - 1)) != maker::letterCode(crossed.at(p - 1)))
                    continue;
                const bool across = g.listd(placed) == 1;
                const maker::placement::Crossing c =
                    across ? maker::placement::Crossing{placed, p, n, g.listx(placed) - (n - 1), g.listy(placed) + (p - 1), 2}
                           : maker::placement::Crossing{placed, p, n, g.listx(placed) + (p - 1), g.listy(placed) - (n - 1), 1};
                if (c.x < 1 || c.x > g.xzone || c.y < 1 || c.y > g.yzone)
                    continue;
                g.pdir = c.dir;
                g.checkfit(c.x, c.y);
                if (g.check == 1)
                    return c;
            }
        }
    }
    return std::nullopt;
}

struct SearchOutcome
{
    std::optional<maker::placement::Crossing> found;
    int pdir;
    int check;
    int section;

    bool operator==(const SearchOutcome &o) const
    {
        return found.has_value() == o.found.has_value() && pdir == o.pdir && check == o.check && section == o.section
               && (!found
                   || std::tie(found->placed, found->p, found->n, found->x, found->y, found->dir)
                          == std::tie(o.found->placed, o.found->p, o.found->n, o.found->x, o.found->y, o.found->dir));
    }
};

std::ostream &operator<<(std::ostream &out, const SearchOutcome &o)
{
    out << "pdir " << o.pdir << " check " << o.check << " section " << o.section;
    if (o.found)
        out << " found " << o.found->placed << "/" << o.found->p << "/" << o.found->n << " at " << o.found->x << ","
            << o.found->y << " dir " << o.found->dir;
    return out;
}

SearchOutcome outcome(const std::optional<maker::placement::Crossing> &found)
{
    return {found, Globals.pdir, Globals.check, Globals.section};
}

} // namespace

// The searches remember what they refused and test again only what a change can have made fit:
// whatever changes between them (placements, letters written or erased, placed words moved or
// taken out, the grid's size and shape), they find what testing every candidate finds, and
// leave pdir, check and section as it leaves them.
TEST_F(GeneratorTest, RememberingSearchesFindWhatTestingEveryCandidateFinds)
{
    const QStringList pool = {"CAT", "TREE", "ACORN", "OTTER", "RAVEN", "NOTE", "TEA", "EAR", "ARENA",
                              "CANOE", "OCEAN", "STONE", "TONE", "ONSET", "RATE", "TEAR", "ERA", "ANT",
                              "ASTERN", "CORNET", "NECTAR", "SCARE", "TRACE", "CRATE", "RECAST", "ROAST",
                              "TOAST", "COAST", "ASCENT", "STANCE", "ENACT", "OCTANE", "TENOR", "ATONE",
                              "CARTON", "CANTOR", "CONTRAST", "ESCORT", "SECTOR", "CORSET", "NOTARISE"};
    int compared = 0;
    int placedTotal = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        resetGenerator();
        std::mt19937 rng(seed);
        auto draw = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        Globals.xzone = 12 + draw(14);
        Globals.yzone = 10 + draw(11);
        placeWord(pool.at(draw(pool.size())), 3, 2 + draw(4), 2);
        // A few words searched again and again, as the waiting words are.
        QStringList words;
        for (int k = 0; k < 8; ++k)
            words << pool.at(draw(pool.size()));
        QRect block;
        bool blockCut = false;
        maker::placement::SearchSession session(Globals);
        maker::placement::CrossingSearches searches(Globals);
        // Searches the word through the searches of a retry pass or on its own and compares.
        auto search = [&](int step) {
            const bool inPass = draw(3) > 0;
            const SearchOutcome remembering = outcome(inPass ? searches.find() : maker::placement::findCrossing(Globals));
            const SearchOutcome everyCandidate = outcome(searchEveryCandidate());
            EXPECT_EQ(remembering, everyCandidate) << "step " << step << " word " << Globals.currword.toStdString();
            ++compared;
            return remembering.found;
        };
        for (int step = 0; step < 100 && !HasFailure(); ++step) {
            // A word searched, then searched again after a change that may let it fit where it
            // was refused, or refuse it where it fitted.
            Globals.currword = words.at(draw(words.size()));
            const std::optional<maker::placement::Crossing> found = search(step);
            const int action = draw(10);
            if (action <= 1 && found && Globals.totalwords < 60) {
                maker::placement::appendPlaced(Globals, Globals.currword, found->x, found->y, found->dir, QString());
                ++placedTotal;
            } else if (action >= 6 && action <= 8) {
                // Letters erased around a placed word, or a letter written anywhere.
                if (draw(2) && Globals.totalwords > 0) {
                    const int a = 1 + draw(Globals.totalwords);
                    for (int k = 0; k < 6; ++k) {
                        const int x = Globals.listx(a) + draw(5) - 2;
                        const int y = Globals.listy(a) + draw(5) - 2;
                        if (x >= 0 && y >= 0 && x <= 25 && y <= 20)
                            Globals.setLetter(x, y, QString());
                    }
                } else {
                    Globals.setLetter(1 + draw(Globals.xzone), 1 + draw(Globals.yzone), QString(QChar(u'A' + draw(26))));
                }
            } else if (action == 2 && Globals.totalwords > 1) {
                // A placed word taken out of the lists, its letters left or erased.
                const int a = 1 + draw(Globals.totalwords);
                const QString word = Globals.list(a);
                if (draw(2)) {
                    for (int k = 0; k < word.size(); ++k) {
                        const int x = Globals.listd(a) == 1 ? Globals.listx(a) : Globals.listx(a) + k;
                        const int y = Globals.listd(a) == 1 ? Globals.listy(a) + k : Globals.listy(a);
                        if (x >= 0 && y >= 0 && x <= 25 && y <= 20)
                            Globals.setLetter(x, y, QString());
                    }
                }
                for (int i = a; i < Globals.totalwords; ++i) {
                    Globals.list(i) = Globals.list(i + 1);
                    Globals.listd(i) = Globals.listd(i + 1);
                    Globals.listx(i) = Globals.listx(i + 1);
                    Globals.listy(i) = Globals.listy(i + 1);
                }
                --Globals.totalwords;
            } else if (action == 3 && Globals.totalwords > 0) {
                // A placed word's recorded start moved, its letters staying where they are.
                const int a = 1 + draw(Globals.totalwords);
                Globals.listx(a) += draw(3) - 1;
                Globals.listy(a) += draw(3) - 1;
            } else if (action == 4) {
                // The grid made smaller or larger within the arrays.
                Globals.xzone = std::max(5, std::min(25, Globals.xzone + draw(5) - 2));
                Globals.yzone = std::max(5, std::min(20, Globals.yzone + draw(5) - 2));
            } else if (action == 5) {
                // A shape applied; a block of cells around a placed word cut out of it, or the
                // block cut last put back; or the shape taken off.
                if (Globals.applyshape != 1) {
                    Globals.applyshape = 1;
                    for (int x = 1; x <= 25; ++x) {
                        for (int y = 1; y <= 20; ++y)
                            Globals.grid(x, y) = 2;
                    }
                }
                if (!blockCut && Globals.totalwords > 0) {
                    const int a = 1 + draw(Globals.totalwords);
                    block = QRect(Globals.listx(a) - 3 + draw(5), Globals.listy(a) - 3 + draw(5), 2 + draw(5), 2 + draw(5));
                }
                blockCut = !blockCut;
                for (int x = std::max(1, block.left()); x <= std::min(25, block.right()); ++x) {
                    for (int y = std::max(1, block.top()); y <= std::min(20, block.bottom()); ++y)
                        Globals.grid(x, y) = blockCut ? 1 : 2;
                }
                if (draw(8) == 0)
                    Globals.applyshape = 0;
            }
            // The caller reports every change, as a retry pass reports its placements.
            if (action != 9)
                searches.placed();
            search(step);
        }
    }
    EXPECT_GT(compared, 5000);
    EXPECT_GT(placedTotal, 200);
}
