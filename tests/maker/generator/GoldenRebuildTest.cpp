// Seeded rebuilds compared with the placements recorded in fixtures/golden: every placed word
// with its direction and start cell, the unused words, the saved search position and the letter
// grid. Any change to the order of candidates or to the fit rules shows up here as a changed
// placement, so the crossing search can be reworked for speed without changing a result.
//
// To record the files anew (only when a change of placements is intended), run the test with
// ZANTOR_UPDATE_GOLDEN=1: it writes the files into the source tree instead of comparing.

#include "GeneratorFixture.h"

#include "maker/generator/GeneratorOps.h"
#include "maker/model/Globals.h"
#include "platform/Random.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

using maker::Globals;
using namespace generatortest;

namespace {

const QString kGoldenDir = QStringLiteral(FIXTURES_DIR "/golden/");

QStringList readLines(const QString &name)
{
    QFile file(kGoldenDir + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// count words of pool in an order drawn from seed (a fixed generator of our own, so the choice
// is the same with every standard library).
QStringList pick(const QStringList &pool, int count, std::uint64_t seed)
{
    QStringList words = pool;
    std::uint64_t state = seed;
    for (qsizetype i = words.size() - 1; i > 0; --i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        words.swapItemsAt(i, static_cast<qsizetype>((state >> 33) % static_cast<std::uint64_t>(i + 1)));
    }
    return words.mid(0, count);
}

// The entered word list, each word as given, with a clue that names its first position.
void enter(const QStringList &words)
{
    for (const QString &word : words) {
        ++Globals.wcnt;
        Globals.words(Globals.wcnt) = word;
        Globals.clues(Globals.wcnt) = QStringLiteral("clue ") + QString::number(Globals.wcnt);
    }
}

// An oval shape applied to the 25 x 20 grid: cells inside it take words, the others are cut out.
void applyOvalShape()
{
    for (int x = 1; x <= 25; ++x) {
        for (int y = 1; y <= 20; ++y) {
            // ((x - 13) / 12.5)^2 + ((y - 10.5) / 10)^2 <= 1, in whole numbers.
            const int dx = 2 * x - 26;
            const int dy = 2 * y - 21;
            const bool inside = dx * dx * 400 + dy * dy * 625 <= 250000;
            Globals.grid(x, y) = inside ? 2 : 1;
            Globals.letter(x, y) = inside ? QString() : QStringLiteral("~");
        }
    }
    Globals.applyshape = 1;
}

// Characters that would not survive a UTF-8 text file on their own (half of a surrogate pair,
// control characters) and the escape character itself are written as \u{XXXX}.
QString escaped(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c.isSurrogate() || c.unicode() < 0x20 || c == u'\\')
            out += QStringLiteral("\\u{%1}").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// What a rebuild leaves: the entered words (a regeneration order rearranges them), the placed
// and unused words, the saved search position, the messages shown and every cell of the grid.
QString snapshot(const platform::DialogScript &dialogs)
{
    const auto &g = Globals;
    QString out;
    QTextStream s(&out);
    s << "entered " << g.wcnt << "\n";
    for (int i = 1; i <= g.wcnt; ++i)
        s << "  " << escaped(g.words(i)) << " | " << escaped(g.clues(i)) << "\n";
    s << "placed " << g.totalwords << "\n";
    for (int i = 1; i <= g.totalwords; ++i) {
        s << "  " << i << " " << escaped(g.list(i)) << " " << (g.listd(i) == 1 ? "down" : "across") << " "
          << g.listx(i) << "," << g.listy(i) << " | " << escaped(g.clist(i)) << "\n";
    }
    s << "unused " << g.ucnt << "\n";
    for (int i = 1; i <= g.ucnt; ++i)
        s << "  " << escaped(g.ulist(i)) << "\n";
    s << "search relnum " << g.relnum << " reolet " << g.reolet << " renlet " << g.renlet << " check " << g.check
      << " pdir " << g.pdir << "\n";
    s << "messages " << dialogs.messages().size() << "\n";
    for (const auto &m : dialogs.messages())
        s << "  " << m.message << " / " << m.explanation << "\n";
    s << "grid\n";
    for (int y = 0; y <= g.letter.ubound2(); ++y) {
        QStringList cells;
        for (int x = 0; x <= g.letter.ubound1(); ++x)
            cells << (g.letter(x, y).isEmpty() ? QStringLiteral(".") : escaped(g.letter(x, y)));
        s << "  " << cells.join(u' ') << "\n";
    }
    return out;
}

struct Scenario
{
    const char *name; // the golden file is golden/<name>.txt
    std::function<void()> run;
};

void regenerate(const QStringList &words, int startpos, std::uint64_t seed)
{
    enter(words);
    Globals.startpos = startpos;
    platform::Random::seed(seed);
    Globals.resetwords();
}

void regenerateAfterImport(const QStringList &words, int startpos, std::uint64_t seed)
{
    enter(words);
    Globals.startpos = startpos;
    platform::Random::seed(seed);
    Globals.resetwords2();
}

void reorder(const QStringList &words, std::uint64_t seed, const std::function<void()> &order)
{
    enter(words);
    Globals.startpos = 0;
    platform::Random::seed(seed);
    order();
}

std::vector<Scenario> scenarios()
{
    const QStringList pool = readLines(QStringLiteral("words.txt"));
    const QStringList mixed = readLines(QStringLiteral("words-mixed.txt"));
    const QStringList hundred = pick(pool, 100, 4);
    using G = maker::GeneratorOps;
    return {
        {"regenerate-050-random", [=] { regenerate(pick(pool, 50, 1), 0, 11); }},
        {"regenerate-100-random", [=] { regenerate(pick(pool, 100, 2), 0, 12); }},
        {"regenerate-200-random", [=] { regenerate(pick(pool, 200, 3), 0, 13); }},
        {"regenerate-100-down-middle", [=] { regenerate(pick(pool, 100, 2), 1, 14); }},
        {"regenerate-100-across-middle", [=] { regenerate(pick(pool, 100, 2), 2, 15); }},
        {"order-random", [=] { reorder(hundred, 21, [] { G::wordrandom(); }); }},
        {"order-length-long-first", [=] { reorder(hundred, 22, [] { G::wordlength(1); }); }},
        {"order-length-short-first", [=] { reorder(hundred, 23, [] { G::wordlength(2); }); }},
        {"order-alpha-a-z", [=] { reorder(hundred, 24, [] { G::wordalpha(1); }); }},
        {"order-alpha-z-a", [=] { reorder(hundred, 25, [] { G::wordalpha(2); }); }},
        {"shape-regenerate-100",
         [=] {
             applyOvalShape();
             regenerate(pick(pool, 100, 5), 0, 31);
         }},
        {"shape-import-100",
         [=] {
             applyOvalShape();
             regenerateAfterImport(pick(pool, 100, 5), 0, 32);
         }},
        {"import-050-across-middle", [=] { regenerateAfterImport(pick(pool, 50, 6), 2, 41); }},
        {"import-200-random", [=] { regenerateAfterImport(pick(pool, 200, 7), 0, 42); }},
        // Letter case and characters beyond A-Z: crossings match letters without regard to case.
        {"mixed-regenerate-lower-case",
         [=] {
             Globals.lettercase = 0;
             regenerate(mixed, 2, 51);
         }},
        {"mixed-import-upper-case", [=] { regenerateAfterImport(mixed, 1, 52); }},
        {"mixed-import-random-order",
         [=] {
             Globals.lettercase = 0;
             enter(pick(mixed, static_cast<int>(mixed.size()), 8));
             Globals.startpos = 0;
             platform::Random::seed(53);
             Globals.resetwords2();
         }},
    };
}

class GoldenRebuild : public GeneratorTest
{
};

TEST_F(GoldenRebuild, PlacementsMatchTheRecordedRebuilds)
{
    const bool update = qEnvironmentVariableIntValue("ZANTOR_UPDATE_GOLDEN") == 1;
    const std::vector<Scenario> all = scenarios();
    ASSERT_FALSE(readLines(QStringLiteral("words.txt")).isEmpty()) << "word pool missing";
    for (const Scenario &scenario : all) {
        SCOPED_TRACE(scenario.name);
        resetGenerator();
        dialogs.clear();
        scenario.run();
        const QString actual = snapshot(dialogs);

        QFile file(kGoldenDir + QString::fromLatin1(scenario.name) + QStringLiteral(".txt"));
        if (update) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(actual.toUtf8());
            continue;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no golden file; record it with ZANTOR_UPDATE_GOLDEN=1";
        EXPECT_EQ(actual.toStdString(), QString::fromUtf8(file.readAll()).toStdString());
    }
}

} // namespace
