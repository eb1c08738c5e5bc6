// Retrying the unused words after a placement.

#include "GeneratorFixture.h"

using maker::Globals;
using namespace generatortest;

namespace {

void setUnused(const QStringList &words)
{
    Globals.ucnt = 0;
    for (const QString &w : words)
        Globals.ulist(++Globals.ucnt) = w;
}

QStringList unusedWords()
{
    QStringList out;
    for (int i = 1; i <= Globals.ucnt; ++i)
        out << Globals.ulist(i);
    return out;
}

QStringList placedWords()
{
    QStringList out;
    for (int i = 1; i <= Globals.totalwords; ++i)
        out << Globals.list(i);
    return out;
}

// CAT across from (3, 10); TRAMPOLINE down from its T, (5, 10)..(5, 19). ELK crosses the E
// at the foot of TRAMPOLINE, MUD its M; neither crosses CAT. ZZZ crosses nothing.
const QString kLong = QStringLiteral("TRAMPOLINE");

class Retry : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        placeWord(QStringLiteral("CAT"), 3, 10, 2);
    }
};

TEST_F(Retry, WaitingWordsArePlacedAfterATypedWord)
{
    enterWord(QStringLiteral("CAT"));
    for (const char *w : {"ELK", "MUD", "ZZZ"}) {
        enterWord(QString::fromLatin1(w), QStringLiteral("clue of ") + QString::fromLatin1(w));
        Globals.Setwords();
    }
    ASSERT_EQ(unusedWords(), (QStringList{"ELK", "MUD", "ZZZ"}));

    enterWord(kLong);
    Globals.Setwords();

    // Pass 1 places ELK and then tries ZZZ (MUD moved into ELK's place); pass 2 places MUD;
    // with one word left no third pass follows.
    EXPECT_EQ(placedWords(), (QStringList{"CAT", kLong, "ELK", "MUD"}));
    EXPECT_EQ(unusedWords(), QStringList{"ZZZ"});
    EXPECT_EQ(Globals.clist(3), QStringLiteral("clue of ELK"));
    EXPECT_EQ(Globals.clist(4), QStringLiteral("clue of MUD"));
    EXPECT_EQ(view.placedRows, (QStringList{"CAT", kLong, "ELK", "MUD"}));
    EXPECT_EQ(view.unusedRows, QStringList{"ZZZ"});
    EXPECT_EQ(view.placedCaption, QStringLiteral("Used (4)"));
    EXPECT_EQ(view.unusedCaption, QStringLiteral("Unused (1)"));
    expectGridConsistent();
}

TEST_F(Retry, OnePassSkipsTheWordThatMovesUp)
{
    placeWord(kLong, 5, 10, 1);
    setUnused({"ELK", "MUD", "ZZZ"});

    Globals.tryunusedwords();

    EXPECT_EQ(placedWords(), (QStringList{"CAT", kLong, "ELK"}));
    EXPECT_EQ(unusedWords(), (QStringList{"MUD", "ZZZ"}));
    EXPECT_TRUE(Globals.ulist(3).isEmpty());
    // Saved position of a retry: the crossed word, the crossed letter, one past the crossing
    // letter.
    EXPECT_EQ(Globals.relnum, 2);
    EXPECT_EQ(Globals.reolet, 10);
    EXPECT_EQ(Globals.renlet, 2);
    // The last word tried (ZZZ) found nothing.
    EXPECT_EQ(Globals.usearch, 0);
    EXPECT_EQ(Globals.check, 0);
    EXPECT_EQ(view.unusedRows, (QStringList{"MUD", "ZZZ"}));
    EXPECT_EQ(view.unusedCaption, QStringLiteral("Unused (2)"));
    EXPECT_EQ(view.placedCaption, QStringLiteral("Current (3)"));
    expectGridConsistent();
}

