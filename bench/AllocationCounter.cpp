#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocations{0};

} // namespace

namespace gobang::bench {

std::size_t allocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

void AllocationReport::stop()
{
    if (m_stopped)
        return;
    m_made = allocationCount() - m_before;
    m_stopped = true;
}

AllocationReport::~AllocationReport()
{
    stop();
    m_state.counters["allocs/iter"]
        = benchmark::Counter(static_cast<double>(m_made), benchmark::Counter::kAvgIterations);
}

} // namespace gobang::bench

void *operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}
