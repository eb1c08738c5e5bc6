// The rows of the word, clue and cartoon jumbles: a job prints the kind's puzzle sheet below
// the title and its answer sheet on the next sheet, from the carriers the puzzle sheet chose.
#include "PrintFixture.h"

#include "support/MakerTest.h"

#include <gtest/gtest.h>

#include <algorithm>

using formats::PuzzleKind;
using maker::Globals;

namespace {

class JumbleRowsTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        printtest::printSettings();
        auto &g = Globals;
        g.Puzzletitle = QStringLiteral("Beds");
        g.printborder = false;
        g.printfooter = false;
        g.printsolution = true;
        g.flettercase = 1;
        const QStringList words{"cot", "doe", "toe"};
        for (int i = 1; i <= 3; ++i)
            g.flist(i) = words[i - 1];
        g.fclues(1) = QStringLiteral("Small bed");
        g.ftotalwords = 3;
        g.Jumbleword = QStringLiteral("toe");
        g.JumbleClue = QStringLiteral("On a foot");
        g.printjumblesolclue = true;
    }

    static std::vector<QStringList> print() { return printtest::printedSheets(); }
};

} // namespace

TEST_F(JumbleRowsTest, EachKindPrintsItsPuzzleSheetAndThenItsAnswerSheet)
{
    const struct
    {
        PuzzleKind kind;
        QStringList puzzle;
    } cases[] = {
        {PuzzleKind::WordJumble, {"Jumble Words", "1.", "2.", "Secret Jumble Clue", "On a foot", "Solution:"}},
        {PuzzleKind::ClueJumble, {"Jumble Words", "Jumble Clues", "Small bed", "No clue available", "Solution:"}},
        {PuzzleKind::CartoonJumble, {"Jumble Words", "Secret Jumble Clue", "Solution:"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Globals.worksheet = c.kind;
        const std::vector<QStringList> sheets = print();
        ASSERT_EQ(sheets.size(), 2u);
        EXPECT_EQ(sheets[0].first(), QStringLiteral("Beds"));
        for (const QString &text : c.puzzle)
            EXPECT_TRUE(sheets[0].contains(text)) << text.toStdString();
        EXPECT_EQ(sheets[1].first(), QStringLiteral("Beds Solution"));
        // The answer sheet fills in the carriers the puzzle sheet chose, upper-cased by it.
        for (const QString &text :
             QStringList{"Jumble Words", "Secret Jumble Clue", "On a foot", "C", "D", "T", "O", "E"})
            EXPECT_TRUE(sheets[1].contains(text)) << text.toStdString();
    }
}

// The longest jumble word, each letter carried by an animal, printed by the job on the report's
// bands: the puzzle and answer sheets of every kind keep each blank, box and text inside the
// print area and above the footer band, going on over as many sheets as they need, and each
// prints its "Solution:" once.
TEST_F(JumbleRowsTest, TheLongestJumbleWordStaysInsideThePrintAreaOnEverySheet)
{
    auto &g = Globals;
    const QStringList animals{"Ant",  "Bear", "Cat",  "Dog",    "Eel",  "Fox",  "Goat",  "Hen",  "Ibis",
                              "Jay",  "Kiwi", "Lion", "Mole",   "Newt", "Owl",  "Pig",   "Quail", "Rat",
                              "Seal", "Toad", "Urchin", "Vole", "Wolf", "Xerus", "Yak"};
    g.ftotalwords = 0;
    for (const QString &animal : animals) {
        g.flist(++g.ftotalwords) = animal;
        g.fclues(g.ftotalwords) = QStringLiteral("An animal");
    }
    g.Jumbleword = QStringLiteral("Abcdefghijklmnopqrstuvwxy");
    g.flist(++g.ftotalwords) = g.Jumbleword;
    platform::Random::seed(4);
    for (const PuzzleKind kind :
         {PuzzleKind::WordJumble, PuzzleKind::ClueJumble, PuzzleKind::CartoonJumble, PuzzleKind::CodeWords}) {
        SCOPED_TRACE(static_cast<int>(kind));
        g.worksheet = kind;
        platform::GraphicsTrace trace;
        printtest::ReportRun report(trace);
        report.Run(false, nullptr);
        const maker::Page &page = *report.page();
        QStringList strays;
        int sheet = 1;
        for (const platform::GraphicsTraceItem &item : trace.items()) {
            double right = item.x;
            double bottom = item.y;
            if (item.kind == platform::GraphicsTraceItem::SheetSent) {
                ++sheet;
                continue;
            }
            if (item.kind == platform::GraphicsTraceItem::Rect) {
                right += item.width;
                bottom += item.height;
            } else if (item.kind == platform::GraphicsTraceItem::Line) {
                right = std::max(item.x, item.x2);
                bottom = std::max(item.y, item.y2);
            } else if (item.kind != platform::GraphicsTraceItem::Text) {
                continue;
            }
            if (item.x < page.PrintAreaLeft() || right > page.PrintAreaRight() || bottom > page.FooterTop())
                strays << QStringLiteral("sheet %1: '%2' at (%3, %4)").arg(sheet).arg(item.text).arg(item.x).arg(item.y);
        }
        EXPECT_EQ(strays, QStringList());
        EXPECT_GT(sheet, 2);
        EXPECT_EQ(trace.texts().count(QStringLiteral("Solution:")), 2) << "one on the puzzle sheets, one on the answer sheets";
    }
}
