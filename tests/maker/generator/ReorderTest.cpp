// The Regenerate Puzzle orders: the entered words rearranged with their clues, then the rebuild.

#include "GeneratorFixture.h"

#include "maker/generator/GeneratorOps.h"
#include "maker/model/Globals.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using maker::GeneratorOps;
using maker::Globals;
using namespace generatortest;

namespace {

// Enters each word with its clue "clue of <word>", so that a clue shows which word it belongs to.
void enterWords(const QStringList &words)
{
    for (const QString &w : words) {
        ++Globals.wcnt;
        Globals.words(Globals.wcnt) = w;
        Globals.clues(Globals.wcnt) = QStringLiteral("clue of ") + w;
    }
}

QStringList enteredWords()
{
    QStringList out;
    for (int i = 1; i <= Globals.wcnt; ++i)
        out << Globals.words(i);
    return out;
}

void expectCluesFollowWords()
{
    for (int i = 1; i <= Globals.wcnt; ++i)
        EXPECT_EQ(Globals.clues(i), QStringLiteral("clue of ") + Globals.words(i)) << i;
}

class Reorder : public GeneratorTest
{
};

} // namespace

TEST_F(Reorder, OrdersAreStableAndCluesMoveWithTheirWords)
{
    const QStringList byLength{"AB", "CDE", "FG", "HIJK", "LMN"};
    // "apple" and "APPLE" are equal keys; a case-sensitive order would put "apple" last.
    const QStringList byName{"PEAR", "apple", "BANANA", "APPLE", "cherry"};
    const struct
    {
        const char *name;
        std::function<void(int)> order;
        QStringList input;
        int code;
        QStringList expected;
    } cases[] = {
        {"length 1", [](int c) { GeneratorOps::wordlength(c); }, byLength, 1, {"HIJK", "CDE", "LMN", "AB", "FG"}},
        {"length 2", [](int c) { GeneratorOps::wordlength(c); }, byLength, 2, {"AB", "FG", "CDE", "LMN", "HIJK"}},
        {"length 3", [](int c) { GeneratorOps::wordlength(c); }, byLength, 3, byLength},
        {"alpha 1", [](int c) { GeneratorOps::wordalpha(c); }, byName, 1, {"apple", "APPLE", "BANANA", "cherry", "PEAR"}},
        {"alpha 2", [](int c) { GeneratorOps::wordalpha(c); }, byName, 2, {"PEAR", "cherry", "BANANA", "apple", "APPLE"}},
        {"alpha 0", [](int c) { GeneratorOps::wordalpha(c); }, byName, 0, byName},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        resetGenerator();
        enterWords(c.input);
        c.order(c.code);
        EXPECT_EQ(enteredWords(), c.expected);
        expectCluesFollowWords();
        // The rebuild ran in the new order: its first word is the anchor.
        ASSERT_GE(Globals.totalwords, 1);
        EXPECT_EQ(Globals.list(1).toUpper(), c.expected.first().toUpper());
        EXPECT_TRUE(Globals.words(Globals.wcnt + 1).isEmpty());

        // Ordering again gives the same list.
        c.order(c.code);
        EXPECT_EQ(enteredWords(), c.expected);
    }
}

TEST_F(Reorder, RebuildSelectsTheLastPlacedWordAndMarksThePuzzleChanged)
{
    const std::function<void()> orders[] = {[] { GeneratorOps::wordrandom(); }, [] { GeneratorOps::wordlength(1); },
                                            [] { GeneratorOps::wordalpha(2); }};
    for (const auto &order : orders) {
        resetGenerator();
        platform::Random::seed(11);
        Globals.startpos = 2;
        enterWords({"HOUSE", "SHOE", "TOE", "JAZZ"});
        view.clue = QStringLiteral("stale");
        order();
        EXPECT_EQ(Globals.regen, 1);
        ASSERT_GE(Globals.totalwords, 1);
        EXPECT_EQ(Globals.pick, Globals.totalwords);
        EXPECT_EQ(Globals.relnum, Globals.totalwords);
        EXPECT_EQ(view.clue, Globals.clist(Globals.totalwords));
        EXPECT_TRUE(Globals.gsavecrossword);
        EXPECT_EQ(view.placedRows.size(), Globals.totalwords);
        expectGridConsistent();
    }
}

