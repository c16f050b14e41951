#pragma once

#include "core/Position.h"

#include <cstdint>

namespace gobang {

// The scores of one evaluation pass of a position of size points a side. Side 0 plays the black
// stones. directionScores[s][d][x][y] is the score of point (x, y) for side s along
// Directions[d]: 0..500 at an empty point, -1 where the other side's stone lies and -2 where
// side s's own stone lies.
struct Evaluation {
    int size = ClassicBoardSize;
    std::int32_t directionScores[2][4][Position::MaxSize][Position::MaxSize];
    std::int32_t bestScores[2];
    std::int32_t bestCounts[2];

    std::int32_t score(int side, int direction, Point p) const { return directionScores[side][direction][p.x][p.y]; }
};

// Scores every point of position for both sides in all four directions, from scratch.
void evaluateBoard(const Position &position, Evaluation &evaluation);

} // namespace gobang
