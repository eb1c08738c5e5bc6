// Invariants of the rebuilt crossword over many seeded random word lists, grid sizes, start
// positions, letter cases and shapes: whatever the words, the grid and the lists must agree.

#include "GeneratorFixture.h"

#include "maker/model/Globals.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using maker::Globals;
using namespace generatortest;

namespace {

const char *const kVocabulary[] = {
    "APPLE",  "BREAD",   "CHAIR",   "DANCE",  "EAGLE",  "FROST",    "GRAPE",  "HOUSE",   "IVORY",   "JELLY",
    "KNIFE",  "LEMON",   "MANGO",   "NOBLE",  "OCEAN",  "PIANO",    "QUEEN",  "RIVER",   "STONE",   "TIGER",
    "UNCLE",  "VOICE",   "WATER",   "XENON",  "YACHT",  "ZEBRA",    "AT",     "OX",      "IS",      "EMU",
    "ANT",    "BEE",     "COW",     "DOG",    "ELK",    "FOX",      "GNU",    "HEN",     "OWL",     "PIG",
    "ORANGE", "PURPLE",  "SILVER",  "YELLOW", "GARDEN", "WINDOW",   "BASKET", "CANDLE",  "DRAGON",  "ENGINE",
    "FOREST", "GUITAR",  "HAMMER",  "ISLAND", "JUNGLE", "KITTEN",   "LADDER", "MARKET",  "NEEDLE",  "OYSTER",
    "BALLOON", "CABBAGE", "DOLPHIN", "ECLIPSE", "FEATHER", "GRAVITY", "HARMONY", "JOURNEY", "KETTLE", "LANTERN",
    "MYSTERY", "NOTEBOOK", "OCTOPUS", "PENGUIN", "QUARTZ", "RAINBOW", "SEASHELL", "TRUMPET", "UMBRELLA", "VOLCANO",
    "ALPHABET", "BLIZZARD", "CROSSWORD", "DINOSAUR", "ELEPHANT", "FLAMINGO", "GRASSHOPPER", "HELICOPTER",
    "ASTRONOMY", "BUTTERFLY", "CATERPILLAR", "DICTIONARY", "ENCYCLOPEDIA", "FIREWORKS", "KALEIDOSCOPE",
};

// A word of the vocabulary, a random string, a very long word, or now and then a blank entry.
QString drawWord(std::mt19937 &rng)
{
    std::uniform_int_distribution<int> kind(0, 99);
    const int k = kind(rng);
    if (k < 70) {
        std::uniform_int_distribution<int> pick(0, std::size(kVocabulary) - 1);
        return QString::fromLatin1(kVocabulary[pick(rng)]);
    }
    if (k < 95) {
        std::uniform_int_distribution<int> length(1, k < 93 ? 9 : 26);
        std::uniform_int_distribution<int> letter(0, 25);
        QString word;
        for (int i = length(rng); i > 0; --i)
            word += QChar(u'A' + letter(rng));
        return word;
    }
    return k < 98 ? QStringLiteral("   ") : QString();
}

// The placed words and the grid, for a failure message.
std::string dump()
{
    std::string out = "\n";
    for (int i = 1; i <= Globals.totalwords; ++i)
        out += Globals.list(i).toStdString() + " d" + std::to_string(Globals.listd(i)) + " " + std::to_string(Globals.listx(i)) + "," + std::to_string(Globals.listy(i)) + "\n";
    for (int y = 1; y <= Globals.yzone; ++y) {
        for (int x = 1; x <= Globals.xzone; ++x)
            out += Globals.letter(x, y).isEmpty() ? "." : Globals.letter(x, y).toStdString();
        out += "\n";
    }
    return out;
}

struct Cover
{
    int across = 0;     // words running across through the cell
    int down = 0;       // likewise running down
    bool anyAcross = false;
    bool anyDown = false;
    int firstWord = 0; // lowest index of a placed word through the cell
};

// Checks every invariant of a completed rebuild; `sortedUnused` tells whether the unused list
// box was sorted (the general rebuild) or left in list order.
void expectRebuildInvariants(const testsupport::RecordingView &view, bool sortedUnused, bool shape)
{
    auto &g = Globals;
    auto inGrid = [&](int x, int y) { return x >= 1 && y >= 1 && x <= g.xzone && y <= g.yzone; };
    auto cell = [](int dir, int x, int y, int k) { return dir == 1 ? std::pair{x, y + k} : std::pair{x + k, y}; };

    std::map<std::pair<int, int>, Cover> cover;
    for (int i = 1; i <= g.totalwords; ++i) {
        const QString word = g.list(i);
        const int dir = g.listd(i);
        ASSERT_TRUE(dir == 1 || dir == 2) << i;
        ASSERT_FALSE(word.trimmed().isEmpty()) << i;
        for (int k = 0; k < word.length(); ++k) {
            const auto [x, y] = cell(dir, g.listx(i), g.listy(i), k);
            ASSERT_TRUE(inGrid(x, y)) << word.toStdString() << " leaves the grid at " << x << "," << y;
            // Every letter stands in the grid, and crossing words agree on it.
            ASSERT_EQ(g.letter(x, y).toUpper(), word.mid(k, 1).toUpper()) << word.toStdString();
            if (shape) {
                ASSERT_EQ(g.grid(x, y), 2) << word.toStdString() << " leaves the shape";
            }
            Cover &c = cover[{x, y}];
            (dir == 1 ? c.down : c.across) += 1;
            (dir == 1 ? c.anyDown : c.anyAcross) = true;
            if (c.firstWord == 0)
                c.firstWord = i;
        }
        // Nothing runs on before the first letter or after the last one.
        const auto [bx, by] = cell(dir, g.listx(i), g.listy(i), -1);
        const auto [ax, ay] = cell(dir, g.listx(i), g.listy(i), word.length());
        if (word.length() > 1 && inGrid(bx, by)) {
            ASSERT_TRUE(g.letter(bx, by).isEmpty()) << word.toStdString() << " continues another word" << dump();
        }
        if (word.length() > 1 && inGrid(ax, ay)) {
            ASSERT_TRUE(g.letter(ax, ay).isEmpty()) << word.toStdString() << " runs into another word";
        }
    }

    for (const auto &[pos, c] : cover) {
        // At most one word each way through a cell: no word lies over another in its own line,
        // one of a single letter included, so no two words of one direction share a start.
        ASSERT_LE(c.across, 1) << pos.first << "," << pos.second;
        ASSERT_LE(c.down, 1) << pos.first << "," << pos.second;
    }

    for (int i = 1; i <= g.totalwords; ++i) {
        const QString word = g.list(i);
        const int dir = g.listd(i);
        bool crossesEarlier = false;
        for (int k = 0; k < word.length(); ++k) {
            const auto [x, y] = cell(dir, g.listx(i), g.listy(i), k);
            const Cover &c = cover.at({x, y});
            const bool crossing = c.anyAcross && c.anyDown;
            crossesEarlier = crossesEarlier || (crossing && c.firstWord < i);
            // A letter lies beside a filled cell only where another word crosses it.
            const auto [s1x, s1y] = dir == 1 ? std::pair{x - 1, y} : std::pair{x, y - 1};
            const auto [s2x, s2y] = dir == 1 ? std::pair{x + 1, y} : std::pair{x, y + 1};
            const bool sideFilled = (inGrid(s1x, s1y) && !g.letter(s1x, s1y).isEmpty())
                                    || (inGrid(s2x, s2y) && !g.letter(s2x, s2y).isEmpty());
            if (sideFilled) {
                ASSERT_TRUE(crossing) << word.toStdString() << " lies beside another word at " << x << "," << y << dump();
            }
        }
        // Every word after the first was placed across one placed before it.
        if (i > 1) {
            ASSERT_TRUE(crossesEarlier) << word.toStdString() << " crosses no earlier word" << dump();
        }
    }

    // Every letter in the grid belongs to a placed word.
    for (int x = 0; x <= 25; ++x) {
        for (int y = 0; y <= 20; ++y) {
            if (!g.letter(x, y).isEmpty()) {
                ASSERT_TRUE(cover.count({x, y})) << "stray letter at " << x << "," << y;
            }
        }
    }

    // Placed + unused + left out account for every entered word; only a blank word, a later word
    // longer than the grid, or a first word that found no place is left out.
    std::map<QString, int> rest;
    for (int i = 1; i <= g.wcnt; ++i)
        ++rest[g.words(i).toUpper()];
    for (int i = 1; i <= g.totalwords; ++i)
        ASSERT_GE(--rest[g.list(i).toUpper()], 0) << g.list(i).toStdString() << " was never entered";
    for (int i = 1; i <= g.ucnt; ++i) {
        ASSERT_FALSE(g.ulist(i).trimmed().isEmpty());
        ASSERT_GE(--rest[g.ulist(i).toUpper()], 0) << g.ulist(i).toStdString() << " was never entered";
    }
    bool firstWordExcused = false;
    for (const auto &[word, count] : rest) {
        for (int n = 0; n < count; ++n) {
            const bool blank = word.trimmed().isEmpty();
            const bool tooLong = word.length() > g.xzone || word.length() > g.yzone;
            if (blank || tooLong)
                continue;
            ASSERT_FALSE(firstWordExcused) << word.toStdString() << " is neither placed nor unused";
            ASSERT_EQ(word, g.words(1).toUpper()) << word.toStdString() << " is neither placed nor unused";
            firstWordExcused = true;
        }
    }
    ASSERT_LE(g.totalwords + g.ucnt, g.wcnt);

    // The view shows the lists and their counts.
    QStringList placed;
    for (int i = 1; i <= g.totalwords; ++i)
        placed << g.list(i);
    EXPECT_EQ(view.placedRows, placed);
    QStringList unused;
    for (int i = 1; i <= g.ucnt; ++i)
        unused << g.ulist(i);
    if (sortedUnused)
        unused.sort();
    EXPECT_EQ(view.unusedRows, unused);
    EXPECT_EQ(view.placedCaption, QStringLiteral("Current (%1)").arg(g.totalwords));
    EXPECT_EQ(view.unusedCaption, QStringLiteral("Unused (%1)").arg(g.ucnt));
}

// A random blob of shape cells (state 2) in a cut-out grid, as applying a shape leaves it.
void applyRandomShape(std::mt19937 &rng)
{
    std::uniform_int_distribution<int> cx(6, 19), cy(5, 15), r(4, 12);
    const int x0 = cx(rng), y0 = cy(rng), rx = r(rng), ry = r(rng);
    for (int x = 1; x <= 25; ++x) {
        for (int y = 1; y <= 20; ++y) {
            const double dx = double(x - x0) / rx, dy = double(y - y0) / ry;
            const bool inside = dx * dx + dy * dy <= 1.0;
            Globals.grid(x, y) = inside ? 2 : 1;
            Globals.letter(x, y) = inside ? QString() : QStringLiteral("~");
        }
    }
    Globals.applyshape = 1;
    Globals.xzone = 25;
    Globals.yzone = 20;
}

class GeneratorInvariants : public GeneratorTest
{
};

} // namespace

