// Letter entry in the model: which keys are letters, where they go in the current answer, the
// case they are stored in, Backspace, a full answer, and never a cell outside the answer.
#include "player/model/ClueSelection.h"
#include "player/model/LetterEntry.h"

#include "ModelTest.h"
#include "player/support/SmallPuzzle.h"

using player::ClueList;
using player::Globals;
using player::typeKey;
using namespace playertest;

namespace {

// An 8 x 6 puzzle: CATCH across from (3, 4) and TO down from (5, 4), sharing the T.
class LetterEntryTest : public ModelTest
{
protected:
    LetterEntryTest()
    {
        Globals.xzone = 8;
        Globals.yzone = 6;
        placeAnswer(1, QStringLiteral("CATCH"), 2, 3, 4, QStringLiteral("Grab"));
        placeAnswer(2, QStringLiteral("TO"), 1, 5, 4, QStringLiteral("Towards"));
        player::PuzzleOps::pcluenum();
        view.plettercase = 1;
        for (int row = 1; row <= 6; ++row)
            for (int column = 1; column <= 8; ++column) {
                view.pgridx(column, row) = 100 + 17 * column;
                view.pgridy(column, row) = 200 + 23 * row;
            }
    }

    void select(ClueList list) { player::selectClueRow(Globals, view, list, 1); }

    // Each character a key; "\b" is Backspace.
    void type(const QString &keys)
    {
        for (QChar key : keys)
            typeKey(Globals, view, QString(key));
    }

    QString row4() const
    {
        QString cells;
        for (int column = 3; column <= 7; ++column)
            cells += Globals.pletter(column, 4).isEmpty() ? QStringLiteral(".") : Globals.pletter(column, 4);
        return cells;
    }
};

TEST_F(LetterEntryTest, LettersFillTheAnswerFromItsFirstCellAndBackspaceTakesThemBack)
{
    select(ClueList::Across);
    type("cat");
    EXPECT_EQ(row4(), "CAT..");
    EXPECT_EQ(view.letterlength, 3);
    EXPECT_EQ(view.currentletter, 3);
    EXPECT_EQ(Globals.playwords(1), "CAT");
    EXPECT_EQ(QPointF(view.cursx, view.cursy), QPointF(100 + 17 * 5, 200 + 23 * 4));

    type("\b");
    EXPECT_EQ(row4(), "CA...");
    EXPECT_EQ(view.letterlength, 2);
    EXPECT_EQ(Globals.playwords(1), "CA");

    // Full after five: the sixth beeps and changes nothing.
    type("tch");
    EXPECT_EQ(dialogs.beeps(), 0);
    EXPECT_TRUE(typeKey(Globals, view, "h") == false);
    EXPECT_EQ(dialogs.beeps(), 1);
    EXPECT_EQ(row4(), "CATCH");
    EXPECT_EQ(Globals.pletter(8, 4), "");
    EXPECT_EQ(view.letterlength, 5);

    // Back to the start, and once more does nothing, not even a beep.
    type("\b\b\b\b\b\b");
    EXPECT_EQ(row4(), ".....");
    EXPECT_EQ(view.letterlength, 0);
    EXPECT_EQ(view.currentletter, 0);
    EXPECT_EQ(Globals.playwords(1), "");
    EXPECT_EQ(dialogs.beeps(), 1);
}

TEST_F(LetterEntryTest, OnlyLettersAndTheDigitsOneToNineAreTyped)
{
    struct Case
    {
        QString key;
        QString stored; // empty: ignored, no beep
    };
    const Case cases[] = {
        {"q", "Q"}, {"Q", "Q"}, {"7", "7"}, {"1", "1"}, {"9", "9"},
        {"0", ""}, {" ", ""}, {"-", ""}, {"\r", ""}, {"\t", ""}, {QString(QChar(127)), ""},
        {QStringLiteral("\u00e9"), ""}, {QStringLiteral("\u0131"), ""}, {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        select(ClueList::Across);
        Globals.pletter(3, 4).clear();
        EXPECT_EQ(typeKey(Globals, view, c.key), !c.stored.isEmpty());
        EXPECT_EQ(Globals.pletter(3, 4), c.stored);
        EXPECT_EQ(view.letterlength, c.stored.isEmpty() ? 0 : 1);
        EXPECT_EQ(Globals.rsModule, "Keydown");
    }
    EXPECT_EQ(dialogs.beeps(), 0);
}

TEST_F(LetterEntryTest, LettersAreStoredInTheChosenCase)
{
    for (int lettercase : {0, 1}) {
        SCOPED_TRACE(lettercase);
        view.plettercase = lettercase;
        select(ClueList::Across);
        type("Qq");
        const QString q = lettercase == 1 ? "Q" : "q";
        EXPECT_EQ(row4().left(2), q + q);
        EXPECT_EQ(Globals.playwords(1), q + q);
    }
}

TEST_F(LetterEntryTest, TheCurrentAnswersOwnDirectionAndCellsOnly)
{
    // A crossing answer's cell takes the new letter; the crossing answer's typed letters stay.
    select(ClueList::Across);
    type("cat");
    select(ClueList::Down);
    EXPECT_EQ(Globals.playwords(1), "CAT");
    type("xy");
    EXPECT_EQ(Globals.pletter(5, 4), "X");
    EXPECT_EQ(Globals.pletter(5, 5), "Y");
    EXPECT_EQ(Globals.pletter(6, 4), "");
    EXPECT_EQ(Globals.playwords(1), "CAT");
    EXPECT_EQ(Globals.playwords(2), "XY");

    // Selecting again starts at the first cell, the cells keeping their letters until typed over.
    select(ClueList::Across);
    type("b");
    EXPECT_EQ(row4(), "BAX..");
    EXPECT_EQ(Globals.playwords(1), "B");

    // The answer as the puzzle loaded now has it: shorter, it takes no more letters; gone, none.
    Globals.list(1) = "BAD";
    type("ad");
    EXPECT_FALSE(typeKey(Globals, view, "e"));
    EXPECT_EQ(row4(), "BAD..");
    Globals.totalwords = 0;
    select(ClueList::Across);
    EXPECT_FALSE(typeKey(Globals, view, "e"));
    type("\b\b\b");
    EXPECT_EQ(row4(), "BAD..");
    EXPECT_EQ(dialogs.beeps(), 2);
}

TEST_F(LetterEntryTest, NothingIsTypedBeforeAClueIsSelected)
{
    type("a\b");
    EXPECT_EQ(dialogs.beeps(), 1);
    EXPECT_EQ(Globals.pletter(1, 1), "");
    EXPECT_EQ(view.letterlength, 0);
}

TEST_F(LetterEntryTest, AChangedLetterClearsTheSavedStateAndTheHighlightOfItsCell)
{
    select(ClueList::Across);
    Globals.mQuitting = true;
    type("0");
    EXPECT_TRUE(view.highlightShown);
    EXPECT_TRUE(Globals.mQuitting) << "an ignored key changes nothing";

    type("c");
    EXPECT_FALSE(view.highlightShown);
    EXPECT_FALSE(Globals.mQuitting);

    Globals.mQuitting = true;
    type("\b");
    EXPECT_FALSE(Globals.mQuitting);
}

} // namespace
