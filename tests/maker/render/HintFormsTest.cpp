// The hint forms of the crossword clue lists: missing letters by position, anagrams drawn from
// the random source position by position, and ScrambleCross filling the hints of the placed
// words by the clue type.
#include "RenderFixture.h"

#include "maker/render/CrosswordSheets.h"
#include "platform/Random.h"

#include <algorithm>
#include <vector>

using maker::CrosswordSheets;
using maker::Globals;
using platform::Random;
using platform::ScriptedRandom;

namespace {

class HintFormsTest : public rendertest::RenderFixture
{
protected:
    void TearDown() override
    {
        Random::clearScript();
        RenderFixture::TearDown();
    }
};

TEST_F(HintFormsTest, MissingLettersShowTheOddPositionsAndBlankTheEvenOnes)
{
    const struct
    {
        const char *word;
        const char *hint;
    } cases[] = {
        {"", ""},
        {"A", "A"},
        {"AB", "A__"},
        {"CAT", "C__T"},
        {"DOVE", "D__V__"},
        {"HOUSE", "H__U__E"},
        {"cow", "c__w"},     // the case is kept
        {"CO-OP", "C__-__P"}, // a hyphen at an odd position is shown
        {"X-RAY", "X__R__Y"}, // and at an even one blanked
    };
    for (const auto &c : cases)
        EXPECT_EQ(CrosswordSheets::missingLettersForm(QString::fromLatin1(c.word)), QString::fromLatin1(c.hint))
            << c.word;

    const QString widest(25, QLatin1Char('W'));
    EXPECT_EQ(CrosswordSheets::missingLettersForm(widest).size(), 25 + 12);
}

TEST_F(HintFormsTest, AnagramsTakeThePositionsTheRandomFractionsPick)
{
    const struct
    {
        const char *word;
        std::vector<double> fractions;
        const char *hint;
        std::size_t drawsLeft; // of the script plus one spare fraction
    } cases[] = {
        {"CAT", {0.9, 0.0, 0.5}, "TCA", 1},
        // A draw that hits a taken position is drawn again; the hint may be the word itself.
        {"CAT", {0.0, 0.1, 0.3, 0.5, 0.9}, "CAT", 1},
        {"AB", {0.6, 0.1}, "BA", 1},
        {"EEE", {0.9, 0.5, 0.0}, "EEE", 1},
        {"X-RAY", {0.2, 0.0, 0.99, 0.5, 0.7}, "-XYRA", 1},
        {"dog", {0.4, 0.7, 0.2}, "ogd", 1},
        {"Q", {0.99}, "Q", 1},
        // An empty word makes one draw and gives an empty hint.
        {"", {0.5}, "", 1},
    };
    for (const auto &c : cases) {
        std::vector<double> script = c.fractions;
        script.push_back(0.25);
        ScriptedRandom random(script);
        EXPECT_EQ(CrosswordSheets::anagramForm(QString::fromLatin1(c.word)), QString::fromLatin1(c.hint)) << c.word;
        EXPECT_EQ(Random::scriptedRemaining(), c.drawsLeft) << c.word;
    }
}

TEST_F(HintFormsTest, AnAnagramHoldsExactlyTheWordsCharacters)
{
    Random::seed(12);
    const QString word = QStringLiteral("ABRACADABRA-ABRACADABRAXY"); // 25 characters
    for (int run = 0; run < 20; ++run) {
        QString hint = CrosswordSheets::anagramForm(word);
        QString sortedWord = word;
        std::sort(hint.begin(), hint.end());
        std::sort(sortedWord.begin(), sortedWord.end());
        ASSERT_EQ(hint, sortedWord);
    }
}

TEST_F(HintFormsTest, ScrambleCrossFillsThePlacedWordsHintsByClueType)
{
    smallCrossword();
    Globals.anagram(4) = QStringLiteral("OLD"); // left from a larger puzzle

    Globals.wordlisttype = 2;
    {
        ScriptedRandom random({0.9, 0.0, 0.5, 0.0, 0.9, 0.5, 0.5, 0.0, 0.9});
        CrosswordSheets::ScrambleCross(Globals);
    }
    EXPECT_EQ(Globals.anagram(1), "TCA");
    EXPECT_EQ(Globals.anagram(2), "CWO");
    EXPECT_EQ(Globals.anagram(3), "EWB");

    Globals.wordlisttype = 3;
    CrosswordSheets::ScrambleCross(Globals);
    EXPECT_EQ(Globals.anagram(1), "C__T");
    EXPECT_EQ(Globals.anagram(2), "C__W");
    EXPECT_EQ(Globals.anagram(3), "W__B");

    Globals.wordlisttype = 4;
    CrosswordSheets::ScrambleCross(Globals);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(Globals.anagram(k), QString(16, QLatin1Char('_')));

    // The clue texts and the jumbled words leave the hints as they are.
    for (int type : {1, 5}) {
        Globals.wordlisttype = type;
        CrosswordSheets::ScrambleCross(Globals);
        EXPECT_EQ(Globals.anagram(1), QString(16, QLatin1Char('_'))) << type;
    }
    EXPECT_EQ(Globals.anagram(4), "OLD");
}

TEST_F(HintFormsTest, NoPlacedWordsLeaveEveryHintAlone)
{
    Globals.anagram(1) = QStringLiteral("KEPT");
    for (int type : {2, 3, 4}) {
        Globals.wordlisttype = type;
        CrosswordSheets::ScrambleCross(Globals);
    }
    EXPECT_EQ(Globals.anagram(1), "KEPT");
}

} // namespace
