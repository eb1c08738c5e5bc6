#include "Random.h"

#include <chrono>
#include <deque>
#include <random>
#include <stdexcept>

namespace platform {

namespace {
struct State
{
    std::mt19937_64 engine{static_cast<quint64>(std::chrono::high_resolution_clock::now().time_since_epoch().count())};
    std::deque<double> script;
};

State &state()
{
    static State s;
    return s;
}
} // namespace

double Random::fraction()
{
    State &s = state();
    if (!s.script.empty()) {
        const double f = s.script.front();
        s.script.pop_front();
        return f;
    }
    // The top 53 bits as a double's mantissa: always below 1, which
    // std::generate_canonical does not promise on every library.
    return static_cast<double>(s.engine() >> 11) * 0x1.0p-53;
}

int Random::pick(int n)
{
    return static_cast<int>(fraction() * n) + 1;
}

void Random::seed(quint64 value)
{
    state().engine.seed(value);
}

void Random::scriptFractions(std::vector<double> fractions)
{
    for (double f : fractions) {
        if (!(f >= 0.0 && f < 1.0))
            throw std::invalid_argument("scripted random fraction outside [0, 1)");
    }
    state().script.assign(fractions.begin(), fractions.end());
}

void Random::clearScript()
{
    state().script.clear();
}

std::size_t Random::scriptedRemaining()
{
    return state().script.size();
}

} // namespace platform
