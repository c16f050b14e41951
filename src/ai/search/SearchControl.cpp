#include "ai/search/SearchControl.h"

#include <cmath>

namespace gobang::search {

void SearchControl::start(std::uint64_t nodeLimit, double milliseconds, const std::atomic<bool> *stopFlag)
{
    m_nodes = 0;
    m_nodeLimit = nodeLimit == 0 ? UINT64_MAX : nodeLimit;
    m_stopped = false;
    m_timed = milliseconds > 0 && std::isfinite(milliseconds);
    m_start = Clock::now();
    m_deadline = m_start + std::chrono::microseconds(m_timed ? static_cast<std::int64_t>(milliseconds * 1000) : 0);
    m_stopFlag = stopFlag;
}

bool SearchControl::outOfTime() const
{
    if (m_stopFlag != nullptr && m_stopFlag->load(std::memory_order_relaxed))
        return true;
    return m_timed && Clock::now() >= m_deadline;
}

double SearchControl::elapsedMilliseconds() const
{
    return std::chrono::duration<double, std::milli>(Clock::now() - m_start).count();
}

} // namespace gobang::search
