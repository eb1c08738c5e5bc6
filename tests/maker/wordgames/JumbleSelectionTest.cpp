// The jumble letter selection: for each letter of the jumble word the first listed word from
// the entry numbered by the count chosen so far that carries it at a position not yet taken.
#include "WordGameFixture.h"

#include "maker/wordgames/WordGameSheets.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using maker::Globals;
using maker::WordGameSheets;

namespace {

using Entry = std::pair<QString, int>; // the carrier word and the letter's position in it

class JumbleSelectionTest : public wordgamestest::WordGameFixture
{
protected:
    static std::vector<Entry> entries(int count)
    {
        std::vector<Entry> found;
        for (int n = 1; n <= count; ++n)
            found.emplace_back(Globals.Jword(n), Globals.jpos(n));
        return found;
    }
};

} // namespace

TEST_F(JumbleSelectionTest, EachLetterTakesTheFirstFreeCarrierFromTheCountChosenSoFar)
{
    const struct
    {
        const char *name;
        QStringList list;
        QString word;
        std::vector<Entry> chosen;
    } cases[] = {
        // T is searched from entry 2 on, where only the jumble word holds a T.
        {"TIN before the search", {"TIN", "COW", "MAP", "CAT"}, "CAT", {{"COW", 1}, {"MAP", 2}}},
        {"the jumble word passed over", {"AT", "CAT", "TAN"}, "AT", {{"CAT", 2}, {"CAT", 3}}},
        {"one word carries both", {"TAN", "CAT", "AT"}, "AT", {{"TAN", 2}, {"TAN", 1}}},
        {"only a first occurrence carries", {"LEVEL", "EE"}, "EE", {{"LEVEL", 2}}},
        {"all in one word", {"CAT", "ACT"}, "CAT", {{"ACT", 2}, {"ACT", 1}, {"ACT", 3}}},
        {"a letter finds none", {"CX", "AY", "BZ", "ABC"}, "ABC", {{"AY", 1}, {"BZ", 1}}},
        {"a taken position moves on", {"BEE", "ELK", "OWL", "EEL"}, "EEL", {{"BEE", 2}, {"ELK", 1}, {"ELK", 2}}},
        {"the same word twice", {"TOT", "TOT"}, "TT", {{"TOT", 1}}},
        // Letters match in either case; the carrier keeps its own.
        {"either case", {"PARIS", "nip"}, "pan", {{"PARIS", 1}, {"PARIS", 2}, {"nip", 1}}},
        {"the jumble word in another case", {"pan", "NAP"}, "PAN", {{"NAP", 3}, {"NAP", 2}, {"NAP", 1}}},
        {"an empty list", {}, "CAT", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Globals.ftotalwords = 0;
        listWords(c.list);
        for (int n = 1; n <= 3; ++n) {
            Globals.Jword(n) = QStringLiteral("OLD");
            Globals.jpos(n) = 9;
        }
        Globals.Jumbleword = c.word;
        const int chosen = WordGameSheets::Jumble(Globals);
        ASSERT_EQ(chosen, static_cast<int>(c.chosen.size()));
        EXPECT_EQ(entries(chosen), c.chosen);
        // The letters that found none leave their entries cleared.
        for (int n = chosen + 1; n <= c.word.size(); ++n)
            EXPECT_EQ(Entry(Globals.Jword(n), Globals.jpos(n)), Entry("", 0)) << n;
        // The same list and word choose the same again.
        EXPECT_EQ(WordGameSheets::Jumble(Globals), chosen);
        EXPECT_EQ(entries(chosen), c.chosen);
    }
}

TEST_F(JumbleSelectionTest, AnEmptyWordClearsAndChoosesNothing)
{
    listWords({"CAT"});
    Globals.Jword(1) = QStringLiteral("OLD");
    Globals.jpos(1) = 2;
    Globals.Jumbleword.clear();
    EXPECT_EQ(WordGameSheets::Jumble(Globals), 0);
    EXPECT_EQ(Entry(Globals.Jword(1), Globals.jpos(1)), Entry("OLD", 2));
}

TEST_F(JumbleSelectionTest, EachEntryTakesItsCarriersClueOrSaysThereIsNone)
{
    listWords({"COT", "DOE", "TOE"});
    Globals.fclues(1) = QStringLiteral("Small bed");
    Globals.jclues(3) = QStringLiteral("Left over");
    Globals.Jumbleword = QStringLiteral("TE");
    ASSERT_EQ(WordGameSheets::Jumble(Globals), 2);
    EXPECT_EQ(Globals.jclues(1), "Small bed");
    EXPECT_EQ(Globals.jclues(2), "No clue available");
    // Clues past the chosen entries are left as they were.
    EXPECT_EQ(Globals.jclues(3), "Left over");
}
