#include "ai/MoveChooser.h"

#include <gtest/gtest.h>

#include <utility>

namespace gobang {
namespace {

TEST(Random, StepsTheLinearCongruentialSequence)
{
    Random random;
    EXPECT_EQ(random.nextInt(9), 0u);
    EXPECT_EQ(random.seed, 1u);
    EXPECT_EQ(random.nextInt(9), (134775813ull + 1) * 9 >> 32);
    EXPECT_EQ(random.seed, 134775814u);
    random.seed = 0xFFFFFFFFu;
    EXPECT_EQ(random.nextInt(0), 0u);
    EXPECT_EQ(random.seed, 0xFFFFFFFFu * 134775813u + 1u);
    random.seed = 0xFFFFFFFFu;
    const double fraction = random.nextFraction();
    EXPECT_GE(fraction, 0.0);
    EXPECT_LT(fraction, 1.0);
    EXPECT_DOUBLE_EQ(fraction, random.seed / 4294967296.0);
}

// An evaluation with nothing to choose but the pairs given.
struct Scores {
    Evaluation evaluation{};
    Scores(int best0, int best1)
    {
        for (auto &side : evaluation.directionScores)
            for (auto &direction : side)
                for (auto &column : direction)
                    for (auto &score : column)
                        score = -1;
        evaluation.bestScores[0] = best0;
        evaluation.bestScores[1] = best1;
    }
    void add(int side, int d, int x, int y)
    {
        evaluation.directionScores[side][d][x - 1][y - 1] = evaluation.bestScores[side];
        ++evaluation.bestCounts[side];
    }
};

TEST(ChooseMove, OpensAtRandomOnTheNineMiddleLinesRowFirst)
{
    // The first of the nine lines, counted from 1, on each size: lines 4..12 on the classic board.
    const std::pair<int, int> firstLines[] = {{15, 3}, {17, 4}, {19, 5}, {20, 6}};
    for (const auto &[size, firstLine] : firstLines) {
        for (std::uint32_t seed : {0u, 7u, 123456789u, 0xFFFFFFFFu}) {
            Random random{seed};
            Random draws{seed};
            const int row = static_cast<int>(draws.nextInt(9));
            const int column = static_cast<int>(draws.nextInt(9));
            Scores scores(0, 0);
            scores.evaluation.size = size;
            const auto point = chooseMove(scores.evaluation, 1, true, random);
            ASSERT_TRUE(point);
            EXPECT_EQ(*point, Point::numbered(column + firstLine, row + firstLine)) << size;
            EXPECT_EQ(random.seed, draws.seed);
        }
    }
}

TEST(ChooseMove, DefendsOnEqualScoresAndAttacksAtFourHundred)
{
    struct Case {
        int ownBest;
        int opponentBest;
        bool defends;
    };
    const Case cases[] = {{88, 88, true}, {308, 308, true}, {108, 208, true}, {208, 108, false},
                          {408, 408, false}, {400, 404, false}, {399, 399, true}};
    for (const int side : {0, 1}) {
        for (const Case &c : cases) {
            Scores scores(side == 0 ? c.ownBest : c.opponentBest, side == 0 ? c.opponentBest : c.ownBest);
            scores.add(side, 0, 3, 3);
            scores.add(1 - side, 0, 14, 14);
            Random random;
            const auto point = chooseMove(scores.evaluation, side, false, random);
            ASSERT_TRUE(point);
            EXPECT_EQ(*point, c.defends ? Point::numbered(14, 14) : Point::numbered(3, 3)) << c.ownBest << " vs " << c.opponentBest;
        }
    }
}

TEST(ChooseMove, PlaysTheKthBestPairInRowMajorOrderCountingEachDirection)
{
    Scores scores(0, 300);
    // Row-major: (9, 2) before (2, 5); (2, 5) counts twice, once per direction.
    scores.add(1, 1, 2, 5);
    scores.add(1, 3, 2, 5);
    scores.add(1, 0, 9, 2);
    scores.add(1, 2, 17, 17);
    const Point expected[] = {Point::numbered(9, 2), Point::numbered(2, 5), Point::numbered(2, 5), Point::numbered(17, 17)};
    int seen = 0;
    for (std::uint32_t seed = 0; seed < 64 && seen != 0xF; ++seed) {
        Random random{seed};
        const auto k = Random{seed}.nextInt(4);
        const auto point = chooseMove(scores.evaluation, 1, false, random);
        ASSERT_TRUE(point);
        EXPECT_EQ(*point, expected[k]) << "k = " << k;
        seen |= 1 << k;
    }
    EXPECT_EQ(seen, 0xF);
}

TEST(ChooseMove, PlaysNothingWhenNoPairIsLeft)
{
    Random random;
    EXPECT_FALSE(chooseMove(Scores(0, 0).evaluation, 0, false, random));
    EXPECT_EQ(random.seed, 1u); // nextInt(0) still draws
}

} // namespace
} // namespace gobang
