#pragma once

#include <cstddef>

namespace gobang::bench {

// Heap allocations made by this process so far, counted by the replaced operator new.
std::size_t allocationCount();

} // namespace gobang::bench
