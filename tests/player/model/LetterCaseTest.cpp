// The letter case of the solver's letters.
#include "player/model/LetterCase.h"

#include "ModelTest.h"

using player::Globals;
using namespace playertest;

namespace {

using LetterCaseTest = ModelTest;

TEST_F(LetterCaseTest, EveryCellOfTheWholeGridIsRecasedAndTheTypedWordsStayAsTyped)
{
    Globals.xzone = 3;
    Globals.yzone = 2;
    Globals.pletter(1, 1) = "a";
    Globals.pletter(2, 1) = "B";
    Globals.pletter(3, 2) = "7";
    // Outside the puzzle's size: converted all the same.
    Globals.pletter(25, 20) = "z";
    Globals.pletter(4, 1) = QStringLiteral("\u00e9");
    Globals.playwords(1) = "aB";

    player::recaseLetters(Globals, false);
    EXPECT_EQ(Globals.pletter(1, 1), "a");
    EXPECT_EQ(Globals.pletter(2, 1), "b");
    EXPECT_EQ(Globals.pletter(3, 2), "7");
    EXPECT_EQ(Globals.pletter(25, 20), "z");

    player::recaseLetters(Globals, true);
    EXPECT_EQ(Globals.pletter(1, 1), "A");
    EXPECT_EQ(Globals.pletter(2, 1), "B");
    EXPECT_EQ(Globals.pletter(3, 2), "7");
    EXPECT_EQ(Globals.pletter(25, 20), "Z");
    EXPECT_EQ(Globals.pletter(4, 1), QStringLiteral("\u00c9"));
    EXPECT_TRUE(Globals.pletter(1, 2).isEmpty());
    EXPECT_EQ(Globals.playwords(1), "aB");
}

TEST_F(LetterCaseTest, ALetterThatChangedCaseMakesClosingAskAgain)
{
    const struct
    {
        const char *name;
        const char *letter;
        bool capitals;
        bool asksAgain;
    } cases[] = {
        {"small to capitals", "a", true, true},
        {"capitals to small", "A", false, true},
        {"already in capitals", "A", true, false},
        {"a digit", "7", false, false},
        {"no letters", "", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        player::resetGlobals();
        Globals.pletter(2, 3) = c.letter;
        // As after a save.
        Globals.mQuitting = true;
        player::recaseLetters(Globals, c.capitals);
        EXPECT_EQ(Globals.mQuitting, !c.asksAgain);
    }
}

} // namespace
