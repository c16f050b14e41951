#pragma once

#include "core/Position.h"

#include <array>

namespace gobang {

// The length of the unbroken run of stone through p along direction, counting p as stone
// whatever lies there.
int runThrough(const Position &position, Point p, Direction direction, Stone stone);

// The longest such run over the four directions.
int longestRunThrough(const Position &position, Point p, Stone stone);

// True when some direction through p holds a run of exactly five.
bool hasExactFiveThrough(const Position &position, Point p, Stone stone);

} // namespace gobang
