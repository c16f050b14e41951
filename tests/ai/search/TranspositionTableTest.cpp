#include "ai/search/TranspositionTable.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace gobang::search {
namespace {

TEST(TranspositionTable, GivesBackEachFieldOfAStoredEntryWholeAndOnlyForItsKey)
{
    struct Case {
        std::uint64_t key;
        int move;
        int score;
        int depth;
        Bound bound;
    };
    // Every field at its ends, the signs included: one bit lost in packing shows here.
    const Case cases[] = {{0x0123456789ABCDEFull, 0, 0, 0, Bound::Exact},
                          {0xFFFFFFFFFFFFFFFFull, -1, -30000, -100, Bound::Upper},
                          {0x8000000000000001ull, 32767, 30000, 100, Bound::Lower},
                          {0x00000000FFFFFFFFull, 483, -1, 1, Bound::Exact}};
    TranspositionTable table(1 << 16);
    table.prepare();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_FALSE(table.probe(c.key));
        table.store(c.key, c.move, c.score, c.depth, c.bound);
        const auto entry = table.probe(c.key);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->key, c.key);
        EXPECT_EQ(entry->move, c.move);
        EXPECT_EQ(entry->score, c.score);
        EXPECT_EQ(entry->depth, c.depth);
        EXPECT_EQ(entry->bound, c.bound);
        // The same bucket, another position.
        EXPECT_FALSE(table.probe(c.key ^ (std::uint64_t{1} << 63)));
    }
    // A shallower bound of a position stored in this search keeps the deeper one, and a store
    // without a move keeps the move known.
    table.store(cases[0].key, -1, 5, -3, Bound::Lower);
    EXPECT_EQ(table.probe(cases[0].key)->depth, 0);
    table.store(cases[0].key, -1, 7, 4, Bound::Lower);
    EXPECT_EQ(table.probe(cases[0].key)->depth, 4);
    EXPECT_EQ(table.probe(cases[0].key)->move, cases[0].move);
}

// A size beyond any machine neither hangs the sizing nor fails the first search: the table takes
// what the system gives and works as usual.
TEST(TranspositionTable, TakesWhatTheSystemGivesOfASizeBeyondTheMachine)
{
    TranspositionTable table(SIZE_MAX);
    EXPECT_GE(table.bytes(), SIZE_MAX / 4);
    table.prepare();
    EXPECT_LT(table.bytes(), std::size_t{1} << 48);
    EXPECT_GE(table.bytes(), std::size_t{1} << 16);
    table.store(0x1234, 5, 77, 3, Bound::Exact);
    const auto entry = table.probe(0x1234);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->score, 77);
}

} // namespace
} // namespace gobang::search
