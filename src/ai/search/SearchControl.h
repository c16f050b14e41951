#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace gobang::search {

// The budget of one search: nodes, a deadline and a flag another thread may set. Counting a
// node returns false once the search must stop; the clock and the flag are read every 256 nodes.
class SearchControl {
public:
    using Clock = std::chrono::steady_clock;

    void start(std::uint64_t nodeLimit, double milliseconds, const std::atomic<bool> *stopFlag);

    bool countNode()
    {
        ++m_nodes;
        if (m_stopped)
            return false;
        if (m_nodes >= m_nodeLimit || ((m_nodes & 255) == 0 && outOfTime()))
            m_stopped = true;
        return !m_stopped;
    }
    bool stopped() const { return m_stopped; }
    std::uint64_t nodes() const { return m_nodes; }
    double elapsedMilliseconds() const;

private:
    bool outOfTime() const;

    std::uint64_t m_nodes = 0;
    std::uint64_t m_nodeLimit = 0;
    bool m_stopped = false;
    bool m_timed = false;
    Clock::time_point m_start{};
    Clock::time_point m_deadline{};
    const std::atomic<bool> *m_stopFlag = nullptr;
};

} // namespace gobang::search
