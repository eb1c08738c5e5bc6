#pragma once
// The built-in word list the benchmarks draw their crosswords from: common English words of
// three to eight letters, enough for a 200-word puzzle.

namespace benchwords {

inline constexpr const char *kWordList[] = {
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

} // namespace benchwords
