#pragma once

#include "ai/Evaluation.h"
#include "ai/Random.h"
#include "core/Position.h"

#include <optional>

namespace gobang {

// The point the computer plays for side, from the last evaluation: a random opening point when
// it opens the game, otherwise a random one of the best (point, direction) pairs of the
// opponent (defence) or of its own side (attack). None when no pair qualifies.
std::optional<Point> chooseMove(const Evaluation &evaluation, int side, bool opensGame, Random &random);

// The random opening point on a board of boardSize points a side: row from the first draw,
// column from the second, both on the nine middle lines that begin at line boardSize / 2 - 4
// (counted from 1; lines 4..12 of the classic 17 x 17 board).
Point randomOpening(Random &random, int boardSize);

} // namespace gobang
