#pragma once
// The programs' random source: a fraction below 1, and whole numbers drawn from it. Seeded from
// the clock; tests seed it or script the next fractions so that a random choice is known.

#include <QtGlobal>

#include <vector>

namespace platform {

class Random
{
public:
    // 0 <= R < 1. Scripted fractions are handed out first, in order.
    static double fraction();
    // int(R * n) + 1: for n >= 1 a whole number from 1 to n.
    static int pick(int n);

    static void seed(quint64 value);
    // The next fractions to hand out, before the generator's; each must be in [0, 1)
    // (std::invalid_argument otherwise). Replaces any script not yet used up.
    static void scriptFractions(std::vector<double> fractions);
    static void clearScript();
    static std::size_t scriptedRemaining();
};

// Scripts the next fractions while it lives; the rest of the script is dropped at scope end.
class ScriptedRandom
{
public:
    explicit ScriptedRandom(std::vector<double> fractions) { Random::scriptFractions(std::move(fractions)); }
    ~ScriptedRandom() { Random::clearScript(); }
    ScriptedRandom(const ScriptedRandom &) = delete;
    ScriptedRandom &operator=(const ScriptedRandom &) = delete;
};

} // namespace platform
