#include "ai/Evaluation.h"

#include <array>

namespace gobang {

namespace {

// A half line is at most four points beyond the point scored. Each of them is one of four
// kinds, so a half line is one of 256 patterns, and what it adds to a side's score depends on
// nothing else. The pass therefore reads each half once and looks both sides up in a table.
enum Cell : std::uint8_t { Empty = 0, StoneOfSide0 = 1, StoneOfSide1 = 2, OffBoard = 3 };
constexpr int Reach = 4;

struct HalfScore {
    std::int16_t sum;  // 100 per own stone of the run next to the point, 1 per step taken
    std::int16_t open; // 10 per empty point from the neighbour on, until the first non-empty
};

constexpr HalfScore scoreHalf(int pattern, int side)
{
    const Cell own = side == 0 ? StoneOfSide0 : StoneOfSide1;
    const Cell other = side == 0 ? StoneOfSide1 : StoneOfSide0;
    HalfScore result{0, 0};
    bool run = true;
    bool gap = true;
    for (int step = 0; step < Reach; ++step) {
        const auto cell = static_cast<Cell>((pattern >> (2 * step)) & 3);
        if (cell == OffBoard || cell == other)
            break;
        if (run && cell == own)
            result.sum += 100;
        else
            run = false;
        if (!run && gap && cell == Empty)
            result.open += 10;
        else
            gap = false;
        result.sum += 1;
    }
    return result;
}

constexpr std::array<std::array<HalfScore, 256>, 2> makeHalfScores()
{
    std::array<std::array<HalfScore, 256>, 2> table{};
    for (int side = 0; side < 2; ++side)
        for (int pattern = 0; pattern < 256; ++pattern)
            table[side][pattern] = scoreHalf(pattern, side);
    return table;
}

constexpr auto HalfScores = makeHalfScores();

// The kind of cell at (x, y) of position, off the board included.
Cell cellAt(const Position &position, int x, int y)
{
    if (!position.contains(x, y))
        return OffBoard;
    const Stone stone = position.at(x, y);
    return stone == Stone::Empty ? Empty : (stone == Stone::White ? StoneOfSide1 : StoneOfSide0);
}

// The pattern of the half line of Reach points beyond (x, y), stepping by sign along direction.
int halfLinePattern(const Position &position, int x, int y, Direction direction, int sign)
{
    int pattern = 0;
    for (int step = 1; step <= Reach; ++step)
        pattern |= cellAt(position, x + sign * step * direction.dx, y + sign * step * direction.dy) << (2 * (step - 1));
    return pattern;
}

// A sum above this stands for an overline-sized run and scores nothing.
constexpr std::int32_t ScoreCap = 500;

constexpr std::int32_t directionScore(const HalfScore &negative, const HalfScore &positive)
{
    std::int32_t sum = negative.sum + positive.sum;
    if (negative.open != 0 && positive.open != 0)
        sum += negative.open + positive.open;
    return sum > ScoreCap ? 0 : sum;
}

} // namespace

void evaluateBoard(const Position &position, Evaluation &evaluation)
{
    evaluation.size = position.size();
    std::int32_t best[2] = {0, 0};
    std::int32_t count[2] = {0, 0};
    const auto tally = [&best, &count](int side, std::int32_t score) {
        if (score > best[side]) {
            best[side] = score;
            count[side] = 1;
        } else if (score == best[side]) {
            ++count[side];
        }
    };
    for (int x = 0; x < position.size(); ++x) {
        for (int y = 0; y < position.size(); ++y) {
            const Cell cell = cellAt(position, x, y);
            for (std::size_t d = 0; d < Directions.size(); ++d) {
                std::int32_t &score0 = evaluation.directionScores[0][d][x][y];
                std::int32_t &score1 = evaluation.directionScores[1][d][x][y];
                if (cell != Empty) {
                    score0 = cell == StoneOfSide0 ? -2 : -1;
                    score1 = cell == StoneOfSide1 ? -2 : -1;
                    continue;
                }
                const int negative = halfLinePattern(position, x, y, Directions[d], -1);
                const int positive = halfLinePattern(position, x, y, Directions[d], +1);
                score0 = directionScore(HalfScores[0][negative], HalfScores[0][positive]);
                score1 = directionScore(HalfScores[1][negative], HalfScores[1][positive]);
                tally(0, score0);
                tally(1, score1);
            }
        }
    }
    for (int side = 0; side < 2; ++side) {
        evaluation.bestScores[side] = best[side];
        evaluation.bestCounts[side] = count[side];
    }
}

} // namespace gobang
