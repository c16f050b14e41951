#pragma once

#include <cstdint>

namespace gobang {

// The game's one random generator: a linear congruential sequence that starts from 0 and is
// never seeded from the clock, so every choice depends only on how many draws came before.
class Random {
public:
    std::uint32_t seed = 0;

    // Steps, then returns the high 32 bits of seed * n: a value in 0..n-1, or 0 when n is 0.
    std::uint32_t nextInt(std::uint32_t n);
    // Steps, then returns seed * 2^-32, a value in [0, 1).
    double nextFraction();

private:
    void step() { seed = seed * 134775813u + 1u; }
};

// The generator shared by the whole program.
Random &processRandom();

} // namespace gobang
