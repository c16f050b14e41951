#pragma once

#include "ai/Evaluation.h"
#include "ai/Random.h"
#include "core/Sides.h"

#include <optional>

namespace gobang {

// The point the computer plays for side, from the last evaluation: a random point of columns
// and rows 4..12 when it opens the game, otherwise a random one of the best (point, direction)
// pairs of the opponent (defence) or of its own side (attack). None when no pair qualifies.
std::optional<Point> chooseMove(const Evaluation &evaluation, int side, int moveCount, Random &random);

// The random opening point: row from the first draw, column from the second, both 4..12.
Point randomOpening(Random &random);

} // namespace gobang