TEST_F(Reorder, NoEnteredWordsChangesNothing)
{
    const std::function<void()> orders[] = {[] { GeneratorOps::wordrandom(); }, [] { GeneratorOps::wordlength(1); },
                                            [] { GeneratorOps::wordalpha(1); }};
    for (const auto &order : orders) {
        resetGenerator();
        Globals.pick = 5;
        Globals.relnum = 6;
        Globals.regen = 0;
        placeWord(QStringLiteral("KEEP"), 3, 3, 2);
        order();
        EXPECT_EQ(Globals.pick, 5);
        EXPECT_EQ(Globals.relnum, 6);
        EXPECT_EQ(Globals.regen, 0);
        EXPECT_FALSE(Globals.gsavecrossword);
        EXPECT_EQ(Globals.totalwords, 1);
        EXPECT_EQ(Globals.letter(3, 3), QStringLiteral("K"));
    }
}

// When the new order places nothing, the selection and the clue field are emptied.
TEST_F(Reorder, NothingPlacedEmptiesTheClueFieldAndSelection)
{
    Globals.startpos = 1;
    enterWords({QString(21, QLatin1Char('A')), "CAT"});
    Globals.pick = 4;
    view.clue = QStringLiteral("stale");
    GeneratorOps::wordalpha(1); // the long word still sorts first
    EXPECT_EQ(Globals.totalwords, 0);
    EXPECT_EQ(Globals.pick, 0);
    EXPECT_EQ(Globals.relnum, 0);
    EXPECT_EQ(view.clue, QString());
    EXPECT_TRUE(Globals.gsavecrossword);
}

// The shuffle takes its draws from the programs' random source: n draws for n words. With the
// draws scripted, the order is known: positions 0..4 shuffled from the end are 4,1,3,2,0, and
// the 0 at position 4 takes the value of position 0.
TEST_F(Reorder, RandomOrderDrawsFromTheRandomSource)
{
    enterWords({"ONE", "TWO", "THREE", "FOUR"});
    platform::ScriptedRandom script({0.0, 0.5, 0.9, 0.6});
    GeneratorOps::wordrandom();
    EXPECT_EQ(platform::Random::scriptedRemaining(), 0u);
    EXPECT_EQ(enteredWords(), (QStringList{"ONE", "THREE", "TWO", "FOUR"}));
    expectCluesFollowWords();
    ASSERT_EQ(Globals.ranlist.ubound(), 4);
    EXPECT_EQ(Globals.ranlist(0), 0);
    EXPECT_EQ(Globals.ranlist(1), 1);
    EXPECT_EQ(Globals.ranlist(2), 3);
    EXPECT_EQ(Globals.ranlist(3), 2);
    EXPECT_EQ(Globals.ranlist(4), 4);
    EXPECT_TRUE(Globals.gsavecrossword);
}

// Every shuffle is an arrangement of the old positions, element 0 holds 0 afterwards, and every
// arrangement of three words comes out about equally often.
TEST_F(Reorder, RandomOrderIsAUniformArrangement)
{
    platform::Random::seed(20240607);
    const QStringList words{"ANT", "BEE", "COW"};
    std::map<QString, int> seen;
    const int runs = 1200;
    for (int run = 0; run < runs; ++run) {
        resetGenerator();
        enterWords(words);
        GeneratorOps::wordrandom();
        ASSERT_EQ(Globals.ranlist(0), 0);
        QStringList order = enteredWords();
        for (int i = 1; i <= 3; ++i)
            ASSERT_EQ(Globals.words(i), words.at(Globals.ranlist(i) - 1));
        expectCluesFollowWords();
        QStringList sorted = order;
        sorted.sort();
        ASSERT_EQ(sorted, words);
        ++seen[order.join(QLatin1Char(' '))];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto &[order, count] : seen)
        EXPECT_GT(count, runs / 6 * 6 / 10) << order.toStdString(); // at least 60% of the mean
}
