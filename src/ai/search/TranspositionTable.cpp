#include "ai/search/TranspositionTable.h"

#include <algorithm>
#include <new>

#include <sys/mman.h>

namespace gobang::search {

TranspositionTable::TranspositionTable(std::size_t bytes)
{
    resize(bytes);
}

TranspositionTable::~TranspositionTable()
{
    unmap();
}

void TranspositionTable::prepare()
{
    if (m_buckets != nullptr)
        return;
    const std::size_t bytes = this->bytes();
    void *memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Fewer, larger pages: a search that stores all over a fresh table faults far less often.
    madvise(memory, bytes, MADV_HUGEPAGE);
#endif
    m_buckets = static_cast<Bucket *>(memory);
}

void TranspositionTable::unmap()
{
    if (m_buckets != nullptr)
        munmap(m_buckets, bytes());
    m_buckets = nullptr;
}

void TranspositionTable::resize(std::size_t bytes)
{
    std::size_t count = 1;
    while (count * 2 * sizeof(Bucket) <= bytes)
        count *= 2;
    unmap();
    m_bucketCount = count;
}

const TranspositionTable::Entry *TranspositionTable::probe(std::uint64_t key) const
{
    for (const Entry &entry : bucketOf(key).entries)
        if (entry.key == key && entry.bound != Bound::None)
            return &entry;
    return nullptr;
}

void TranspositionTable::store(std::uint64_t key, int move, int score, int depth, Bound bound)
{
    Bucket &bucket = bucketOf(key);
    // The worth of keeping an entry: its depth, less for every generation it has aged.
    const auto worth = [&](const Entry &entry) {
        const int age = static_cast<std::uint8_t>(m_generation - entry.generation);
        return entry.bound == Bound::None ? -1000 : entry.depth - 4 * age;
    };
    Entry *slot = &bucket.entries[0];
    for (Entry &entry : bucket.entries) {
        if (entry.key == key) {
            slot = &entry;
            // A deeper result of the same position is kept unless the new one is exact.
            if (entry.generation == m_generation && entry.depth > depth && bound != Bound::Exact)
                return;
            break;
        }
        if (worth(entry) < worth(*slot))
            slot = &entry;
    }
    if (move < 0 && slot->key == key)
        move = slot->move;
    slot->key = key;
    slot->move = static_cast<std::int16_t>(move);
    slot->score = static_cast<std::int16_t>(score);
    slot->depth = static_cast<std::int8_t>(std::clamp(depth, -100, 100));
    slot->bound = bound;
    slot->generation = m_generation;
}

} // namespace gobang::search
