// The start-up defaults, the empty-puzzle reset and the filler letters.
#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"
#include "maker/model/Prefs.h"

#include "platform/Random.h"
#include "support/MakerTest.h"
#include "support/RecordingView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <functional>

using formats::PuzzleKind;
using maker::DocumentOps;
using maker::Globals;

namespace {

class StartUpTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        // The fresh maker has no preference file.
        prefsPath = maker::preferenceFilePath();
    }

    QString prefsPath;
    testsupport::RecordingView view;
};

struct ValueCase
{
    const char *name;
    std::function<bool()> holds;
};

bool fillHoldsCapitalsOnly()
{
    for (int y = 0; y <= 50; ++y) {
        for (int x = 0; x <= 50; ++x) {
            const QString &cell = Globals.fill(x, y);
            const bool used = x <= 25 && y <= 20;
            if (used && (cell.size() != 1 || cell.at(0) < 'A' || cell.at(0) > 'Z'))
                return false;
            if (!used && !cell.isEmpty())
                return false;
        }
    }
    return true;
}

} // namespace

TEST_F(StartUpTest, InitSetsTheStartUpDefaults)
{
    // Set before Init: the save flags must end False, the rest must be left alone.
    Globals.cansave = true;
    Globals.cansaveas = true;
    view.noexportselected = true;
    Globals.direction = 2;
    Globals.showgrid = true;
    Globals.currentfile = "kept.qz5";
    Globals.message = true;
    Globals.flettercase = 1;
    Globals.printfooter = false;

    DocumentOps::Init();

    const ValueCase cases[] = {
        {"xzone", [] { return Globals.xzone == 25; }},
        {"yzone", [] { return Globals.yzone == 20; }},
        {"wordir", [] { return Globals.wordir(0) == 2 && Globals.wordir(1) == 4 && Globals.wordir(2) == 8; }},
        {"directionstring",
         [this] {
             return view.directionstring(0) == "2" && view.directionstring(1) == "4"
                    && view.directionstring(2) == "8";
         }},
        {"wordplacement", [] { return Globals.wordplacement == 0; }},
        {"lettercase", [] { return Globals.lettercase == 1; }},
        {"totalwords", [] { return Globals.totalwords == 0; }},
        {"worksheet", [] { return Globals.worksheet == PuzzleKind::Crossword; }},
        {"Pworksheet", [] { return Globals.Pworksheet == PuzzleKind::Communicative; }},
        {"wordlisttype", [] { return Globals.wordlisttype == 1; }},
        {"Puzzletitle", [] { return Globals.Puzzletitle == "Crossword Puzzle"; }},
        {"instructions",
         [] { return Globals.instructions == "Instructions: Fill in each answer by using the clues below."; }},
        {"savepuzzletitle", [] { return Globals.savepuzzletitle == "Crossword Puzzle"; }},
        {"saveinstructions", [] { return Globals.saveinstructions == Globals.instructions; }},
        {"loadpuzzle", [] { return Globals.loadpuzzle == 0; }},
        {"Lines", [] { return Globals.Lines == 2; }},
        {"level", [] { return Globals.level == 1; }},
        {"wcnt", [] { return Globals.wcnt == 0; }},
        {"fill", [] { return fillHoldsCapitalsOnly(); }},
        {"answerlength", [] { return Globals.answerlength; }},
        {"pad", [] { return Globals.pad == "     "; }},
        {"puzzlefont", [] { return Globals.puzzlefont == "Arial"; }},
        {"preference defaults",
         [] { return Globals.gposition == 6 && Globals.Playerpassword == "plomek" && Globals.searchtime == 2; }},
        {"cansave", [] { return !Globals.cansave; }},
        {"cansaveas", [] { return !Globals.cansaveas; }},
        {"noexportselected", [this] { return !view.noexportselected; }},
        // Not start-up values: they keep what they held.
        {"direction kept", [] { return Globals.direction == 2; }},
        {"showgrid kept", [] { return Globals.showgrid; }},
        {"currentfile kept", [] { return Globals.currentfile == "kept.qz5"; }},
        {"flettercase kept", [] { return Globals.flettercase == 1; }},
        {"printfooter kept", [] { return !Globals.printfooter; }},
        {"blackouts kept", [] { return Globals.blackouts == 0; }},
        {"tempsearchtime kept", [] { return Globals.tempsearchtime.isEmpty(); }},
    };
    for (const ValueCase &c : cases)
        EXPECT_TRUE(c.holds()) << c.name;
    EXPECT_FALSE(QFileInfo::exists(prefsPath)) << "a start without the file writes none";
}

