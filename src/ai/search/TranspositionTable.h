#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace gobang::search {

enum class Bound : std::uint8_t { None = 0, Upper = 1, Lower = 2, Exact = 3 };

// A hash table of searched positions in buckets of four entries, one cache line each. Every
// search is one generation older than the one before; a store replaces, in its bucket, the entry
// of the same position or else the one of least worth: shallow, or left from older searches.
//
// Searches on several threads may share one table. Each entry is two words written apart, the
// key kept mixed with the data: an entry that another thread is halfway through writing reads
// as a different position, so a probe sees whole entries only.
//
// The memory is mapped from the system already zeroed, in huge pages where the system offers
// them, and only when a search is about to use it: sizing, forgetting and taking a large table
// are quick, and none of them writes the table.
class TranspositionTable {
public:
    struct Entry {
        std::uint64_t key = 0;
        std::int16_t move = -1;
        std::int16_t score = 0;
        std::int8_t depth = 0;
        Bound bound = Bound::None;
        std::uint8_t generation = 0;
    };

    explicit TranspositionTable(std::size_t bytes);
    ~TranspositionTable();
    TranspositionTable(const TranspositionTable &) = delete;
    TranspositionTable &operator=(const TranspositionTable &) = delete;

    // Sizes the table to the largest power of two of buckets that fits in bytes (at least one)
    // and forgets every entry.
    void resize(std::size_t bytes);
    // Forgets every entry.
    void clear() { unmap(); }
    // Takes the table's memory if it is not taken yet; before any probe or store. A size that the
    // system refuses is halved until the system gives it: the table then remembers less.
    void prepare();
    // Marks the entries stored from now on as newer than all before.
    void nextGeneration() { ++m_generation; }
    std::size_t bytes() const { return m_bucketCount * sizeof(Bucket); }

    // The entry stored for key, if any.
    std::optional<Entry> probe(std::uint64_t key) const;
    void store(std::uint64_t key, int move, int score, int depth, Bound bound);

private:
    static constexpr int BucketSize = 4;
    // An entry as stored: its data packed in one word, and the key mixed with that word.
    struct Slot {
        std::atomic<std::uint64_t> check;
        std::atomic<std::uint64_t> data;
    };
    struct alignas(64) Bucket {
        Slot entries[BucketSize];
    };

    static Entry read(const Slot &slot);
    void unmap();
    Bucket &bucketOf(std::uint64_t key) const { return m_buckets[key & (m_bucketCount - 1)]; }

    Bucket *m_buckets = nullptr;
    std::size_t m_bucketCount = 0;
    std::uint8_t m_generation = 0;
};

} // namespace gobang::search
