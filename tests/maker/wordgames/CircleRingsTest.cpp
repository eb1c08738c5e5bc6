// The circle's ring texts: one ring per row of the second grid, twenty characters each, word
// letters where they stand and fresh filler letters elsewhere, all in the sheet's one case.
#include "maker/model/Globals.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/Random.h"

#include "support/MakerTest.h"

#include <gtest/gtest.h>

#include <vector>

using maker::Globals;
using maker::WordGameSheets;

namespace {

// Every filler letter of one build: the filler grid is 26 columns by 21 rows.
constexpr std::size_t kFillerDraws = 26 * 21;

class CircleRingsTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        // PLANET round ring 2 from position 3, STRASSE spelt with its sharp s (a letter with no
        // capital of its own) round ring 3 from position 1; MOON across the rings at position 20.
        const QString planet = QStringLiteral("PLANET");
        for (int i = 0; i < planet.size(); ++i)
            Globals.fletter(3 + i, 2) = planet.mid(i, 1);
        const QString street = QStringLiteral("STRA\u00DFE");
        for (int i = 0; i < street.size(); ++i)
            Globals.fletter(1 + i, 3) = street.mid(i, 1);
        const QString moon = QStringLiteral("MOON");
        for (int i = 0; i < moon.size(); ++i)
            Globals.fletter(20, 1 + i) = moon.mid(i, 1);
    }

    // Builds the rings with every filler letter drawn as the given one.
    static void build(double fraction)
    {
        platform::ScriptedRandom script(std::vector<double>(kFillerDraws, fraction));
        WordGameSheets::Setcircle(Globals);
    }
};

} // namespace

TEST_F(CircleRingsTest, RingsAreTheGridsRowsWithFillerLettersInTheSheetsCase)
{
    struct Case
    {
        int flettercase;
        QString ring1, ring2, ring3, ring5;
    };
    // Every letter keeps its position: the sharp s stays one letter in either case.
    const Case cases[] = {
        {0, "aaaaaaaaaaaaaaaaaaam", "aaplanetaaaaaaaaaaao", QStringLiteral("stra\u00DFeaaaaaaaaaaaaao"), "aaaaaaaaaaaaaaaaaaaa"},
        {1, "AAAAAAAAAAAAAAAAAAAM", "AAPLANETAAAAAAAAAAAO", QStringLiteral("STRA\u00DFEAAAAAAAAAAAAAO"), "AAAAAAAAAAAAAAAAAAAA"},
        {7, "AAAAAAAAAAAAAAAAAAAM", "AAPLANETAAAAAAAAAAAO", QStringLiteral("STRA\u00DFEAAAAAAAAAAAAAO"), "AAAAAAAAAAAAAAAAAAAA"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flettercase);
        Globals.flettercase = c.flettercase;
        Globals.fxzone = 25;
        Globals.fyzone = 20;
        build(0.0);
        EXPECT_EQ(Globals.circlet(1), c.ring1);
        EXPECT_EQ(Globals.circlet(2), c.ring2);
        EXPECT_EQ(Globals.circlet(3), c.ring3);
        EXPECT_EQ(Globals.circlet(5), c.ring5);
        for (int ring = 1; ring <= 8; ++ring)
            EXPECT_EQ(Globals.circlet(ring).size(), 20) << ring;
        // The word letters take the case where they stand; the filler grid keeps its capitals.
        EXPECT_EQ(Globals.fletter(5, 2), c.ring2.mid(4, 1));
        EXPECT_EQ(Globals.fill(1, 1), QStringLiteral("A"));
        EXPECT_EQ(Globals.fxzone, 20);
        EXPECT_EQ(Globals.fyzone, 8);
    }
}

TEST_F(CircleRingsTest, EachBuildDrawsNewFillersAndKeepsTheWordLetters)
{
    Globals.flettercase = 1;
    EXPECT_EQ(Globals.circlet(3), QString()) << "no ring before the first build";
    build(0.0);
    build(0.999);
    EXPECT_EQ(Globals.circlet(2), QStringLiteral("ZZPLANETZZZZZZZZZZZO"));
    EXPECT_EQ(Globals.circlet(8), QString(20, QChar('Z')));
    EXPECT_EQ(Globals.fill(25, 20), QStringLiteral("Z")) << "the whole filler grid is drawn anew";
}

TEST_F(CircleRingsTest, CellsOutsideTheTwentyByEightGridAreNeitherReadNorRecased)
{
    Globals.flettercase = 1;
    Globals.fletter(21, 1) = QStringLiteral("q");
    Globals.fletter(1, 9) = QStringLiteral("r");
    Globals.fletter(0, 1) = QStringLiteral("s");
    build(0.0);
    EXPECT_EQ(Globals.fletter(21, 1), QStringLiteral("q"));
    EXPECT_EQ(Globals.fletter(1, 9), QStringLiteral("r"));
    EXPECT_EQ(Globals.fletter(0, 1), QStringLiteral("s"));
    EXPECT_EQ(Globals.circlet(1), QStringLiteral("AAAAAAAAAAAAAAAAAAAM"));
}