TEST_F(StartUpTest, InitWithAPreferenceFileKeepsTheCrosswordTitle)
{
    Globals.ColourPit(1) = platform::Colour{1, 2, 3};
    Globals.gposition = 2;
    Globals.Playerpassword = "abc";
    ASSERT_TRUE(Globals.Saveprefs());
    maker::resetGlobals();

    DocumentOps::Init();
    EXPECT_EQ(Globals.HeaderColour, (platform::Colour{1, 2, 3}));
    EXPECT_EQ(Globals.gposition, 2);
    EXPECT_EQ(Globals.Playerpassword, "abc");
    EXPECT_EQ(Globals.Puzzletitle, "Crossword Puzzle");
    EXPECT_EQ(Globals.instructions, "Instructions: Fill in each answer by using the clues below.");
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
    EXPECT_FALSE(Globals.cansave);
    EXPECT_FALSE(Globals.cansaveas);
}

TEST_F(StartUpTest, FillLettersDrawsEveryCellAgain)
{
    {
        // 0 gives "A", the largest fraction "Z"; the rest are drawn by the generator.
        platform::ScriptedRandom script({0.0, 0.9999, 0.5});
        DocumentOps::fillletters();
    }
    EXPECT_EQ(Globals.fill(0, 0), "A");
    EXPECT_EQ(Globals.fill(1, 0), "Z");
    EXPECT_EQ(Globals.fill(2, 0), "N");
    EXPECT_TRUE(fillHoldsCapitalsOnly());

    // Every call draws all 546 letters anew.
    std::vector<double> allZero(26 * 21, 0.0);
    {
        platform::ScriptedRandom script(allZero);
        DocumentOps::fillletters();
        EXPECT_EQ(platform::Random::scriptedRemaining(), 0u);
    }
    EXPECT_EQ(Globals.fill(25, 20), "A");
    EXPECT_EQ(Globals.fill(1, 0), "A");
    EXPECT_TRUE(Globals.fill(26, 0).isEmpty());
    EXPECT_TRUE(Globals.fill(0, 21).isEmpty());
}

