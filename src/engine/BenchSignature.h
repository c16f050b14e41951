#pragma once

#include <cstdint>

namespace gobang::engine {

struct BenchSignature {
    int positions = 0;
    std::uint64_t nodes = 0; // the signature: changes exactly when the search does
    double milliseconds = 0;
};

// Searches every reference position at the strongest level to a fixed depth, from nothing
// remembered, and counts the nodes. The count is the same on every machine and every run; a
// change to the search that changes it says so in its commit.
BenchSignature runBenchSignature();

} // namespace gobang::engine
