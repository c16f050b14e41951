#pragma once

#include "core/Board.h"

#include <cstdint>

namespace gobang {

// The scores of one evaluation pass. directionScores[s][d][x - 1][y - 1] is the score of point (x, y)
// for side s along Directions[d]: 0..500 at an empty point, -1 where the other side's stone
// lies and -2 where side s's own stone lies.
struct Evaluation {
    std::int32_t directionScores[2][4][BoardSize][BoardSize];
    std::int32_t bestScores[2];
    std::int32_t bestCounts[2];

    std::int32_t score(int side, int direction, int x, int y) const
    {
        return directionScores[side][direction][x - 1][y - 1];
    }
};

// Scores every point of board for both sides in all four directions, from scratch.
void evaluateBoard(const Board &board, Evaluation &evaluation);

} // namespace gobang