TEST_F(GeneratorInvariants, HoldForManyRandomWordLists)
{
    int placedTotal = 0;
    int unusedTotal = 0;
    for (int seed = 1; seed <= 160; ++seed) {
        for (bool afterImport : {false, true}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << (afterImport ? " resetwords2" : " resetwords"));
            resetGenerator();
            std::mt19937 rng(seed);
            platform::Random::seed(seed);
            std::uniform_int_distribution<int> width(5, 25), height(5, 20), startpos(0, 2), count(0, 70);
            Globals.xzone = width(rng);
            Globals.yzone = height(rng);
            Globals.startpos = startpos(rng);
            Globals.lettercase = seed % 3 == 0 ? 0 : 1;
            const bool shape = seed % 5 == 0;
            if (shape)
                applyRandomShape(rng);
            for (int n = count(rng); n > 0; --n)
                enterWord(drawWord(rng));

            if (afterImport)
                Globals.resetwords2();
            else
                Globals.resetwords();

            ASSERT_TRUE(dialogs.messages().empty()) << dialogs.messages().front().explanation.toStdString();
            expectRebuildInvariants(view, !afterImport, shape);
            if (HasFatalFailure())
                return;
            placedTotal += Globals.totalwords;
            unusedTotal += Globals.ucnt;
        }
    }
    // The lists were rich enough to exercise crossings and the unused list.
    EXPECT_GT(placedTotal, 2000);
    EXPECT_GT(unusedTotal, 500);
}

// A list of one-letter words (as a word/clue file may carry): each may cross another word, but
// never two of one direction from one cell.
TEST_F(GeneratorInvariants, OneLetterWordsNeverShareAStartWithAWordOfTheirWay)
{
    const QStringList lists[] = {
        {"A", "A", "A"},
        {"A", "A", "A", "A", "A", "A"},
        {"CAT", "A", "A", "AT", "A", "TA"},
        {"A", "AB", "A", "BA", "B", "B"},
    };
    for (const QStringList &words : lists) {
        for (bool afterImport : {false, true}) {
            SCOPED_TRACE(testing::Message() << words.join(' ').toStdString() << (afterImport ? " resetwords2" : ""));
            resetGenerator();
            platform::Random::seed(3);
            Globals.xzone = 9;
            Globals.yzone = 9;
            for (const QString &word : words)
                enterWord(word);
            if (afterImport)
                Globals.resetwords2();
            else
                Globals.resetwords();
            expectRebuildInvariants(view, !afterImport, false);
            if (HasFatalFailure())
                return;
        }
    }
}
