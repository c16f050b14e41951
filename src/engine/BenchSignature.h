#pragma once

#include <cstdint>

namespace gobang::engine {

struct BenchSignature {
    int positions = 0;
    std::uint64_t nodes = 0; // the signature: changes exactly when the search does
    double milliseconds = 0;
};

// Searches every reference position at the strongest level to a fixed depth, from nothing
// remembered, and counts the nodes. The count is the same on every machine, build and run; the
// tests compare it with the one kept in tests/engine/bench-signature.txt, which a change to the
// search that changes it sets anew.
BenchSignature runBenchSignature();

} // namespace gobang::engine