TEST_F(Retry, RetriedWordTakesTheClueOfTheFirstEqualEnteredWord)
{
    placeWord(kLong, 5, 10, 1);
    enterWord(QStringLiteral("ELK"), QStringLiteral("first"));
    enterWord(QStringLiteral("ELK"), QStringLiteral("second"));
    setUnused({"elk", "MUD"});
    Globals.currentclue = QStringLiteral("stale");

    Globals.tryunusedwords();

    ASSERT_EQ(Globals.totalwords, 3);
    EXPECT_EQ(Globals.clist(3), QStringLiteral("first"));
    // MUD moved up into ELK's place and waits for the next pass. It is no longer entered, so
    // it is placed with no clue rather than with the clue of the word tried before it.
    Globals.tryunusedwords();
    ASSERT_EQ(Globals.totalwords, 4);
    EXPECT_EQ(Globals.list(4), QStringLiteral("MUD"));
    EXPECT_TRUE(Globals.clist(4).isEmpty());
}

TEST_F(Retry, TheWordTriedLastLeavesItsClue)
{
    // A pass that ends, and a pass broken off by an error: a crossing candidate of AQ reads
    // column 26 of a grid wider than the letter arrays.
    for (const bool brokenOff : {false, true}) {
        SCOPED_TRACE(brokenOff ? "broken off" : "ended");
        resetGenerator();
        placeWord(QStringLiteral("CAT"), 3, 10, 2);
        enterWord(QStringLiteral("ZZZ"), QStringLiteral("zed"));
        enterWord(QStringLiteral("AQ"), QStringLiteral("aq"));
        Globals.currentclue = QStringLiteral("stale");
        if (brokenOff) {
            Globals.xzone = 26;
            ++Globals.totalwords;
            Globals.list(Globals.totalwords) = QStringLiteral("QX");
            Globals.listd(Globals.totalwords) = 1;
            Globals.listx(Globals.totalwords) = 26;
            Globals.listy(Globals.totalwords) = 5;
            setUnused({"ZZZ", "AQ"});
            EXPECT_THROW(Globals.tryunusedwords(), platform::IndexError);
            EXPECT_EQ(Globals.currentclue, QStringLiteral("aq"));
        } else {
            setUnused({"ZZZ"});
            Globals.tryunusedwords();
            EXPECT_EQ(Globals.currentclue, QStringLiteral("zed"));
        }
        EXPECT_EQ(Globals.totalwords, brokenOff ? 2 : 1);
    }
}

TEST_F(Retry, NothingWaitingChangesNothing)
{
    view.unusedCaption = QStringLiteral("kept");
    Globals.usearch = 7;
    Globals.tryunusedwords();
    EXPECT_EQ(view.unusedCaption, QStringLiteral("kept"));
    EXPECT_EQ(Globals.usearch, 7);
    EXPECT_EQ(Globals.totalwords, 1);
}

TEST_F(Retry, WithNoPlacedWordTheListIsStillRebuilt)
{
    resetGenerator();
    setUnused({"ELK", "MUD"});
    Globals.tryunusedwords();
    EXPECT_EQ(Globals.totalwords, 0);
    EXPECT_EQ(view.unusedRows, (QStringList{"ELK", "MUD"}));
    EXPECT_EQ(view.unusedCaption, QStringLiteral("Unused (2)"));
}

TEST_F(Retry, LowerCaseListsPutLowerCaseLettersInTheGrid)
{
    Globals.lettercase = 0;
    placeWord(kLong, 5, 10, 1); // grid letters upper case, list entry lower case
    setUnused({"elk"});
    Globals.tryunusedwords();
    ASSERT_EQ(Globals.totalwords, 3);
    EXPECT_EQ(Globals.list(3), QStringLiteral("elk"));
    EXPECT_EQ(Globals.letter(5, 19), QStringLiteral("e"));
    EXPECT_EQ(Globals.letter(7, 19), QStringLiteral("k"));
    expectGridConsistent();
}

TEST_F(Retry, PlacingAWordListedTwiceRemovesTheFirstCopy)
{
    placeWord(kLong, 5, 10, 1);
    setUnused({"ELK", "ELK"});
    Globals.tryunusedwords();
    EXPECT_EQ(placedWords(), (QStringList{"CAT", kLong, "ELK"}));
    EXPECT_EQ(unusedWords(), QStringList{"ELK"});
}

} // namespace
