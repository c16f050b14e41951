#pragma once

#include <cstdint>

namespace gobang::search {

// Spreads every bit of x over the whole result (the finaliser of the SplitMix64 generator): the
// search's hash keys and its reproducible random choices both come from it.
constexpr std::uint64_t mixBits(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A number from 0 to bound - 1 that key and cell fix: the same every time they are the same.
constexpr int numberBelow(int bound, std::uint64_t key, int cell)
{
    return static_cast<int>(mixBits(key ^ static_cast<std::uint64_t>(cell) * 0x100000001B3ull)
                            % static_cast<std::uint64_t>(bound));
}

} // namespace gobang::search
