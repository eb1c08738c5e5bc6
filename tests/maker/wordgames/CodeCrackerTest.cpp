// The code cracker's shared parts: a scripted random source decides the letter code and the
// given letters, so each case knows them; the code table and the secret message are read from
// the trace.
#include "FakePage.h"

#include "maker/model/Globals.h"
#include "maker/wordgames/CodeCracker.h"
#include "platform/Random.h"
#include "support/MakerTest.h"

#include <gtest/gtest.h>

#include <set>

using maker::Globals;
using platform::GraphicsTraceItem;
namespace cc = maker::codecracker;

namespace {

// The fraction that draws the whole number r (1 to 26).
double drawing(int r)
{
    return (r - 1 + 0.5) / 26.0;
}

std::vector<double> drawings(const std::vector<int> &values)
{
    std::vector<double> fractions;
    for (int r : values)
        fractions.push_back(drawing(r));
    return fractions;
}

// The code that gives code number k the letter 27 - k (1 is Z, 26 is A).
void reversedCode()
{
    for (int k = 1; k <= 26; ++k)
        Globals.solet(k) = 27 - k;
}

class CodeCrackerTest : public testsupport::MakerTest
{
protected:
    ~CodeCrackerTest() override { platform::Random::clearScript(); }

    static void listWords(const QStringList &words)
    {
        Globals.ftotalwords = 0;
        for (const QString &w : words)
            Globals.flist(++Globals.ftotalwords) = w;
    }
    static std::array<int, 27> given() { return cc::givenLetters(Globals, Globals.flist, Globals.ftotalwords); }

    std::vector<GraphicsTraceItem> texts() const { return page.trace.ofKind(GraphicsTraceItem::Text); }
    std::vector<GraphicsTraceItem> rects() const { return page.trace.ofKind(GraphicsTraceItem::Rect); }

