// Speed of regenerating the crossword: 50, 100 and 200 words drawn (seeded) from a fixed list of
// everyday words, rebuilt into a 25 x 20 grid with a random first-word start, the main window's
// lists and captions updated as in the program. The rebuild after an import is measured for
// 200 words as well.

#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

#include <QApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

const char *const kWordList[] = {
    "ABSENT",   "ACORN",    "ACTOR",     "ADVICE",   "AGENDA",    "ALARM",    "ALBUM",     "ALMOND",   "AMBER",
    "ANCHOR",   "ANGEL",    "ANKLE",     "APPLE",    "APRON",     "ARCADE",   "ARROW",     "ATTIC",    "AUTUMN",
    "AVENUE",   "BACON",    "BADGE",     "BAKERY",   "BALLOT",    "BAMBOO",   "BANANA",    "BANJO",    "BARREL",
    "BASKET",   "BEACON",   "BEETLE",    "BELFRY",   "BISCUIT",   "BLANKET",  "BLOSSOM",   "BONNET",   "BOTTLE",
    "BRACKET",  "BREEZE",   "BRIDGE",    "BUCKET",   "BUTTON",    "CABIN",    "CACTUS",    "CAMEL",    "CANAL",
    "CANDLE",   "CANVAS",   "CARPET",    "CASTLE",   "CEDAR",     "CELLAR",   "CHALK",     "CHAPEL",   "CHEESE",
    "CHERRY",   "CHIMNEY",  "CIRCUS",    "CLOVER",   "COBALT",    "COCOA",    "COMET",     "COPPER",   "CORAL",
    "COTTAGE",  "COTTON",   "CRADLE",    "CRAYON",   "CRICKET",   "CRYSTAL",  "CURTAIN",   "CUSHION",  "DAISY",
    "DANCER",   "DESERT",   "DIAMOND",   "DINNER",   "DOLPHIN",   "DONKEY",   "DRAGON",    "DRAWER",   "EAGLE",
    "ECHO",     "EMBER",    "EMERALD",   "ENGINE",   "ESTATE",    "FABRIC",   "FALCON",    "FEATHER",  "FENCE",
    "FERRY",    "FIDDLE",   "FLANNEL",   "FLUTE",    "FOREST",    "FOSSIL",   "FOUNTAIN",  "FROST",    "GALAXY",
    "GARDEN",   "GARLIC",   "GINGER",    "GLACIER",  "GOBLET",    "GRAVEL",   "GUITAR",    "HAMMER",   "HARBOUR",
    "HARVEST",  "HAZEL",    "HELMET",    "HERMIT",   "HONEY",     "HORIZON",  "ICICLE",    "IGLOO",    "INK",
    "ISLAND",   "IVORY",    "JACKET",    "JASMINE",  "JEWEL",     "JIGSAW",   "JOURNAL",   "JUNGLE",   "KENNEL",
    "KETTLE",   "KITTEN",   "KNIGHT",    "LADDER",   "LAGOON",    "LANTERN",  "LEMON",     "LENTIL",   "LETTER",
    "LILAC",    "LIZARD",   "LOBSTER",   "LOCKET",   "MAGNET",    "MANGO",    "MANTLE",    "MAPLE",    "MARBLE",
    "MARKET",   "MEADOW",   "MELON",     "MIRROR",   "MITTEN",    "MONKEY",   "MOSAIC",    "MUFFIN",   "MUSEUM",
    "NAPKIN",   "NECTAR",   "NEEDLE",    "NICKEL",   "NOODLE",    "NUTMEG",   "OASIS",     "OCEAN",    "OLIVE",
    "ONION",    "ORANGE",   "ORCHARD",   "ORCHID",   "OTTER",     "OYSTER",   "PADDLE",    "PALACE",   "PARROT",
    "PASTRY",   "PEACH",    "PEBBLE",    "PEPPER",   "PICKLE",    "PILLOW",   "PIRATE",    "PLANET",   "POCKET",
    "POETRY",   "PONY",     "POTATO",    "PRISM",    "PUDDLE",    "PUMPKIN",  "PUPPET",    "QUARTZ",   "QUILT",
    "RABBIT",   "RADISH",   "RAISIN",    "RAVEN",    "RIBBON",    "RIDDLE",   "RIVER",     "ROCKET",   "SADDLE",
    "SAILOR",   "SALMON",   "SANDAL",    "SAUCER",   "SCARF",     "SHADOW",   "SHELL",     "SILVER",   "SKETCH",
    "SLIPPER",  "SPIDER",   "SPONGE",    "SPROUT",   "SQUIRREL",  "STABLE",   "STATUE",    "SUNRISE",  "SWALLOW",
    "TABLET",   "TEAPOT",   "THIMBLE",   "THUNDER",  "TICKET",    "TIMBER",   "TOMATO",    "TORCH",    "TOWER",
    "TRUMPET",  "TULIP",    "TUNNEL",    "TURNIP",   "TWIG",      "UMBRELLA", "UNICORN",   "VALLEY",   "VELVET",
    "VIOLIN",   "VOLCANO",  "WAFFLE",    "WAGON",    "WALNUT",    "WALRUS",   "WHISTLE",   "WILLOW",   "WINDOW",
    "WINTER",   "WIZARD",   "YACHT",     "YOGURT",   "ZEBRA",     "ZEPHYR",   "ZIPPER",    "ANT",      "BEE",
    "OWL",      "EMU",      "ELK",       "YAK",      "OAK",       "ASH",      "ELM",       "IVY",      "SEA",
};

// The maker's window lives in a QApplication; a benchmark program has none of its own.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_RegenerateBench";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    // No rebuild should ask anything; should one, it must not wait for a click.
    static platform::DialogScript answers;
}

// The puzzle of a fresh start-up with `count` words drawn without repeats from the list.
void setUpPuzzle(int count)
{
    maker::resetGlobals();
    auto &g = maker::Globals;
    g.xzone = 25;
    g.yzone = 20;
    g.lettercase = 1;
    g.worksheet = 1;
    g.startpos = 0;
    g.scalex = 1;
    g.scaley = 1;

    std::vector<const char *> pool(std::begin(kWordList), std::end(kWordList));
    std::mt19937 rng(20240611);
    std::shuffle(pool.begin(), pool.end(), rng);
    for (int i = 0; i < count; ++i) {
        ++g.wcnt;
        g.words(g.wcnt) = QString::fromLatin1(pool[i]);
        g.clues(g.wcnt) = QStringLiteral("A clue for ") + g.words(g.wcnt).toLower();
    }
}

void runRebuild(benchmark::State &state, void (maker::GlobalsModule::*rebuild)())
{
    ensureApplication();
    setUpPuzzle(static_cast<int>(state.range(0)));
    maker::MainWindow1::instance();
    auto &g = maker::Globals;
    long placed = 0;
    long unused = 0;
    for (auto _ : state) {
        platform::Random::seed(12345);
        (g.*rebuild)();
        placed += g.totalwords;
        unused += g.ucnt;
    }
    state.counters["placed"] = benchmark::Counter(static_cast<double>(placed), benchmark::Counter::kAvgIterations);
    state.counters["unused"] = benchmark::Counter(static_cast<double>(unused), benchmark::Counter::kAvgIterations);
}

void BM_Regenerate(benchmark::State &state)
{
    runRebuild(state, &maker::GlobalsModule::resetwords);
}
BENCHMARK(BM_Regenerate)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_RegenerateAfterImport(benchmark::State &state)
{
    runRebuild(state, &maker::GlobalsModule::resetwords2);
}
BENCHMARK(BM_RegenerateAfterImport)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
