// The shared state's starting values and array bounds, and its reset.
#include "maker/model/Globals.h"
#include "support/MakerTest.h"

#include <gtest/gtest.h>

#include <functional>

using formats::PuzzleKind;
using maker::Globals;
using maker::GlobalsModule;

namespace {

class GlobalsTest : public testsupport::MakerTest
{
protected:
    void SetUp() override { maker::resetGlobals(); }
    void TearDown() override { maker::resetGlobals(); }
};

struct ValueCase
{
    const char *name;
    std::function<bool(const GlobalsModule &)> holds;
};

// Representative starting values: every type, the two non-zero starts, and the values that
// start-up (not the module) sets later.
const std::vector<ValueCase> &initialValues()
{
    static const std::vector<ValueCase> cases = {
        {"xzone 0 before start-up", [](const GlobalsModule &g) { return g.xzone == 0 && g.yzone == 0; }},
        {"Pworksheet 14", [](const GlobalsModule &g) { return g.Pworksheet == PuzzleKind::Communicative; }},
        {"worksheet 0", [](const GlobalsModule &g) { return g.worksheet == PuzzleKind::None; }},
        {"printhtmlsol true", [](const GlobalsModule &g) { return g.printhtmlsol; }},
        {"other booleans false",
         [](const GlobalsModule &g) { return !g.printborder && !g.showgrid && !g.stretch && !g.oldpuzzle && !g.CopyToClip; }},
        {"doubles 0", [](const GlobalsModule &g) { return g.scalex == 0.0 && g.scalecrossy == 0.0; }},
        {"strings empty",
         [](const GlobalsModule &g) { return g.Puzzletitle.isEmpty() && g.Playerpassword.isEmpty() && g.footer.isEmpty(); }},
        {"file items empty", [](const GlobalsModule &g) { return g.savevolfile.isEmpty() && g.currentdir.isEmpty(); }},
        {"HeaderColour black", [](const GlobalsModule &g) { return g.HeaderColour == platform::Colour{}; }},
        {"HTML colours black", [](const GlobalsModule &g) { return g.HTMLTitleColor == platform::Colour{0, 0, 0}; }},
        {"Clipart null", [](const GlobalsModule &g) { return g.Clipart.isNull() && g.Jumbleart.isNull() && g.tempic4.isNull(); }},
        {"no dictionary", [](const GlobalsModule &g) { return g.myDictionary == nullptr && !g.dictbuild; }},
        {"searchtime 0 until start-up", [](const GlobalsModule &g) { return g.searchtime == 0; }},
        {"grid entries empty", [](const GlobalsModule &g) { return g.letter(25, 20).isEmpty() && g.grid(1, 1) == 0; }},
        {"fill entries empty", [](const GlobalsModule &g) { return g.fill(50, 50).isEmpty(); }},
        {"wordir all 0", [](const GlobalsModule &g) { return g.wordir(0) == 0 && g.wordir(3) == 0; }},
        {"list entries empty", [](const GlobalsModule &g) { return g.list(200).isEmpty() && g.listd(200) == 0; }},
        {"ColourPit 11 black entries",
         [](const GlobalsModule &g) {
             if (g.ColourPit.count() != 11)
                 return false;
             for (int i = 0; i <= 10; ++i)
                 if (!(g.ColourPit(i) == platform::Colour{}))
                     return false;
             return true;
         }},
        {"Colourit 11 entries", [](const GlobalsModule &g) { return g.Colourit.count() == 11; }},
        {"growable arrays empty",
         [](const GlobalsModule &g) {
             return g.ranlist.isEmpty() && g.t.isEmpty() && g.ran.isEmpty() && g.tempwc.isEmpty();
         }},
        {"GridSelected one cell",
         [](const GlobalsModule &g) {
             return g.GridSelected.ubound1() == 0 && g.GridSelected.ubound2() == 0 && !g.GridSelected(0, 0);
         }},
    };
    return cases;
}

void expectInitialValues(const GlobalsModule &g)
{
    for (const ValueCase &c : initialValues())
        EXPECT_TRUE(c.holds(g)) << c.name;
}

struct BoundCase
{
    const char *name;
    std::function<void()> access;
    bool throws;
};

} // namespace

