// Marking: wrong letters erased, each answer judged by the letters in its cells, the score.
#include "ModelTest.h"
#include "player/model/Marking.h"

#include "player/support/SmallPuzzle.h"

using player::Globals;
using player::MarkingResult;
using namespace playertest;

namespace {

class MarkingTest : public ModelTest
{
protected:
    // The solver's letters, row by row from (1, 1); a blank is an empty cell.
    static void typed(const QStringList &rows)
    {
        for (int y = 1; y <= rows.size(); ++y)
            for (int x = 1; x <= rows[y - 1].size(); ++x)
                Globals.pletter(x, y) = rows[y - 1][x - 1] == u' ' ? QString() : QString(rows[y - 1][x - 1]);
    }

    static QStringList grid(int rows, int columns)
    {
        QStringList result;
        for (int y = 1; y <= rows; ++y) {
            QString row;
            for (int x = 1; x <= columns; ++x)
                row += Globals.pletter(x, y).isEmpty() ? QStringLiteral(" ") : Globals.pletter(x, y);
            result << row;
        }
        return result;
    }
};

TEST_F(MarkingTest, GridsAreMarkedByTheLettersInTheirCells)
{
    struct Case
    {
        const char *name;
        QStringList typed;
        int correct;
        int percent;
        QStringList review;
        QStringList left; // the grid after marking
    };
    const Case cases[] = {
        {"all right", {"CAT", "O", "WEB"}, 3, 100, {}, {"CAT  ", "O    ", "WEB  "}},
        {"some wrong", {"CAX", "O", "WEB"}, 2, 66, {"Pet that purrs"}, {"CA   ", "O    ", "WEB  "}},
        {"empty", {}, 0, 0, {"Pet that purrs", "Farm animal", "Spider's home"}, {"     ", "     ", "     "}},
        {"small letters", {"cat", "o", "web"}, 3, 100, {}, {"cat  ", "o    ", "web  "}},
        {"1 of 3", {"CAT"}, 1, 33, {"Farm animal", "Spider's home"}, {"CAT  ", "     ", "     "}},
        // Letters where the puzzle has none are wrong too.
        {"stray letters", {"CAT Z", "O   Y", "WEB"}, 3, 100, {}, {"CAT  ", "O    ", "WEB  "}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        resetPlayer();
        smallPuzzle();
        typed(c.typed);
        // What was typed for each answer is stale: a clue picked again and not retyped, or an
        // answer filled by its crossings. The grid decides.
        for (int k = 1; k <= 3; ++k)
            Globals.playwords(k) = QStringLiteral("?");
        view.repaints = 0;
        // As after a save: only an erasure makes closing ask again.
        Globals.mQuitting = true;

        const MarkingResult result = player::markPuzzle(Globals);
        EXPECT_EQ(result.correct, c.correct);
        EXPECT_EQ(result.incorrect, 3 - c.correct);
        EXPECT_EQ(result.percent, c.percent);
        EXPECT_EQ(result.reviewclues, c.review);
        EXPECT_EQ(grid(3, 5), c.left);
        EXPECT_GT(view.repaints, 0);
        const auto letters = [](const QStringList &rows) { return rows.join(QString()).remove(u' ').size(); };
        EXPECT_EQ(Globals.mQuitting, letters(c.typed) == letters(c.left));

        // Marking again gives the same and erases nothing more.
        const MarkingResult again = player::markPuzzle(Globals);
        EXPECT_EQ(again.correct, c.correct);
        EXPECT_EQ(again.reviewclues, c.review);
        EXPECT_EQ(grid(3, 5), c.left);
    }
}

TEST_F(MarkingTest, TheWholeGridIsExaminedAndShapeCellsToo)
{
    smallPuzzle();
    typed({"CAT", "O", "WEB"});
    Globals.letter(5, 4) = QStringLiteral("~");
    Globals.pletter(5, 4) = QStringLiteral("Q");
    Globals.pletter(25, 20) = QStringLiteral("R"); // outside the 5 x 4 puzzle
    player::markPuzzle(Globals);
    EXPECT_TRUE(Globals.pletter(5, 4).isEmpty());
    EXPECT_TRUE(Globals.pletter(25, 20).isEmpty());
    EXPECT_EQ(Globals.pletter(1, 1), "C");
}

TEST_F(MarkingTest, ThePercentageDropsItsFraction)
{
    // 50 one-letter answers, 29 of them typed: 58 per cent (not 57).
    oneLetterPuzzle(50);
    for (int k = 1; k <= 29; ++k)
        Globals.pletter(oneLetterColumn(k), oneLetterRow(k)) = QStringLiteral("A");
    const MarkingResult result = player::markPuzzle(Globals);
    EXPECT_EQ(result.correct, 29);
    EXPECT_EQ(result.incorrect, 21);
    EXPECT_EQ(result.percent, 58);
    EXPECT_EQ(result.reviewclues.front(), "Clue 30");
}

} // namespace
