#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace gobang::bench {

// Heap allocations made by this process so far, counted by the replaced operator new.
std::size_t allocationCount();

// Reports the heap allocations made while a benchmark loop ran, per iteration, as the counter
// "allocs/iter". Counting ends at stop() or at the report's end, whichever comes first: call
// stop() before setting other counters, whose own insertions are no part of the loop.
class AllocationReport {
public:
    explicit AllocationReport(benchmark::State &state) : m_state(state), m_before(allocationCount()) {}
    ~AllocationReport();
    AllocationReport(const AllocationReport &) = delete;
    AllocationReport &operator=(const AllocationReport &) = delete;

    void stop();

private:
    benchmark::State &m_state;
    std::size_t m_before;
    std::size_t m_made = 0;
    bool m_stopped = false;
};

} // namespace gobang::bench
