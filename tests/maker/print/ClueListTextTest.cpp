// The clue lists as clipboard text: both lists numbered afresh under fixed headings, each
// entry with its stored clue and its answer's length, lines ending in LF.
#include "PrintFixture.h"
#include "maker/print/PrintPages.h"

#include "support/MakerTest.h"

#include <gtest/gtest.h>

#include <functional>

using maker::Globals;
using maker::PrintPages;

namespace {

class ClueListTextTest : public testsupport::MakerTest
{
protected:
    void SetUp() override { printtest::printSettings(); }
};

} // namespace

TEST_F(ClueListTextTest, TheListsStandUnderTheirHeadingsWithEachClueAndLength)
{
    const QString equals(24, u'=');
    const struct
    {
        const char *name;
        std::function<void()> puzzle;
        QString text;
    } cases[] = {
        {"the small crossword", printtest::smallCrossword,
         "ACROSS CLUES\n\n1.  Pet that purrs (3)\n2.  Spider's home (3)\n\n" + equals
             + "\n\nDOWN CLUES\n\n1.  Farm animal (3)\n"},
        {"every word across: no down lines",
         [] {
             printtest::placeWord(1, "CAT", 2, 1, 1, "Pet that purrs");
             printtest::placeWord(2, "WEB", 2, 1, 3, "Spider's home");
         },
         "ACROSS CLUES\n\n1.  Pet that purrs (3)\n2.  Spider's home (3)\n\n" + equals + "\n\nDOWN CLUES\n\n"},
        {"every word down: no across lines", [] { printtest::placeWord(1, "COW", 1, 2, 1, "Farm animal"); },
         "ACROSS CLUES\n\n\n" + equals + "\n\nDOWN CLUES\n\n1.  Farm animal (3)\n"},
        {"an empty clue and a hyphenated answer, whose hyphen counts",
         [] {
             Globals.xzone = 10;
             printtest::placeWord(1, "FOUR-EYES", 2, 1, 1, "");
             printtest::placeWord(2, "FIG", 1, 1, 1, "A fruit");
         },
         "ACROSS CLUES\n\n1.   (9)\n\n" + equals + "\n\nDOWN CLUES\n\n1.  A fruit (3)\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        printtest::printSettings();
        c.puzzle();
        // Stale lists from an earlier numbering change nothing: the clues are numbered anew.
        Globals.ac = 5;
        Globals.dc = 0;
        EXPECT_EQ(PrintPages::ClueListText(), c.text);
        // The print options do not shape the text.
        Globals.wordlisttype = 2;
        Globals.answerlength = false;
        EXPECT_EQ(PrintPages::ClueListText(), c.text);
    }
}

TEST_F(ClueListTextTest, WithNothingPlacedThereIsNoText)
{
    Globals.clist(1) = QStringLiteral("A clue of a word no longer placed");
    EXPECT_TRUE(PrintPages::ClueListText().isNull());
}
