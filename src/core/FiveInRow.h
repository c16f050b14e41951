#pragma once

#include "core/Board.h"

namespace gobang {

// True when a stone of value mover at (x, y) lies in an unbroken line of five or more of the
// mover's stones along a column, a row or a diagonal. The point itself is not read: the stone
// there is taken to be the mover's. Each half of a line is walked at most four steps.
bool completesFive(const Board &board, int x, int y, int mover);

} // namespace gobang
