// Clue numbering: which cells get numbers, which answers each list holds and in what order,
// and the clue lists filled from them.
#include "ModelTest.h"

#include "player/model/PlayerView.h"

#include <QStringList>

using player::ClueRow;
using player::Globals;
using player::PuzzleOps;
using namespace playertest;

namespace {

class ClueNumberingTest : public ModelTest
{
protected:
    // rows: the solution letters, "." for none.
    void grid(const QStringList &rows)
    {
        Globals.yzone = static_cast<int>(rows.size());
        Globals.xzone = static_cast<int>(rows.front().size());
        for (int y = 1; y <= Globals.yzone; ++y)
            for (int x = 1; x <= Globals.xzone; ++x) {
                const QChar c = rows[y - 1][x - 1];
                Globals.letter(x, y) = c == u'.' ? QString() : QString(c);
            }
    }
    void answer(const char *word, int direction, int x, int y, const char *clue = "")
    {
        const int i = ++Globals.totalwords;
        Globals.list(i) = QString::fromLatin1(word);
        Globals.listd(i) = direction;
        Globals.listx(i) = x;
        Globals.listy(i) = y;
        Globals.clist(i) = QString::fromLatin1(clue);
    }
    QList<int> downNumbers() const { return pairs(Globals.dc, Globals.dq); }
    QList<int> downAnswers() const { return pairs(Globals.dc, Globals.dcl); }
    QList<int> acrossNumbers() const { return pairs(Globals.ac, Globals.aq); }
    QList<int> acrossAnswers() const { return pairs(Globals.ac, Globals.acl); }

private:
    static QList<int> pairs(int count, const platform::Array<int> &values)
    {
        QList<int> list;
        for (int k = 1; k <= count; ++k)
            list << values(k);
        return list;
    }
};

TEST_F(ClueNumberingTest, NumbersTheCellsWhereAnswersStartInGridOrder)
{
    //   C A T
    //   O . O
    //   W . P
    grid({"CAT", "O.O", "W.P"});
    answer("TOP", 1, 3, 1); // listed before the answers it follows in the grid
    answer("CAT", 2, 1, 1);
    answer("COW", 1, 1, 1);
    Globals.clnum.fill(7); // an earlier puzzle's numbers

    PuzzleOps::pcluenum();

    EXPECT_EQ(Globals.clnum(1, 1), 1);
    EXPECT_EQ(Globals.clnum(3, 1), 2);
    EXPECT_EQ(Globals.clnum(2, 1), 0); // a letter where no answer starts uses no number
    EXPECT_EQ(Globals.clnum(25, 20), 0);
    // A number shared by an across and a down answer stands in both lists.
    EXPECT_EQ(downNumbers(), (QList<int>{1, 2}));
    EXPECT_EQ(downAnswers(), (QList<int>{3, 1}));
    EXPECT_EQ(acrossNumbers(), (QList<int>{1}));
    EXPECT_EQ(acrossAnswers(), (QList<int>{2}));
    EXPECT_EQ(Globals.rsModule, "pclunumn");
}

TEST_F(ClueNumberingTest, OnlyAnswersThatReallyStartInALetteredCellGetAnEntry)
{
    struct Case
    {
        const char *name;
        std::function<void()> puzzle;
        QList<int> down, across;
    };
    const Case cases[] = {
        {"start cell without a letter",
         [this] {
             grid({".AT"});
             answer("CAT", 2, 1, 1);
         },
         {}, {}},
        {"cut-out cell where nothing starts",
         [this] {
             grid({"~AT"});
             answer("AT", 2, 2, 1);
         },
         {}, {1}},
        {"direction neither down nor across",
         [this] {
             grid({"AB"});
             answer("AB", 3, 1, 1);
         },
         {}, {}},
        {"two down answers in one cell: one entry, no stale across entry",
         [this] {
             grid({"A", "B"});
             answer("AB", 1, 1, 1);
             answer("A", 1, 1, 1);
         },
         {2}, {}},
        {"three answers in one cell",
         [this] {
             grid({"AB", "C."});
             answer("AB", 2, 1, 1);
             answer("AC", 1, 1, 1);
             answer("A", 2, 1, 1);
         },
         {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        player::resetGlobals();
        // Entries of an earlier numbering that a faulty one would hand out again.
        Globals.acl.fill(9);
        Globals.dcl.fill(9);
        c.puzzle();
        PuzzleOps::pcluenum();
        EXPECT_EQ(downAnswers(), c.down);
        EXPECT_EQ(acrossAnswers(), c.across);
    }
}

TEST_F(ClueNumberingTest, ShowCluesFillsBothListsFromTheNumbering)
{
    grid({"CAT", "O.O", "W.P"});
    answer("CAT", 2, 1, 1, "Purrs");
    answer("COW", 1, 1, 1, "Moos");
    answer("TOP", 1, 3, 1, "Summit");
    view.across = {{"9", "left over"}};

    PuzzleOps::showclues();

    EXPECT_EQ(view.across, (QList<ClueRow>{{"1", "Purrs"}}));
    EXPECT_EQ(view.down, (QList<ClueRow>{{"1", "Moos"}, {"2", "Summit"}}));
    // The numbering names itself last, so a later report names it.
    EXPECT_EQ(Globals.rsModule, "pclunumn");

    // No Across answer leaves that list empty; the Down list is filled all the same.
    player::resetGlobals();
    grid({"C", "O"});
    answer("CO", 1, 1, 1, "Company");
    PuzzleOps::showclues();
    EXPECT_TRUE(view.across.isEmpty());
    EXPECT_EQ(view.down, (QList<ClueRow>{{"1", "Company"}}));
}

} // namespace
