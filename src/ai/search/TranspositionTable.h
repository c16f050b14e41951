#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gobang::search {

enum class Bound : std::uint8_t { None = 0, Upper = 1, Lower = 2, Exact = 3 };

// A hash table of searched positions with one entry per slot, allocated once at its full size:
// the largest power of two of 16-byte entries that fits the given number of bytes.
class TranspositionTable {
public:
    struct Entry {
        std::uint64_t key = 0;
        std::int16_t move = -1;
        std::int16_t score = 0;
        std::int8_t depth = 0;
        Bound bound = Bound::None;
    };

    explicit TranspositionTable(std::size_t bytes);

    void resize(std::size_t bytes);
    void clear();
    std::size_t bytes() const { return m_entries.size() * sizeof(Entry); }

    // The entry stored for key, or nullptr.
    const Entry *probe(std::uint64_t key) const
    {
        const Entry &entry = m_entries[key & m_mask];
        return entry.bound != Bound::None && entry.key == key ? &entry : nullptr;
    }
    void store(std::uint64_t key, int move, int score, int depth, Bound bound);

private:
    std::vector<Entry> m_entries;
    std::uint64_t m_mask = 0;
};

} // namespace gobang::search