    wordgamestest::FakePage page;
};

TEST_F(CodeCrackerTest, TheLetterCodeTakesEachNumberOnceInTheOrderDrawn)
{
    // 3 drawn twice: the second is drawn again, so code 2 gets the next new number, 1.
    std::vector<int> values{3, 3, 1};
    for (int r = 2; r <= 26; ++r)
        if (r != 3)
            values.push_back(r);
    platform::ScriptedRandom script(drawings(values));

    cc::drawLetterCode(Globals);

    EXPECT_EQ(Globals.solet(1), 3);
    EXPECT_EQ(Globals.solet(2), 1);
    EXPECT_EQ(Globals.solet(3), 2);
    EXPECT_EQ(Globals.solet(26), 26);
    EXPECT_EQ(cc::letterOfCode(Globals, 1), QChar(u'C'));
    EXPECT_EQ(platform::Random::scriptedRemaining(), 0u);

    // A seeded code is a permutation too, and every letter finds its one code number.
    platform::Random::clearScript();
    platform::Random::seed(5);
    cc::drawLetterCode(Globals);
    std::set<int> seen;
    for (int k = 1; k <= 26; ++k) {
        seen.insert(Globals.solet(k));
        EXPECT_EQ(cc::codeOf(Globals, cc::letterOfCode(Globals, k)), k);
    }
    EXPECT_EQ(seen.size(), 26u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 26);
}

TEST_F(CodeCrackerTest, OnlyTheLettersAToZInEitherCaseHaveACodeNumber)
{
    reversedCode();
    EXPECT_EQ(cc::codeOf(Globals, u'A'), 26);
    EXPECT_EQ(cc::codeOf(Globals, u'z'), 1);
    for (QChar c : {QChar(u'-'), QChar(u' '), QChar(u'7'), QChar(u'\n'), QChar(0x00C9), QChar(u'~'), QChar(u'@')})
        EXPECT_FALSE(cc::codeOf(Globals, c)) << int(c.unicode());
}

TEST_F(CodeCrackerTest, EachLevelMakesItsPicksFromTheLettersOfTheWordsInEitherCase)
{
    reversedCode();
    struct Case
    {
        int level;
        int picks;
    };
    for (const Case c : {Case{1, 13}, Case{2, 10}, Case{3, 7}, Case{4, 4}}) {
        for (const QStringList &words : {QStringList{"CAB"}, QStringList{"cab"}}) {
            SCOPED_TRACE(c.level);
            listWords(words);
            Globals.level = c.level;
            // Each pick is preceded by a letter that is in no word (Z), which is drawn again.
            std::vector<int> values;
            for (int p = 0; p < c.picks; ++p) {
                values.push_back(26);
                values.push_back(p % 2 == 0 ? 2 : 1); // B, A, B, A ...: C is never given
            }
            platform::ScriptedRandom script(drawings(values));
            const std::array<int, 27> g = given();
            EXPECT_EQ(platform::Random::scriptedRemaining(), 0u);
            // B (2) under code 25, A (1) under code 26 (or only B with one pick).
            EXPECT_EQ(g[25], 2);
            EXPECT_EQ(g[26], c.picks > 1 ? 1 : 0);
            int count = 0;
            for (int k = 1; k <= 26; ++k)
                count += g[k] != 0;
            EXPECT_EQ(count, 2);
        }
    }
}

TEST_F(CodeCrackerTest, NoLetterIsGivenOutsideTheLevelsOrWhenNoWordHoldsALetter)
{
    reversedCode();
    platform::ScriptedRandom script(drawings({1, 2, 3}));
    const std::array<int, 27> none{};
    for (int level : {0, 5, -1}) {
        listWords({"CAB"});
        Globals.level = level;
        EXPECT_EQ(given(), none) << level;
    }
    listWords({"--", "123"});
    Globals.level = 1;
    EXPECT_EQ(given(), none);
    EXPECT_EQ(platform::Random::scriptedRemaining(), 3u);
}

TEST_F(CodeCrackerTest, TheCodeTableShowsEveryNumberAndOnlyTheGivenLetters)
{
    reversedCode();
    std::array<int, 27> givenAt{};
    givenAt[26] = 1; // A under 26
    cc::drawCodeTable(page.surface(), Globals, 100, 557, &givenAt, QStringLiteral("Times"));
    EXPECT_EQ(rects().size(), 52u);
    EXPECT_EQ(rects()[2].x, 119);
    EXPECT_EQ(rects()[0].y, 557);
    EXPECT_EQ(rects()[1].y, 577);
    QStringList letters;
    for (const GraphicsTraceItem &t : texts())
        if (t.y == 590)
            letters << t.text;
    EXPECT_EQ(letters, QStringList{"A"});
    EXPECT_EQ(texts().front().text, "1");
    EXPECT_EQ(texts().front().y, 570);

    page.trace.clear();
    cc::drawCodeTable(page.surface(), Globals, 100, 537, nullptr, QStringLiteral("Arial"));
    letters.clear();
    for (const GraphicsTraceItem &t : texts())
        if (t.y == 570) {
            letters << t.text;
            EXPECT_EQ(t.fontName, "Arial");
        }
    EXPECT_EQ(letters.join(QString()), "ZYXWVUTSRQPONMLKJIHGFEDCBA");
}

TEST_F(CodeCrackerTest, TheMessageShowsTheNumbersOfItsLettersIn78Boxes)
{
    reversedCode();
    struct Case
    {
        QString message;
        bool withLetters;
        QStringList shown; // the texts drawn, in order
        size_t boxes;
    };
    const QString long80 = QString(78, u'-') + QStringLiteral("AB");
    const std::vector<Case> cases = {
        {QString(), false, {}, 0},
        {QStringLiteral(" "), false, {}, 78},
        {QStringLiteral("Hi!"), false, {"19", "18"}, 78},
        {QStringLiteral("Hi!"), true, {"19", "H", "18", "I"}, 78},
        // A letter or digit without a number is written as itself, in capitals; a line break
        // is not.
        {QStringLiteral("a\n\u00E90z"), false, {"26", "\u00C9", "0", "1"}, 78},
        {QStringLiteral("a\n\u00E90z"), true, {"26", "A", "\u00C9", "0", "1", "Z"}, 78},
        {long80, false, {}, 78},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        page.trace.clear();
        Globals.cmess = c.message;
        cc::drawMessage(page.surface(), Globals, 50, 640, 22, c.withLetters);
        QStringList shown;
        for (const GraphicsTraceItem &t : texts())
            shown << t.text;
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(rects().size(), c.boxes);
    }
    // Box positions: rows 22 apart, boxes 19 apart; a letter's number at (x + 2, y + 7), its
    // capital at (x + 6, y + 19).
    page.trace.clear();
    Globals.cmess = QString(27, u' ') + QStringLiteral("b");
    cc::drawMessage(page.surface(), Globals, 50, 640, 22, true);
    EXPECT_EQ(rects()[26].y, 662);
    EXPECT_EQ(rects()[27].x, 69);
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_EQ(texts()[0].x, 71);
    EXPECT_EQ(texts()[0].y, 669);
    EXPECT_EQ(texts()[1].x, 75);
    EXPECT_EQ(texts()[1].y, 681);
    EXPECT_EQ(texts()[1].fontSize, 12);
}

} // namespace
