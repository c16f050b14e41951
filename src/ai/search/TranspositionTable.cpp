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
    // A size the system cannot give is halved until it can: a smaller table only remembers less.
    void *memory = MAP_FAILED;
    for (;;) {
        memory = mmap(nullptr, bytes(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory != MAP_FAILED)
            break;
        if (m_bucketCount == 1)
            throw std::bad_alloc();
        m_bucketCount /= 2;
    }
    const std::size_t bytes = this->bytes();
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
    while (count <= bytes / sizeof(Bucket) / 2)
        count *= 2;
    unmap();
    m_bucketCount = count;
}

namespace {

// An entry's data in one word: move, score, depth, bound and generation, low to high.
std::uint64_t packed(const TranspositionTable::Entry &entry)
{
    return static_cast<std::uint16_t>(entry.move) | std::uint64_t{static_cast<std::uint16_t>(entry.score)} << 16
        | std::uint64_t{static_cast<std::uint8_t>(entry.depth)} << 32
        | std::uint64_t{static_cast<std::uint8_t>(entry.bound)} << 40 | std::uint64_t{entry.generation} << 48;
}

} // namespace

TranspositionTable::Entry TranspositionTable::read(const Slot &slot)
{
    const std::uint64_t data = slot.data.load(std::memory_order_relaxed);
    Entry entry;
    entry.key = slot.check.load(std::memory_order_relaxed) ^ data;
    entry.move = static_cast<std::int16_t>(data & 0xFFFF);
    entry.score = static_cast<std::int16_t>((data >> 16) & 0xFFFF);
    entry.depth = static_cast<std::int8_t>((data >> 32) & 0xFF);
    entry.bound = static_cast<Bound>((data >> 40) & 0xFF);
    entry.generation = static_cast<std::uint8_t>((data >> 48) & 0xFF);
    return entry;
}

std::optional<TranspositionTable::Entry> TranspositionTable::probe(std::uint64_t key) const
{
    for (const Slot &slot : bucketOf(key).entries) {
        const Entry entry = read(slot);
        if (entry.key == key && entry.bound != Bound::None)
            return entry;
    }
    return std::nullopt;
}

void TranspositionTable::store(std::uint64_t key, int move, int score, int depth, Bound bound)
{
    Bucket &bucket = bucketOf(key);
    // The worth of keeping an entry: its depth, less for every generation it has aged.
    const auto worth = [&](const Entry &entry) {
        const int age = static_cast<std::uint8_t>(m_generation - entry.generation);
        return entry.bound == Bound::None ? -1000 : entry.depth - 4 * age;
    };
    Slot *slot = &bucket.entries[0];
    Entry replaced = read(*slot);
    for (Slot &candidate : bucket.entries) {
        const Entry entry = read(candidate);
        if (entry.key == key) {
            slot = &candidate;
            replaced = entry;
            // A deeper result of the same position is kept unless the new one is exact.
            if (entry.generation == m_generation && entry.depth > depth && bound != Bound::Exact)
                return;
            break;
        }
        if (worth(entry) < worth(replaced)) {
            slot = &candidate;
            replaced = entry;
        }
    }
    if (move < 0 && replaced.key == key)
        move = replaced.move;
    const Entry entry{key,
                      static_cast<std::int16_t>(move),
                      static_cast<std::int16_t>(score),
                      static_cast<std::int8_t>(std::clamp(depth, -100, 100)),
                      bound,
                      m_generation};
    const std::uint64_t data = packed(entry);
    slot->data.store(data, std::memory_order_relaxed);
    slot->check.store(key ^ data, std::memory_order_relaxed);
}

} // namespace gobang::search
