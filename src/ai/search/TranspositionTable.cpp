#include "ai/search/TranspositionTable.h"

#include <algorithm>

namespace gobang::search {

TranspositionTable::TranspositionTable(std::size_t bytes)
{
    resize(bytes);
}

void TranspositionTable::resize(std::size_t bytes)
{
    std::size_t count = 1;
    while (count * 2 * sizeof(Entry) <= bytes)
        count *= 2;
    if (count == m_entries.size())
        return;
    m_entries.assign(count, Entry{});
    m_entries.shrink_to_fit();
    m_mask = count - 1;
}

void TranspositionTable::clear()
{
    std::fill(m_entries.begin(), m_entries.end(), Entry{});
}

void TranspositionTable::store(std::uint64_t key, int move, int score, int depth, Bound bound)
{
    Entry &entry = m_entries[key & m_mask];
    // A deeper result of the same position is kept unless the new one is exact.
    if (entry.key == key && entry.depth > depth && bound != Bound::Exact)
        return;
    entry.key = key;
    entry.move = static_cast<std::int16_t>(move);
    entry.score = static_cast<std::int16_t>(score);
    entry.depth = static_cast<std::int8_t>(std::clamp(depth, -100, 100));
    entry.bound = bound;
}

} // namespace gobang::search
