#include "ai/Random.h"

namespace gobang {

std::uint32_t Random::NextInt(std::uint32_t n)
{
    step();
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(GenSeed) * n) >> 32);
}

double Random::NextFraction()
{
    step();
    return GenSeed * (1.0 / 4294967296.0);
}

Random &processRandom()
{
    static Random random;
    return random;
}

} // namespace gobang
