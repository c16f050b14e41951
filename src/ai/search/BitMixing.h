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

} // namespace gobang::search
