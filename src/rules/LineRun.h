#pragma once

#include "rules/Position.h"

#include <array>

namespace gobang {

struct LineDirection {
    int dx;
    int dy;
};

// Horizontal, vertical, down-right and up-right.
inline constexpr std::array<LineDirection, 4> LineDirections{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};

// The length of the unbroken run of stone through p along direction, counting p as stone
// whatever lies there.
int runThrough(const Position &position, GridPoint p, LineDirection direction, Stone stone);

// The longest such run over the four directions.
int longestRunThrough(const Position &position, GridPoint p, Stone stone);

// True when some direction through p holds a run of exactly five.
bool hasExactFiveThrough(const Position &position, GridPoint p, Stone stone);

} // namespace gobang
