#include "ai/Random.h"

namespace gobang {

std::uint32_t Random::nextInt(std::uint32_t n)
{
    step();
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed) * n) >> 32);
}

double Random::nextFraction()
{
    step();
    return seed * (1.0 / 4294967296.0);
}

Random &processRandom()
{
    static Random random;
    return random;
}

} // namespace gobang
