#include "ai/Evaluation.h"
#include "ai/Random.h"
#include "core/Position.h"

#include <array>

#include <gtest/gtest.h>

namespace gobang {
namespace {

constexpr int Vertical = 0;
constexpr int Horizontal = 1;
constexpr std::array<int, 2> SideStone{-1, +1};

// A board as these tests write it: points counted from 1, -1 for a stone of side 0 (black),
// +1 for one of side 1 (white), 0 for none.
class Board {
public:
    explicit Board(int size = ClassicBoardSize) : m_position(size) {}

    int size() const { return m_position.size(); }
    bool contains(int x, int y) const { return m_position.contains(Point::numbered(x, y)); }
    int at(int x, int y) const
    {
        const Stone stone = m_position.at(Point::numbered(x, y));
        return stone == Stone::Black ? -1 : stone == Stone::White ? 1 : 0;
    }
    void set(int x, int y, int value) { m_position.set(Point::numbered(x, y), value < 0 ? Stone::Black : Stone::White); }
    const Position &position() const { return m_position; }

private:
    Position m_position;
};

std::int32_t scoreAt(const Evaluation &evaluation, int side, int d, int x, int y)
{
    return evaluation.score(side, d, Point::numbered(x, y));
}

// The scoring rule walked step by step, point by point, as an oracle for the table-driven pass.
int referenceScore(const Board &board, int side, int d, int x, int y)
{
    const int own = SideStone[side];
    const int other = -own;
    const int v = board.at(x, y);
    if (v == other)
        return -1;
    if (v == own)
        return -2;
    int sum = 0;
    int open[2] = {0, 0};
    for (int half = 0; half < 2; ++half) {
        const int sign = SideStone[half];
        bool run = true;
        bool gap = true;
        int px = x;
        int py = y;
        for (int step = 0; step < 4; ++step) {
            px += Directions[d].dx * sign;
            py += Directions[d].dy * sign;
            if (!board.contains(px, py))
                break;
            const int c = board.at(px, py);
            if (c == other)
                break;
            if (run && c == own)
                sum += 100;
            else
                run = false;
            if (!run && gap && c == 0)
                open[half] += 10;
            else
                gap = false;
            sum += 1;
        }
    }
    if (open[0] != 0 && open[1] != 0)
        sum += open[0] + open[1];
    return sum > 500 ? 0 : sum;
}

Evaluation evaluate(const Board &board)
{
    Evaluation evaluation{};
    evaluateBoard(board.position(), evaluation);
    return evaluation;
}

TEST(BoardEvaluation, ScoresTheEmptyBoard88With468BestPairs)
{
    const Evaluation e = evaluate(Board{});
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(e.bestScores[side], 88);
        EXPECT_EQ(e.bestCounts[side], 468);
    }
    EXPECT_EQ(scoreAt(e, 0, Horizontal, 1, 9), 4);  // left edge: one half walks off at once
    EXPECT_EQ(scoreAt(e, 0, Vertical, 1, 9), 88);   // outer column, free vertical line
    EXPECT_EQ(scoreAt(e, 1, 2, 1, 1), 4);           // corner, down-right
    EXPECT_EQ(scoreAt(e, 1, Horizontal, 3, 9), 2 + 4 + 20 + 40);
}

TEST(BoardEvaluation, ScoresRunsOpenEndsAndBlockedHalves)
{
    Board board;
    board.set(9, 9, SideStone[0]);
    Evaluation e = evaluate(board);
    EXPECT_EQ(scoreAt(e, 0, Horizontal, 8, 9), 108); // beside one own stone: no bonus
    EXPECT_EQ(scoreAt(e, 1, Horizontal, 8, 9), 4);   // the other side's stone blocks that half
    EXPECT_EQ(scoreAt(e, 0, Horizontal, 9, 9), -2);
    EXPECT_EQ(scoreAt(e, 1, Horizontal, 9, 9), -1);
    EXPECT_EQ(e.bestScores[0], 108);

    Board four;
    for (const int x : {2, 3, 4, 5, 7})
        four.set(x, 9, SideStone[1]);
    e = evaluate(four);
    EXPECT_EQ(scoreAt(e, 1, Horizontal, 6, 9), 0);   // would make six: capped
    EXPECT_EQ(scoreAt(e, 1, Horizontal, 1, 9), 404); // completes five
    EXPECT_EQ(e.bestScores[1], 404);
}

TEST(BoardEvaluation, LeavesNothingToChooseOnAFullBoard)
{
    Board board;
    for (int x = 1; x <= board.size(); ++x)
        for (int y = 1; y <= board.size(); ++y)
            board.set(x, y, ((x / 2 + y) % 2) ? 1 : -1);
    const Evaluation e = evaluate(board);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(e.bestScores[side], 0);
        EXPECT_EQ(e.bestCounts[side], 0);
    }
}

TEST(BoardEvaluation, AgreesWithTheStepByStepRuleOnRandomPositionsOfEverySize)
{
    Random random;
    for (int round = 0; round < 300; ++round) {
        Board board(PlayableBoardSizes[static_cast<std::size_t>(round) % PlayableBoardSizes.size()]);
        const std::uint32_t density = 1 + round % 9;
        for (int x = 1; x <= board.size(); ++x)
            for (int y = 1; y <= board.size(); ++y)
                if (random.nextInt(10) < density)
                    board.set(x, y, random.nextInt(2) ? 1 : -1);
        const Evaluation e = evaluate(board);
        int best[2] = {0, 0};
        int count[2] = {0, 0};
        for (int x = 1; x <= board.size(); ++x)
            for (int y = 1; y <= board.size(); ++y)
                for (int side = 0; side < 2; ++side)
                    for (int d = 0; d < 4; ++d) {
                        const int expected = referenceScore(board, side, d, x, y);
                        ASSERT_EQ(scoreAt(e, side, d, x, y), expected) << "round " << round << " at " << x << "," << y;
                        if (board.at(x, y) != 0)
                            continue;
                        if (expected > best[side]) {
                            best[side] = expected;
                            count[side] = 1;
                        } else if (expected == best[side]) {
                            ++count[side];
                        }
                    }
        for (int side = 0; side < 2; ++side) {
            ASSERT_EQ(e.bestScores[side], best[side]);
            ASSERT_EQ(e.bestCounts[side], count[side]);
        }
    }
}

} // namespace
} // namespace gobang