TEST_F(GlobalsTest, InitialValues)
{
    expectInitialValues(Globals);
}

TEST_F(GlobalsTest, ArrayBounds)
{
    GlobalsModule &g = Globals;
    const std::vector<BoundCase> cases = {
        {"list(200)", [&] { g.list(200) = "LAST"; }, false},
        {"list(201)", [&] { (void)g.list(201); }, true},
        {"list(-1)", [&] { (void)g.list(-1); }, true},
        {"words(200)", [&] { g.words(200) = "LAST"; }, false},
        {"words(201)", [&] { (void)g.words(201); }, true},
        {"flisty(201)", [&] { (void)g.flisty(201); }, true},
        {"letter(25, 20)", [&] { g.letter(25, 20) = "A"; }, false},
        {"letter(26, 0)", [&] { (void)g.letter(26, 0); }, true},
        {"letter(0, 21)", [&] { (void)g.letter(0, 21); }, true},
        {"fletter(25, 20)", [&] { g.fletter(25, 20) = "B"; }, false},
        {"fletter(0, 21)", [&] { (void)g.fletter(0, 21); }, true},
        {"shapegrid(20, 25)", [&] { g.shapegrid(20, 25) = 2; }, false},
        {"shapegrid(25, 20)", [&] { (void)g.shapegrid(25, 20); }, true},
        {"fill(50, 50)", [&] { g.fill(50, 50) = "Z"; }, false},
        {"fill(51, 0)", [&] { (void)g.fill(51, 0); }, true},
        {"GridSelected(1, 0)", [&] { (void)g.GridSelected(1, 0); }, true},
        {"aq(200)", [&] { g.aq(200) = 7; }, false},
        {"dcl(201)", [&] { (void)g.dcl(201); }, true},
        {"solet(26)", [&] { g.solet(26) = 1; }, false},
        {"solet(27)", [&] { (void)g.solet(27); }, true},
        {"Jword(30)", [&] { g.Jword(30) = "W"; }, false},
        {"jclues(31)", [&] { (void)g.jclues(31); }, true},
        {"circletsol(8)", [&] { g.circletsol(8) = "R"; }, false},
        {"circlet(9)", [&] { (void)g.circlet(9); }, true},
        {"wordir(3)", [&] { g.wordir(3) = 0; }, false},
        {"wordir(4)", [&] { (void)g.wordir(4); }, true},
        {"ColourPit(10)", [&] { g.ColourPit(10) = platform::Colour{1, 2, 3}; }, false},
        {"Colourit(11)", [&] { (void)g.Colourit(11); }, true},
        {"ranlist(0) while empty", [&] { (void)g.ranlist(0); }, true},
    };
    for (const BoundCase &c : cases) {
        if (c.throws)
            EXPECT_THROW(c.access(), platform::IndexError) << c.name;
        else
            EXPECT_NO_THROW(c.access()) << c.name;
    }
    EXPECT_EQ(g.list.ubound(), 200);
    EXPECT_EQ(g.words.ubound(), 200);
    EXPECT_EQ(g.letter.ubound1(), 25);
    EXPECT_EQ(g.letter.ubound2(), 20);
    EXPECT_EQ(g.shapegrid.ubound1(), 20);
    EXPECT_EQ(g.shapegrid.ubound2(), 25);
}

TEST_F(GlobalsTest, ResetRestoresInitialValues)
{
    Globals.xzone = 25;
    Globals.Pworksheet = PuzzleKind::ClueFindAWord;
    Globals.printhtmlsol = false;
    Globals.showgrid = true;
    Globals.Puzzletitle = "Crossword Puzzle";
    Globals.HeaderColour = platform::Colour{43, 34, 168};
    Globals.ColourPit(1) = platform::Colour{169, 9, 56};
    Globals.letter(25, 20) = "A";
    Globals.list(200) = "WORD";
    Globals.ranlist.append(4);
    Globals.tempwc.append("A : B");
    Globals.GridSelected.redim(20, 25);
    Globals.Clipart = QImage(4, 4, QImage::Format_RGB32);

    maker::resetGlobals();

    expectInitialValues(Globals);
    EXPECT_EQ(Globals.ColourPit(1), platform::Colour{});
}
