#include "platform/Random.h"

#include <gtest/gtest.h>

#include <stdexcept>

using platform::Random;
using platform::ScriptedRandom;

TEST(Random, ScriptedFractionsComeFirstAndPickTakesTheirWholePart)
{
    {
        ScriptedRandom script({0.0, 0.5, 0.999, 0.25, 0.7});
        EXPECT_EQ(Random::fraction(), 0.0);
        EXPECT_EQ(Random::pick(3), 2);   // int(1.5) + 1
        EXPECT_EQ(Random::pick(26), 26); // int(25.974) + 1
        EXPECT_EQ(Random::pick(4), 2);   // int(1.0) + 1
        EXPECT_EQ(Random::scriptedRemaining(), 1u);
    }
    EXPECT_EQ(Random::scriptedRemaining(), 0u); // dropped at scope end

    EXPECT_THROW(Random::scriptFractions({0.2, 1.0}), std::invalid_argument);
    EXPECT_THROW(Random::scriptFractions({-0.1}), std::invalid_argument);
}

TEST(Random, SeededSequenceRepeatsAndStaysInRange)
{
    Random::seed(42);
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i)
        first.push_back(Random::fraction());
    Random::seed(42);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(Random::fraction(), first[i]);

    bool seen[7] = {};
    for (int i = 0; i < 2000; ++i) {
        const int n = Random::pick(6);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 6);
        seen[n] = true;
    }
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(seen[n]) << n;
    for (double f : first) {
        ASSERT_GE(f, 0.0);
        ASSERT_LT(f, 1.0);
    }
}
