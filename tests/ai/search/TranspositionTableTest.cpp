#include "ai/search/TranspositionTable.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace gobang::search
