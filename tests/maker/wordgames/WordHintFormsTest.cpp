// The hint forms of the word-game lists: which form each word-list type builds from which
// words, and which forms a type leaves alone.
#include "WordGameFixture.h"

#include "maker/model/Globals.h"
#include "maker/wordgames/WordGameSheets.h"

#include <gtest/gtest.h>

#include <algorithm>

using maker::Globals;
using maker::WordGameSheets;
using platform::ScriptedRandom;

namespace {

class WordHintFormsTest : public wordgamestest::WordGameFixture
{
protected:
    static QStringList forms(int count)
    {
        QStringList found;
        for (int i = 1; i <= count; ++i)
            found << Globals.anagram(i);
        return found;
    }
};

TEST_F(WordHintFormsTest, MissingLettersBlankEveryEvenPosition)
{
    listWords({QStringLiteral("PLANETS"), QStringLiteral("AB"), QStringLiteral("A"), QStringLiteral("owl")});
    Globals.wordlisttype = 3;
    WordGameSheets::Scramble(Globals);
    EXPECT_EQ(forms(4), (QStringList{"P__A__E__S", "A__", "A", "o__l"}));
}

TEST_F(WordHintFormsTest, AnagramsShuffleEachListedWordByTheDrawnPositions)
{
    listWords({QStringLiteral("CAT"), QStringLiteral("AB"), QStringLiteral("Q")});
    Globals.anagram(4) = QStringLiteral("KEPT"); // past the list
    Globals.wordlisttype = 2;
    {
        // A draw that hits a taken position is drawn again.
        ScriptedRandom random({0.9, 0.9, 0.0, 0.5, 0.6, 0.1, 0.99});
        WordGameSheets::Scramble(Globals);
        EXPECT_EQ(platform::Random::scriptedRemaining(), 0u);
    }
    EXPECT_EQ(forms(4), (QStringList{"TCA", "BA", "Q", "KEPT"}));
}

TEST_F(WordHintFormsTest, JumbledFormsShuffleTheCarrierWordOfEachJumbleLetter)
{
    listWords({QStringLiteral("CAT"), QStringLiteral("DOG")});
    Globals.anagram(2) = QStringLiteral("OLD");
    Globals.Jumbleword = QStringLiteral("TOO"); // longer than the list: one carrier gives two letters
    Globals.Jword(1) = QStringLiteral("CAT");
    Globals.Jword(2) = QStringLiteral("DOG");
    Globals.Jword(3) = QStringLiteral("DOG");
    Globals.anagram(3) = QStringLiteral("STALE");
    Globals.wordlisttype = 5;
    {
        ScriptedRandom random({0.9, 0.0, 0.5, 0.5, 0.0, 0.9, 0.9, 0.5, 0.0});
        WordGameSheets::Scramble(Globals);
    }
    EXPECT_EQ(forms(3), (QStringList{"TCA", "ODG", "GOD"}));

    // An empty jumble word only empties the listed words' forms.
    Globals.Jumbleword.clear();
    WordGameSheets::Scramble(Globals);
    EXPECT_EQ(forms(3), (QStringList{"", "", "GOD"}));
}

// The shuffled forms: the anagrams of the listed words (type 2) and the jumbled carrier words
// (type 5), the one form of the word at index 1.
class ShuffledFormsTest : public WordHintFormsTest, public testing::WithParamInterface<int>
{
protected:
    static QString formOf(const QString &word)
    {
        Globals.ftotalwords = 0;
        listWords({word});
        Globals.Jumbleword = QStringLiteral("A");
        Globals.Jword(1) = word;
        Globals.wordlisttype = GetParam();
        WordGameSheets::Scramble(Globals);
        return Globals.anagram(1);
    }
};

// A shuffled form that gives the word back, letter case aside, is no puzzle and is drawn again;
// a word whose letters are all one cannot differ and keeps its one draw.
TEST_P(ShuffledFormsTest, AFormThatGivesTheWordBackIsDrawnAgain)
{
    const struct
    {
        const char *word;
        std::vector<double> fractions; // each draw's positions, then one left over
        const char *form;
    } cases[] = {
        {"CAT", {0.0, 0.4, 0.7, 0.7, 0.4, 0.0, 0.5}, "TAC"},
        {"Anna", {0.9, 0.3, 0.6, 0.0, 0.3, 0.0, 0.6, 0.9, 0.5}, "nAna"},
        {"Zz", {0.0, 0.6, 0.5}, "Zz"},
        {"A", {0.0, 0.5}, "A"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        ScriptedRandom random(c.fractions);
        EXPECT_EQ(formOf(QString::fromLatin1(c.word)), QString::fromLatin1(c.form));
        EXPECT_EQ(platform::Random::scriptedRemaining(), 1u);
    }
}

// Over many seeded draws no form is its word, and each holds the word's letters; a word of one
// letter repeated comes back as it is.
TEST_P(ShuffledFormsTest, NoFormIsItsWord)
{
    platform::Random::seed(41);
    for (const QString &word : {QStringLiteral("CAT"), QStringLiteral("TO"), QStringLiteral("EEL"),
                               QStringLiteral("Anna"), QStringLiteral("noon")}) {
        SCOPED_TRACE(word.toStdString());
        QString letters = word;
        std::ranges::sort(letters);
        for (int draw = 0; draw < 300; ++draw) {
            QString form = formOf(word);
            ASSERT_NE(form.compare(word, Qt::CaseInsensitive), 0) << form.toStdString();
            std::ranges::sort(form);
            ASSERT_EQ(form, letters);
        }
    }
    EXPECT_EQ(formOf(QStringLiteral("EEE")), "EEE");
}

INSTANTIATE_TEST_SUITE_P(AnagramsAndJumbledWords, ShuffledFormsTest, testing::Values(2, 5),
                         [](const testing::TestParamInfo<int> &info) {
                             return info.param == 2 ? std::string("Anagrams") : std::string("JumbledWords");
                         });

TEST_F(WordHintFormsTest, OtherTypesAndAnEmptyListLeaveTheFormsAlone)
{
    listWords({QStringLiteral("CAT")});
    Globals.anagram(1) = QStringLiteral("TAC");
    for (const int type : {0, 1, 4, 6}) {
        Globals.wordlisttype = type;
        WordGameSheets::Scramble(Globals);
        EXPECT_EQ(Globals.anagram(1), "TAC") << type;
    }

    Globals.ftotalwords = 0;
    Globals.Jumbleword = QStringLiteral("C");
    Globals.Jword(1) = QStringLiteral("CAT");
    for (const int type : {2, 3, 5}) {
        Globals.wordlisttype = type;
        WordGameSheets::Scramble(Globals);
        EXPECT_EQ(Globals.anagram(1), "TAC") << type;
    }
}

} // namespace
