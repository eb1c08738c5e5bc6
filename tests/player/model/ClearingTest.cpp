// Clear and Clear All: the letters of one answer or of the whole grid erased.
#include "ModelTest.h"
#include "player/model/Clearing.h"

#include "player/support/SmallPuzzle.h"

using player::Globals;
using namespace playertest;

namespace {

class ClearingTest : public ModelTest
{
protected:
    ClearingTest()
    {
        smallPuzzle();
        // CAT across, COW down, WEB across, all typed; then saved.
        for (const char *cell : {"1 1 C", "2 1 A", "3 1 T", "1 2 O", "1 3 W", "2 3 E", "3 3 B"}) {
            const QStringList parts = QString::fromLatin1(cell).split(u' ');
            Globals.pletter(parts[0].toInt(), parts[1].toInt()) = parts[2];
        }
        Globals.FillPlaywords();
        Globals.mQuitting = true;
        view.repaints = 0;
    }

    static QString row(int y)
    {
        QString text;
        for (int x = 1; x <= 3; ++x)
            text += Globals.pletter(x, y).isEmpty() ? QStringLiteral(".") : Globals.pletter(x, y);
        return text;
    }
};

TEST_F(ClearingTest, ClearErasesTheAnswerInTheGivenDirectionAndLeavesCrossingWordsTyped)
{
    player::clearAnswer(Globals, 2, 1); // COW, down
    EXPECT_EQ(row(1), ".AT");
    EXPECT_EQ(row(2), "...");
    EXPECT_EQ(row(3), ".EB");
    EXPECT_TRUE(Globals.playwords(2).isEmpty());
    // The crossing answers keep what was typed for them, although their first cells are empty.
    EXPECT_EQ(Globals.playwords(1), "CAT");
    EXPECT_EQ(Globals.playwords(3), "WEB");
    EXPECT_EQ(view.repaints, 1);
    EXPECT_FALSE(Globals.mQuitting);
}

TEST_F(ClearingTest, ClearTakesTheWindowsDirectionNotTheAnswers)
{
    player::clearAnswer(Globals, 1, 1); // CAT's cells taken downwards
    EXPECT_EQ(row(1), ".AT");
    EXPECT_EQ(row(2), "...");
    EXPECT_EQ(row(3), ".EB");
}

TEST_F(ClearingTest, ClearWithNoAnswerPickedOnlyRepaints)
{
    player::clearAnswer(Globals, 0, 0);
    EXPECT_EQ(row(1) + row(2) + row(3), "CATO..WEB");
    EXPECT_EQ(view.repaints, 1);
    // Nothing changed: the save still stands.
    EXPECT_TRUE(Globals.mQuitting);
}

TEST_F(ClearingTest, AnAnswerRunningPastTheArraysIsClearedUpToTheirEdge)
{
    Globals.list(1) = QStringLiteral("ABCDE");
    Globals.listx(1) = 23;
    Globals.pletter(25, 1) = QStringLiteral("Z");
    player::clearAnswer(Globals, 1, 2);
    EXPECT_TRUE(Globals.pletter(25, 1).isEmpty());
}

TEST_F(ClearingTest, ClearAllErasesTheWholeArrayAndEveryTypedWord)
{
    Globals.pletter(25, 20) = QStringLiteral("Q"); // outside the 5 x 4 puzzle
    player::clearAllAnswers(Globals);
    EXPECT_EQ(row(1) + row(2) + row(3), ".........");
    EXPECT_TRUE(Globals.pletter(25, 20).isEmpty());
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(Globals.playwords(k).isEmpty()) << k;
    EXPECT_EQ(view.repaints, 1);
    EXPECT_FALSE(Globals.mQuitting);
}

TEST_F(ClearingTest, ClearAllWithoutAPuzzleRepaintsTheEmptyGrid)
{
    resetPlayer();
    player::clearAllAnswers(Globals);
    EXPECT_EQ(view.repaints, 1);
    EXPECT_FALSE(Globals.mQuitting);
}

} // namespace