TEST_F(StartUpTest, NewkvEmptiesThePuzzleAndKeepsThePictureAndSettings)
{
    // A puzzle with words, a shape, a picture and a file behind it.
    for (int k : {0, 1, 200}) {
        Globals.list(k) = "WORD";
        Globals.words(k) = "WORD";
        Globals.ulist(k) = "LOST";
        Globals.clues(k) = "a clue";
        Globals.clist(k) = "a clue";
        Globals.clisttemp(k) = "a clue";
        Globals.listd(k) = 2;
        Globals.listx(k) = 3;
        Globals.listy(k) = 4;
        Globals.listtemp(k) = "SNAP";
    }
    for (auto [x, y] : {std::pair{0, 0}, std::pair{3, 4}, std::pair{25, 20}}) {
        Globals.letter(x, y) = "~";
        Globals.mletter(x, y) = "M";
        Globals.grid(x, y) = 1;
        Globals.shapegrid(y, x) = 2;
        Globals.pletter(x, y) = "P";
        Globals.gridx(x, y) = 99;
    }
    Globals.loadpuzzle = 1;
    Globals.totalwords = 5;
    Globals.applyshape = 1;
    Globals.ucnt = 2;
    Globals.usearch = 1;
    Globals.wcnt = 7;
    Globals.xzone = 12;
    Globals.yzone = 9;
    Globals.direction = 2;
    Globals.lettercase = 0;
    Globals.worksheet = PuzzleKind::Clueless;
    Globals.Puzzleshape = 1;
    Globals.showgrid = false;
    Globals.regen = 0;
    Globals.currentfile = "Old.qz5";
    Globals.Puzzletitle = "Old title";
    Globals.savepuzzletitle = "Old title";
    Globals.instructions = "Old";
    Globals.saveinstructions = "Old";
    Globals.cansave = true;
    Globals.cansaveas = true;
    Globals.savevolfile = "/tmp/Old.qz5";
    Globals.gsavecrossword = true;
    view.nohtmlselected = true;
    view.noexportselected = true;
    // Kept by the reset.
    Globals.Clipart = QImage(10, 10, QImage::Format_RGB32);
    Globals.newbmp = 1;
    Globals.gposition = 3;
    Globals.stretch = true;
    Globals.author = "Ms Smith";
    Globals.Playerpassword = "pw";
    Globals.wordlisttype = 3;
    Globals.level = 2;
    Globals.fwcnt = 4;
    Globals.pick = 3;
    Globals.Pworksheet = PuzzleKind::WordJumble;
    Globals.currentdir = "/tmp/somewhere";
    Globals.fill(1, 1) = "Q";
    view.placedRows = QStringList{"WORD"};
    view.unusedRows = QStringList{"LOST"};
    view.placedCaption = "Current (5)";
    view.unusedCaption = "Unused (2)";
    view.clue = "a clue";

    DocumentOps::newkv();

    for (int k : {0, 1, 200}) {
        EXPECT_TRUE(Globals.list(k).isEmpty() && Globals.words(k).isEmpty() && Globals.ulist(k).isEmpty()
                    && Globals.clues(k).isEmpty() && Globals.clist(k).isEmpty() && Globals.clisttemp(k).isEmpty())
            << k;
        EXPECT_EQ(Globals.listd(k) + Globals.listx(k) + Globals.listy(k), 0) << k;
        EXPECT_EQ(Globals.listtemp(k), "SNAP") << "other snapshots stay";
    }
    for (auto [x, y] : {std::pair{0, 0}, std::pair{3, 4}, std::pair{25, 20}}) {
        EXPECT_TRUE(Globals.letter(x, y).isEmpty()) << x << "," << y;
        EXPECT_TRUE(Globals.mletter(x, y).isEmpty()) << x << "," << y;
        EXPECT_EQ(Globals.grid(x, y), 0) << x << "," << y;
        EXPECT_EQ(Globals.shapegrid(y, x), 0) << x << "," << y;
        EXPECT_EQ(Globals.pletter(x, y), "P") << x << "," << y;
        EXPECT_EQ(Globals.gridx(x, y), 99) << x << "," << y;
    }
    EXPECT_EQ(Globals.loadpuzzle, 0);
    EXPECT_EQ(Globals.totalwords, 0);
    EXPECT_EQ(Globals.applyshape, 0);
    EXPECT_EQ(Globals.ucnt, 0);
    EXPECT_EQ(Globals.usearch, 0);
    EXPECT_EQ(Globals.wcnt, 0);
    EXPECT_EQ(Globals.xzone, 25);
    EXPECT_EQ(Globals.yzone, 20);
    EXPECT_EQ(Globals.direction, 0);
    EXPECT_EQ(Globals.lettercase, 1);
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
    EXPECT_EQ(Globals.Puzzleshape, 0);
    EXPECT_TRUE(Globals.showgrid);
    EXPECT_EQ(Globals.regen, 1);
    EXPECT_TRUE(Globals.currentfile.isEmpty());
    EXPECT_EQ(Globals.Puzzletitle, "Crossword Puzzle");
    EXPECT_EQ(Globals.savepuzzletitle, "Crossword Puzzle");
    EXPECT_EQ(Globals.instructions, "Instructions: Fill in each answer by using the clues below.");
    EXPECT_EQ(Globals.saveinstructions, Globals.instructions);
    EXPECT_FALSE(Globals.cansave);
    EXPECT_FALSE(Globals.cansaveas);
    EXPECT_FALSE(view.nohtmlselected);
    EXPECT_FALSE(view.noexportselected);
    EXPECT_TRUE(Globals.savevolfile.isEmpty());
    EXPECT_FALSE(Globals.gsavecrossword);

    EXPECT_TRUE(view.placedRows.isEmpty());
    EXPECT_TRUE(view.unusedRows.isEmpty());
    EXPECT_EQ(view.placedCaption, "Current (0)");
    EXPECT_EQ(view.unusedCaption, "Unused (0)");
    EXPECT_TRUE(view.clue.isEmpty());
    EXPECT_EQ(view.repaints, 1);

    EXPECT_FALSE(Globals.Clipart.isNull());
    EXPECT_EQ(Globals.newbmp, 1);
    EXPECT_EQ(Globals.gposition, 3);
    EXPECT_TRUE(Globals.stretch);
    EXPECT_EQ(Globals.author, "Ms Smith");
    EXPECT_EQ(Globals.Playerpassword, "pw");
    EXPECT_EQ(Globals.wordlisttype, 3);
    EXPECT_EQ(Globals.level, 2);
    EXPECT_EQ(Globals.fwcnt, 4);
    EXPECT_EQ(Globals.pick, 3);
    EXPECT_EQ(Globals.Pworksheet, PuzzleKind::WordJumble);
    EXPECT_EQ(Globals.currentdir, "/tmp/somewhere");
    EXPECT_EQ(Globals.fill(1, 1), "Q");
}
